#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QWidget;
namespace kelQt { class ColorWidget; class FileSelectorWidget; }

namespace Orvane { namespace MapEditor {

/**
 * The load-layer dialog's form: the layer's name and driver, its source (a file or a URL, or several
 * files at once), the attributes of the driver on a stack of pages, the alpha filter and the cache
 * policy, and the Ok and Cancel buttons. The radio buttons enable their entries.
 */
class Ui_LoadLayerDialog
{
public:
  /// Builds the form on the dialog, which gets the object name "LoadLayerDialog" when it has none.
  void setupUi(QDialog* dialog);

  QLineEdit* layerNameEdit = nullptr;
  QComboBox* layerDriverComboBox = nullptr;
  QRadioButton* fileRadio = nullptr;
  kelQt::FileSelectorWidget* layerFileWidget = nullptr;
  QRadioButton* urlRadio = nullptr;
  QComboBox* layerUrlComboBox = nullptr;
  QPushButton* clearHistoryButton = nullptr;
  QPushButton* loadFilesButton = nullptr;
  QGroupBox* attributesGroupBox = nullptr;
  QStackedWidget* attributeStack = nullptr;
  QWidget* dbPage = nullptr;
  QWidget* gdalPage = nullptr;
  QSpinBox* gdalMaxDataLevelSpinBox = nullptr;
  QComboBox* gdalInterpolationComboBox = nullptr;
  QWidget* mbPage = nullptr;
  QLineEdit* mbFormatEdit = nullptr;
  QWidget* weatherPage = nullptr;
  QComboBox* weatherComboBox = nullptr;
  QWidget* userPage = nullptr;
  QComboBox* userComboBox = nullptr;
  QWidget* shpPage = nullptr;
  kelQt::ColorWidget* shpColorWidget = nullptr;
  QDoubleSpinBox* shpLineWidthSpin = nullptr;
  QComboBox* shpLineStyleCombo = nullptr;
  QCheckBox* alphaColorFilterCheckBox = nullptr;
  QComboBox* cacheUsageComboBox = nullptr;
  QSpinBox* maxAgeSpinBox = nullptr;
  QDialogButtonBox* loadLayerButtonBox = nullptr;
};

} }
