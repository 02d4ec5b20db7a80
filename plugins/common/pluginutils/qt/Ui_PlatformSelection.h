#pragma once

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kelQt
{
class EntityTreeComposite;
}

namespace PluginUtils
{

/// The form of the platform selection dialog: the list of available platforms over two arrow
/// buttons over the list of picked platforms, and OK and Cancel. Its widgets are children of the dialog.
class Ui_PlatformSelection
{
public:
  /// Builds the form on the dialog and connects OK and Cancel to accept and reject.
  void setupUi(QDialog* dialog);
  /// Sets the texts in the dialog's translation context.
  void retranslateUi(QDialog* dialog);

  QVBoxLayout* verticalLayout = nullptr;
  QVBoxLayout* verticalLayout_2 = nullptr;
  QLabel* label = nullptr;
  kelQt::EntityTreeComposite* availablePlatforms = nullptr;
  QHBoxLayout* horizontalLayout = nullptr;
  QPushButton* addPushButton = nullptr;
  QPushButton* removePushButton = nullptr;
  QVBoxLayout* verticalLayout_3 = nullptr;
  QLabel* label_2 = nullptr;
  kelQt::EntityTreeComposite* selectedPlatforms = nullptr;
  QDialogButtonBox* buttonBox = nullptr;
};

}
