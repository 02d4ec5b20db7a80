/*
 * Builds the widgets of the platform selection dialog and arranges them from top to bottom: the
 * available list, the two arrow buttons, the selected list, and the OK and Cancel buttons. The
 * widgets are children of the dialog, which deletes them. setupUi() creates and names everything
 * first and then calls retranslateUi() for the texts, so it must run before any of the member
 * pointers is used.
 */
#include "plugins/common/pluginutils/qt/Ui_PlatformSelection.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace PluginUtils
{

namespace
{

constexpr int ARROW_SIZE = 24;

QFont titleFont()
{
  QFont font;
  font.setPointSize(12);
  // On Qt's 0 to 99 weight scale 75 is bold.
  font.setWeight(75);
  return font;
}

// The caller still has to place the button in a layout; the dialog is already its parent and
// owner.
QPushButton* arrowButton(QDialog* dialog, const char* name, const char* image)
{
  auto* button = new QPushButton(dialog);
  button->setObjectName(name);
  button->setIcon(QIcon(image));
  button->setIconSize(QSize(ARROW_SIZE, ARROW_SIZE));
  return button;
}

}

// Meant for one call per dialog, because a widget that already has a layout does not accept a
// second one.
void Ui_PlatformSelection::setupUi(QDialog* dialog)
{
  // A name set by the caller beforehand is kept.
  if (dialog->objectName().isEmpty())
    dialog->setObjectName("PlatformSelection");
  dialog->resize(690, 667);
  // Passing the dialog makes this its top-level layout. The inner layouts are created without a
  // parent and get one from addLayout().
  verticalLayout = new QVBoxLayout(dialog);
  verticalLayout->setObjectName("verticalLayout");

  verticalLayout_2 = new QVBoxLayout();
  verticalLayout_2->setObjectName("verticalLayout_2");
  label = new QLabel(dialog);
  label->setObjectName("label");
  label->setFont(titleFont());
  verticalLayout_2->addWidget(label);
  availablePlatforms = new kelQt::EntityTreeComposite(dialog);
  availablePlatforms->setObjectName("availablePlatforms");
  verticalLayout_2->addWidget(availablePlatforms);
  verticalLayout->addLayout(verticalLayout_2);

  horizontalLayout = new QHBoxLayout();
  horizontalLayout->setObjectName("horizontalLayout");
  // Expanding spacers of equal size on both sides keep the two arrow buttons centred when the
  // dialog is widened.
  horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  addPushButton = arrowButton(dialog, "addPushButton", ":/FileWriterPlugin/images/Arrow Down.png");
  horizontalLayout->addWidget(addPushButton);
  removePushButton = arrowButton(dialog, "removePushButton", ":/FileWriterPlugin/images/Arrow Up.png");
  horizontalLayout->addWidget(removePushButton);
  horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  verticalLayout->addLayout(horizontalLayout);

  verticalLayout_3 = new QVBoxLayout();
  verticalLayout_3->setObjectName("verticalLayout_3");
  label_2 = new QLabel(dialog);
  label_2->setObjectName("label_2");
  label_2->setFont(titleFont());
  // Plain text keeps Qt from interpreting a translated title as rich text.
  label_2->setTextFormat(Qt::PlainText);
  verticalLayout_3->addWidget(label_2);
  selectedPlatforms = new kelQt::EntityTreeComposite(dialog);
  selectedPlatforms->setObjectName("selectedPlatforms");
  verticalLayout_3->addWidget(selectedPlatforms);
  verticalLayout->addLayout(verticalLayout_3);

  buttonBox = new QDialogButtonBox(dialog);
  buttonBox->setObjectName("buttonBox");
  buttonBox->setOrientation(Qt::Horizontal);
  buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
  verticalLayout->addWidget(buttonBox);

  // Comes after the creation of all widgets, since it writes to the labels and buttons through the
  // member pointers.
  retranslateUi(dialog);
  QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  // Qt matches slots named on_object_signal with children by object name, so the names must be set
  // before this call.
  QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only and creates nothing, so it can be called again after a language change.
void Ui_PlatformSelection::retranslateUi(QDialog* dialog)
{
  // The first argument is the translation context; translations are looked up under it, so
  // changing it would leave the texts untranslated.
  dialog->setWindowTitle(QApplication::translate("PlatformSelection", "Platform Selection Tool"));
  label->setText(QApplication::translate("PlatformSelection", "Available Platforms"));
  addPushButton->setToolTip(QApplication::translate(
    "PlatformSelection", "Moved highlighted platforms in the Available Platform list to the Selected Platforms list"));
  // The arrow buttons show only their icon, which leaves the tooltip to explain them.
  addPushButton->setText(QString());
  removePushButton->setToolTip(QApplication::translate(
    "PlatformSelection", "Moved highlighted platforms in the Selected Platform list to the Available Platforms list"));
  removePushButton->setText(QString());
  label_2->setText(QApplication::translate("PlatformSelection", "Selected Platforms"));
}

}
