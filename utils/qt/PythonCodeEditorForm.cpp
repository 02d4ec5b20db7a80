/*
 * Builds the dialog's widgets from top to bottom: the editor, a separator, then a row with the
 * entity label and the buttons. setupUi must run before retranslateUi, which writes through the
 * pointers that setupUi fills; setupUi calls it itself once the widgets exist.
 */
#include "utils/qt/PythonCodeEditorForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include "utils/qt/CodeEditorWidget.h"

namespace UTILS
{

void Ui_PythonCodeEditor::setupUi(QDialog* dialog)
{
  if (dialog->objectName().isEmpty())
    dialog->setObjectName("PythonCodeEditor");
  dialog->resize(598, 352);
  verticalLayout = new QVBoxLayout(dialog);
  verticalLayout->setObjectName("verticalLayout");
  codeEditorWidget = new CodeEditorWidget(dialog);
  codeEditorWidget->setObjectName("codeEditorWidget");
  verticalLayout->addWidget(codeEditorWidget);
  line_2 = new QFrame(dialog);
  line_2->setObjectName("line_2");
  line_2->setFrameShape(QFrame::HLine);
  line_2->setFrameShadow(QFrame::Sunken);
  verticalLayout->addWidget(line_2);
  // Created without a parent; addLayout below hands it to verticalLayout. Its widgets get the
  // dialog as their parent directly.
  horizontalLayout = new QHBoxLayout;
  horizontalLayout->setObjectName("horizontalLayout");
  label_5 = new QLabel(dialog);
  label_5->setObjectName("label_5");
  QFont bold = label_5->font();
  bold.setBold(true);
  bold.setWeight(75);
  label_5->setFont(bold);
  horizontalLayout->addWidget(label_5);
  selectedEntityLabel = new QLabel(dialog);
  selectedEntityLabel->setObjectName("selectedEntityLabel");
  horizontalLayout->addWidget(selectedEntityLabel);
  buttonBox = new QDialogButtonBox(dialog);
  buttonBox->setObjectName("buttonBox");
  buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
  horizontalLayout->addWidget(buttonBox);
  verticalLayout->addLayout(horizontalLayout);
  retranslateUi(dialog);
  // Comes last because it searches the dialog's children by object name for slots named like
  // on_buttonBox_accepted, so the widgets and their names must be in place.
  QMetaObject::connectSlotsByName(dialog);
}

void Ui_PythonCodeEditor::retranslateUi(QDialog* dialog)
{
  dialog->setWindowTitle(QCoreApplication::translate("PythonCodeEditor", "Python Label Code Editor[*]"));
  label_5->setText(QCoreApplication::translate("PythonCodeEditor", "Selected Entity:"));
  // A later call puts N/A back over whatever entity names the owner has set.
  selectedEntityLabel->setText(QCoreApplication::translate("PythonCodeEditor", "N/A"));
}

}
