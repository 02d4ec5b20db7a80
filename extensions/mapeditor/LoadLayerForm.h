#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;
namespace kelQt { class ColorWidget; class FileSelectorWidget; }

namespace Orvane { namespace MapEditor {

/**
 * The load-layer dialog's form: the layer's name and driver, its source (a file or a URL, or several
 * files at once), the cache policy, the alpha filter, the periodic refresh, the attributes of the
 * driver on a stack of pages (the WMS page with its own stack of the server's layers and the
 * instruction shown before they are asked for), and the Ok and Cancel buttons. The radio buttons and
 * the refresh check box enable their entries.
 */
class Ui_LoadLayerDialog
{
public:
  /// Builds the form on the dialog, which gets the object name "LoadLayerDialog" when it has none.
  void setupUi(QDialog* dialog);
  /// Sets the window title and every text and tool tip.
  void retranslateUi(QDialog* dialog);

  QLabel* layerNameLabel = nullptr;
  QLineEdit* layerNameEdit = nullptr;
  QLabel* layerDriverLabel = nullptr;
  QComboBox* layerDriverComboBox = nullptr;
  QRadioButton* urlRadio = nullptr;
  QComboBox* layerUrlComboBox = nullptr;
  QPushButton* clearHistoryButton = nullptr;
  QRadioButton* fileRadio = nullptr;
  kelQt::FileSelectorWidget* layerFileWidget = nullptr;
  QPushButton* loadFilesButton = nullptr;
  QGroupBox* cacheGroupBox = nullptr;
  QLabel* cacheUsageLabel = nullptr;
  QComboBox* cacheUsageComboBox = nullptr;
  QLabel* maxAgeLabel = nullptr;
  QSpinBox* maxAgeSpinBox = nullptr;
  QCheckBox* alphaColorFilterCheckBox = nullptr;
  QCheckBox* refreshCheck = nullptr;
  QSpinBox* refreshIntervalSpin = nullptr;
  QGroupBox* attributesGroupBox = nullptr;
  QStackedWidget* attributeStack = nullptr;

  QWidget* tmsPage = nullptr;
  QLabel* tmsTypeLabel = nullptr;
  QLineEdit* tmsTypeEdit = nullptr;
  QLabel* tmsFormatLabel = nullptr;
  QLineEdit* tmsFormatEdit = nullptr;
  QLabel* tmsTileSizeLabel = nullptr;
  QSpinBox* tmsTileSizeSpinBox = nullptr;
  QWidget* dbPage = nullptr;
  QWidget* gdalPage = nullptr;
  QLabel* gdalMaxDataLevelLabel = nullptr;
  QSpinBox* gdalMaxDataLevelSpinBox = nullptr;
  QLabel* gdalInterpolationLabel = nullptr;
  QComboBox* gdalInterpolationComboBox = nullptr;
  QWidget* wmsPage = nullptr;
  QPushButton* wmsCapabilitiesButton = nullptr;
  QToolButton* wmsShowAdvancedButton = nullptr;
  QStackedWidget* wmsCapabilitiesStack = nullptr;
  QWidget* wmsCapabilitiesPage = nullptr;
  QLabel* wmsAvailableLayersLabel = nullptr;
  QListWidget* wmsList = nullptr;
  QPushButton* wmsUpButton = nullptr;
  QPushButton* wmsDownButton = nullptr;
  QWidget* wmsAdvancedOptionsWidget = nullptr;
  QLabel* wmsFormatLabel = nullptr;
  QComboBox* wmsFormatComboBox = nullptr;
  QLabel* wmsTileSizeLabel = nullptr;
  QSpinBox* wmsTileSizeSpinBox = nullptr;
  QLabel* srsLabel = nullptr;
  QComboBox* wmsSrsComboBox = nullptr;
  QLabel* styleLabel_2 = nullptr;
  QComboBox* wmsStyleComboBox = nullptr;
  QWidget* wmsNoCapabilitiesPage = nullptr;
  QLabel* wmsInstructionLabel = nullptr;
  QWidget* mbPage = nullptr;
  QLabel* mbFormatLabel = nullptr;
  QLineEdit* mbFormatEdit = nullptr;
  QCheckBox* computeLevelsCheckBox = nullptr;
  QWidget* arcGisPage = nullptr;
  QLabel* arcGisLabel = nullptr;
  QComboBox* arcGisComboBox = nullptr;
  QWidget* weatherPage = nullptr;
  QLabel* weatherLabel = nullptr;
  QComboBox* weatherComboBox = nullptr;
  QWidget* usgsPage = nullptr;
  QLabel* usgsLabel = nullptr;
  QComboBox* usgsComboBox = nullptr;
  QWidget* readyMapPage = nullptr;
  QLabel* readyMapLabel = nullptr;
  QComboBox* readyMapComboBox = nullptr;
  QWidget* xyzPage = nullptr;
  QLabel* xyzProfileLabel = nullptr;
  QLineEdit* xyzProfileEdit = nullptr;
  QLabel* xyzFormatLabel = nullptr;
  QLineEdit* xyzFormatEdit = nullptr;
  QCheckBox* xyzInvertYCheckbox = nullptr;
  QWidget* tilePackagePage = nullptr;
  QWidget* userPage = nullptr;
  QLabel* userLabel = nullptr;
  QComboBox* userComboBox = nullptr;
  QWidget* shpPage = nullptr;
  kelQt::ColorWidget* shpColorWidget = nullptr;
  QLabel* shpLineWidthLabel = nullptr;
  QDoubleSpinBox* shpLineWidthSpin = nullptr;
  QLabel* shpLineStyleLabel = nullptr;
  QComboBox* shpLineStyleCombo = nullptr;

  QDialogButtonBox* loadLayerButtonBox = nullptr;
};

} }
