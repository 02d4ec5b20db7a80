/*
 * Builds the generated form of the label-script dialog on plain QDialogs and checks the names,
 * texts, buttons and parent link that setupUi leaves behind. It also wires the code editor's
 * modified signal to the window by hand, since the form alone is under test here.
 */
#include <gtest/gtest.h>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include "testing/QtTestApplication.h"
#include "utils/qt/CodeEditorWidget.h"
#include "ui_PythonCodeEditor.h"

namespace
{

TEST(PythonCodeEditorFormTest, TheLabelScriptDialog)
{
  QDialog dialog;
  UTILS::Ui_PythonCodeEditor form;
  form.setupUi(&dialog);
  EXPECT_EQ("PythonCodeEditor", dialog.objectName());
  EXPECT_EQ("Python Label Code Editor[*]", dialog.windowTitle());
  EXPECT_EQ(&dialog, form.codeEditorWidget->parent());
  EXPECT_EQ("Selected Entity:", form.label_5->text());
  EXPECT_TRUE(form.label_5->font().bold());
  EXPECT_EQ("N/A", form.selectedEntityLabel->text());
  for (QDialogButtonBox::StandardButton button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel,
         QDialogButtonBox::Apply})
    EXPECT_NE(nullptr, form.buttonBox->button(button));

  // The editor's modified state shows in the title's placeholder.
  QObject::connect(form.codeEditorWidget, &UTILS::CodeEditorWidget::modificationChanged, &dialog,
    &QDialog::setWindowModified);
  form.codeEditorWidget->setModified(true);
  EXPECT_TRUE(dialog.isWindowModified());

  QDialog named;
  named.setObjectName("Mine");
  UTILS::Ui_PythonCodeEditor other;
  // setupUi names the dialog only when it has no object name yet, so a name given beforehand
  // survives.
  other.setupUi(&named);
  EXPECT_EQ("Mine", named.objectName());
}

}
