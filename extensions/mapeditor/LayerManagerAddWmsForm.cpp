/*
 * Creates the widgets of the add-server dialog, lays them out and wires them so that the two radio
 * buttons follow what the user does. The widgets become children of the dialog passed in and are
 * reached through the form's public pointers. The state set before the connections at the end is
 * the starting state, and from then on the signals keep it up to date.
 */
#include "extensions/mapeditor/LayerManagerAddWmsForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include "extensions/mapeditor/NamedWidget.h"

namespace Orvane { namespace MapEditor {

namespace {

// A text that has no translation in this context comes back unchanged.
QString trAddWms(const char* text)
{
  return QCoreApplication::translate("LayerManagerAddWms", text);
}

}

void Ui_LayerManagerAddWms::setupUi(QDialog* dialog)
{
  if (dialog->objectName().isEmpty())
    dialog->setObjectName(QStringLiteral("LayerManagerAddWms"));
  dialog->resize(400, 193);
  dialog->setWindowIcon(QIcon(QStringLiteral(":/MapEditor/images/Globe.png")));
  dialog->setWindowTitle(trAddWms("Add WMS Server"));
  verticalLayout = named(new QVBoxLayout(dialog), "verticalLayout");
  // Created without a parent; addLayout below hands it to the vertical layout.
  gridLayout = named(new QGridLayout, "gridLayout");

  userProvidedRadio = named(new QRadioButton(trAddWms("User-Provided"), dialog), "userProvidedRadio");
  userProvidedRadio->setChecked(true);
  gridLayout->addWidget(userProvidedRadio, 0, 0);
  userDefineLineEdit = named(new QLineEdit(dialog), "userDefineLineEdit");
  userDefineLineEdit->setPlaceholderText(QStringLiteral("https://maps.example.com/wms"));
  gridLayout->addWidget(userDefineLineEdit, 0, 1);
  predefinedRadio = named(new QRadioButton(trAddWms("Predefined"), dialog), "predefinedRadio");
  gridLayout->addWidget(predefinedRadio, 1, 0);
  predefinedCombo = named(new QComboBox(dialog), "predefinedCombo");
  gridLayout->addWidget(predefinedCombo, 1, 1);
  descriptionLabel = named(new QLabel(trAddWms("Description from File"), dialog), "descriptionLabel");
  // Matches the unchecked Predefined button: toggled reports only changes, so the starting state
  // is set by hand.
  descriptionLabel->setEnabled(false);
  descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  descriptionLabel->setWordWrap(true);
  gridLayout->addWidget(descriptionLabel, 2, 0, 1, 2);
  verticalLayout->addLayout(gridLayout);

  buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog),
    "buttonBox");
  verticalLayout->addWidget(buttonBox);

  QWidget::setTabOrder(userProvidedRadio, userDefineLineEdit);
  QWidget::setTabOrder(userDefineLineEdit, predefinedRadio);
  QWidget::setTabOrder(predefinedRadio, predefinedCombo);

  // accept is virtual, so OK runs the dialog's own override, which can keep the dialog open.
  QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  // Clicking a radio button that is already checked leaves it checked, so this may run for each
  // typed character.
  QObject::connect(userDefineLineEdit, &QLineEdit::textChanged, userProvidedRadio, &QRadioButton::click);
  // highlighted comes while the user moves through the open list, so the choice changes even if
  // the entry shown stays the same.
  QObject::connect(predefinedCombo, QOverload<int>::of(&QComboBox::highlighted), predefinedRadio, &QRadioButton::click);
  QObject::connect(predefinedRadio, &QRadioButton::toggled, descriptionLabel, &QWidget::setEnabled);
}

} }
