#pragma once

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class QVBoxLayout;

namespace kelQt {
class ColorWidget;
}

namespace Ternelo2 {
namespace BookmarkEvents {

/// The widgets of the bookmark settings dialog: the automatic display, the
/// list's colours and the number of lead items.
struct Ui_BookmarkSettings
{
  QFormLayout* formLayout = nullptr;
  QCheckBox* autoDisplayCheckBox = nullptr;
  QCheckBox* useCustomColors = nullptr;
  kelQt::ColorWidget* backgroundColor = nullptr;
  kelQt::ColorWidget* textColor = nullptr;
  kelQt::ColorWidget* selectionBackgroundColor = nullptr;
  QLabel* label_5 = nullptr;
  QSpinBox* leadItems = nullptr;
  QDialogButtonBox* buttonBox = nullptr;

  void setupUi(QDialog* dialog);
};

/// The widgets of the dialog that generates bookmarks from loaded media.
struct Ui_GenFromFiles
{
  QVBoxLayout* verticalLayout_3 = nullptr;
  QGroupBox* groupBox = nullptr;
  QCheckBox* videoFiles = nullptr;
  QCheckBox* audioFiles = nullptr;
  QCheckBox* imageFiles = nullptr;
  QGroupBox* groupBox_2 = nullptr;
  QCheckBox* useFilenameForText = nullptr;
  QDialogButtonBox* buttonBox = nullptr;

  void setupUi(QDialog* dialog);
};

}
}
