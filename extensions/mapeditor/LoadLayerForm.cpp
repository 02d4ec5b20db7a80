/*
 * Builds the widgets of the load-layer dialog in code, lays them out, gives them starting values
 * and texts, and links the ones that enable each other. setupUi creates everything from top to
 * bottom and leaves the pointers in the form's members; it then calls retranslateUi, which fills
 * in the texts and so needs the widgets to exist. Small helpers build the stack pages that share a
 * shape. Pages of attributeStack get their index from the order in which they are added. The combo
 * boxes and the WMS list are created empty here.
 */
#include "extensions/mapeditor/LoadLayerForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "extensions/mapeditor/NamedWidget.h"

namespace Orvane { namespace MapEditor {

namespace {

// The context string is the key under which translations are looked up, so changing it would lose
// any that are filed under the old one. Without a translation the source text itself comes back.
QString trLoadLayer(const char* text)
{
  return QCoreApplication::translate("LoadLayerDialog", text);
}

/// A page of the stack with a form layout.
QWidget* page(QStackedWidget* stack, const char* name, QFormLayout*& form)
{
  // Created without a parent: addWidget below makes the stack the parent, and with that the owner,
  // of the page.
  auto* widget = named(new QWidget, name);
  // form refers to the caller's own pointer, so after each call the caller's addRow goes to the
  // newest page.
  form = new QFormLayout(widget);
  stack->addWidget(widget);
  return widget;
}

/// A page of the stack holding a label and a combo box in one row, with free space below.
QWidget* choicePage(QStackedWidget* stack, const char* name, QLabel*& label, const char* labelName, QComboBox*& box,
  const char* boxName)
{
  // label and box are references to the form's members, which receive the new widgets here. The
  // object names are passed separately because they can't be had from the pointers.
  auto* widget = named(new QWidget, name);
  auto* layout = new QVBoxLayout(widget);
  auto* row = new QHBoxLayout;
  label = named(new QLabel(widget), labelName);
  box = named(new QComboBox(widget), boxName);
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  row->addWidget(label);
  row->addWidget(box);
  layout->addLayout(row);
  // The stretch takes the spare height, so the row stays at the top instead of floating in the
  // middle of a tall page.
  layout->addStretch();
  stack->addWidget(widget);
  return widget;
}

// A path starting with ":/" is looked up in the Qt resources compiled into the program. A wrong
// path raises no error; the button just shows no picture.
QIcon icon(const char* resource)
{
  return QIcon(QLatin1String(resource));
}

}

// Call once per dialog: a second call would build a second set of widgets for a dialog that
// already has a layout. The Qt parents own all that is created here, so the members must not be
// deleted by hand, nor used after the dialog is gone.
void Ui_LoadLayerDialog::setupUi(QDialog* dialog)
{
  // A name the caller has already given the dialog is kept.
  if (dialog->objectName().isEmpty())
    dialog->setObjectName(QStringLiteral("LoadLayerDialog"));
  dialog->resize(281, 571);
  auto* outer = new QVBoxLayout(dialog);

  // Column 0 holds labels and radio buttons, column 1 the entries, and column 2 the clear button.
  // Entries without such a button span columns 1 and 2, so their right edges line up with it.
  auto* grid = new QGridLayout;
  layerNameLabel = named(new QLabel(dialog), "layerNameLabel");
  layerNameEdit = named(new QLineEdit(dialog), "layerNameEdit");
  grid->addWidget(layerNameLabel, 0, 0);
  grid->addWidget(layerNameEdit, 0, 1, 1, 2);
  layerDriverLabel = named(new QLabel(dialog), "layerDriverLabel");
  layerDriverComboBox = named(new QComboBox(dialog), "layerDriverComboBox");
  layerDriverComboBox->setMaxVisibleItems(13);
  grid->addWidget(layerDriverLabel, 1, 0);
  grid->addWidget(layerDriverComboBox, 1, 1, 1, 2);
  urlRadio = named(new QRadioButton(dialog), "urlRadio");
  layerUrlComboBox = named(new QComboBox(dialog), "layerUrlComboBox");
  // Editable, so the user can type a new address as well as pick one from the list.
  layerUrlComboBox->setEditable(true);
  layerUrlComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  clearHistoryButton = named(new QPushButton(dialog), "clearHistoryButton");
  clearHistoryButton->setIcon(icon(":/MapEditor/images/Eraser.png"));
  grid->addWidget(urlRadio, 2, 0);
  grid->addWidget(layerUrlComboBox, 2, 1);
  grid->addWidget(clearHistoryButton, 2, 2);
  fileRadio = named(new QRadioButton(dialog), "fileRadio");
  layerFileWidget = named(new kelQt::FileSelectorWidget(dialog), "layerFileWidget");
  grid->addWidget(fileRadio, 3, 0);
  grid->addWidget(layerFileWidget, 3, 1, 1, 2);
  outer->addLayout(grid);

  loadFilesButton = named(new QPushButton(dialog), "loadFilesButton");
  outer->addWidget(loadFilesButton);

  cacheGroupBox = named(new QGroupBox(dialog), "cacheGroupBox");
  auto* cache = new QFormLayout(cacheGroupBox);
  cacheUsageLabel = named(new QLabel(cacheGroupBox), "cacheUsageLabel");
  cacheUsageComboBox = named(new QComboBox(cacheGroupBox), "cacheUsageComboBox");
  cache->addRow(cacheUsageLabel, cacheUsageComboBox);
  maxAgeLabel = named(new QLabel(cacheGroupBox), "maxAgeLabel");
  maxAgeSpinBox = named(new QSpinBox(cacheGroupBox), "maxAgeSpinBox");
  // The range has to come before the value: a spin box starts with a maximum of 99 and would cut
  // 9000 down to 99. The unit is hours, so 9000 is 375 days. The upper limit fits an int, but
  // converted to seconds it is about 3.6 million million and needs 64 bits.
  maxAgeSpinBox->setRange(0, 999999999);
  maxAgeSpinBox->setValue(9000);
  cache->addRow(maxAgeLabel, maxAgeSpinBox);
  outer->addWidget(cacheGroupBox);

  alphaColorFilterCheckBox = named(new QCheckBox(dialog), "alphaColorFilterCheckBox");
  outer->addWidget(alphaColorFilterCheckBox);
  auto* refreshRow = new QHBoxLayout;
  refreshCheck = named(new QCheckBox(dialog), "refreshCheck");
  refreshIntervalSpin = named(new QSpinBox(dialog), "refreshIntervalSpin");
  // The maximum stays at Qt's default of 99, so the interval runs from 1 to 99 minutes and can't
  // be zero.
  refreshIntervalSpin->setMinimum(1);
  refreshIntervalSpin->setValue(15);
  // Matches the unchecked refreshCheck. The connection further down acts only when the box
  // changes, so the starting state must be set by hand.
  refreshIntervalSpin->setEnabled(false);
  refreshRow->addWidget(refreshCheck);
  refreshRow->addWidget(refreshIntervalSpin);
  outer->addLayout(refreshRow);

  attributesGroupBox = named(new QGroupBox(dialog), "attributesGroupBox");
  // Keeps room for the attributes even while a page with few or no rows is showing.
  attributesGroupBox->setMinimumHeight(220);
  auto* attributes = new QVBoxLayout(attributesGroupBox);
  attributes->setContentsMargins(0, 0, 0, 0);
  attributeStack = named(new QStackedWidget(attributesGroupBox), "attributeStack");
  attributes->addWidget(attributeStack);
  // Shared by all pages made with page(): it points to the layout of the last one made, so a
  // page's rows must be added before the next call.
  QFormLayout* form = nullptr;

  // This page gets index 0 in attributeStack. A page inserted before others shifts their indexes,
  // including the one selected at the end of this method.
  tmsPage = page(attributeStack, "tmsPage", form);
  form->setSpacing(7);
  tmsTypeLabel = named(new QLabel(tmsPage), "tmsTypeLabel");
  tmsTypeEdit = named(new QLineEdit(tmsPage), "tmsTypeEdit");
  form->addRow(tmsTypeLabel, tmsTypeEdit);
  tmsFormatLabel = named(new QLabel(tmsPage), "tmsFormatLabel");
  tmsFormatEdit = named(new QLineEdit(tmsPage), "tmsFormatEdit");
  form->addRow(tmsFormatLabel, tmsFormatEdit);
  tmsTileSizeLabel = named(new QLabel(tmsPage), "tmsTileSizeLabel");
  tmsTileSizeSpinBox = named(new QSpinBox(tmsPage), "tmsTileSizeSpinBox");
  // No value is set, so this starts at 0, unlike the WMS tile size below, which starts at 256.
  tmsTileSizeSpinBox->setRange(0, 4096);
  form->addRow(tmsTileSizeLabel, tmsTileSizeSpinBox);

  // Has no rows: the empty page gives the stack something to show where there are no attributes to
  // enter.
  dbPage = page(attributeStack, "dbPage", form);

  gdalPage = page(attributeStack, "gdalPage", form);
  gdalMaxDataLevelLabel = named(new QLabel(gdalPage), "gdalMaxDataLevelLabel");
  // Keeps Qt's defaults: a range of 0 to 99, starting at 0.
  gdalMaxDataLevelSpinBox = named(new QSpinBox(gdalPage), "gdalMaxDataLevelSpinBox");
  form->addRow(gdalMaxDataLevelLabel, gdalMaxDataLevelSpinBox);
  gdalInterpolationLabel = named(new QLabel(gdalPage), "gdalInterpolationLabel");
  gdalInterpolationComboBox = named(new QComboBox(gdalPage), "gdalInterpolationComboBox");
  form->addRow(gdalInterpolationLabel, gdalInterpolationComboBox);

  // Built by hand rather than with page(), because it needs a column with a nested stack instead
  // of a form layout. form still points to the GDAL page's layout meanwhile, so it must not be
  // used here.
  wmsPage = named(new QWidget, "wmsPage");
  auto* wms = new QVBoxLayout(wmsPage);
  auto* wmsRow = new QHBoxLayout;
  wmsCapabilitiesButton = named(new QPushButton(wmsPage), "wmsCapabilitiesButton");
  wmsShowAdvancedButton = named(new QToolButton(wmsPage), "wmsShowAdvancedButton");
  wmsShowAdvancedButton->setIcon(icon(":/MapEditor/images/Physics.png"));
  wmsShowAdvancedButton->setIconSize(QSize(16, 16));
  // Checkable, so the button itself holds whether the advanced options are wanted. Nothing in this
  // method ties it to wmsAdvancedOptionsWidget.
  wmsShowAdvancedButton->setCheckable(true);
  wmsShowAdvancedButton->setAutoRaise(true);
  wmsRow->addWidget(wmsCapabilitiesButton);
  wmsRow->addWidget(wmsShowAdvancedButton);
  wms->addLayout(wmsRow);
  // Holds two pages: the layer list at index 0 and the instruction to ask the server first at
  // index 1.
  wmsCapabilitiesStack = named(new QStackedWidget(wmsPage), "wmsCapabilitiesStack");
  wms->addWidget(wmsCapabilitiesStack);
  wmsCapabilitiesPage = named(new QWidget, "wmsCapabilitiesPage");
  auto* capabilities = new QVBoxLayout(wmsCapabilitiesPage);
  wmsAvailableLayersLabel = named(new QLabel(wmsCapabilitiesPage), "wmsAvailableLayersLabel");
  // Without wrapping, the long text would force the dialog to the width of a whole line.
  wmsAvailableLayersLabel->setWordWrap(true);
  capabilities->addWidget(wmsAvailableLayersLabel);
  wmsList = named(new QListWidget(wmsCapabilitiesPage), "wmsList");
  // Lets several layers be picked with Shift and Ctrl, which adding or moving more than one at a
  // time depends on.
  wmsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  capabilities->addWidget(wmsList);
  auto* order = new QHBoxLayout;
  wmsUpButton = named(new QPushButton(wmsCapabilitiesPage), "wmsUpButton");
  wmsUpButton->setIcon(icon(":/MapEditor/images/Arrow Up.png"));
  wmsUpButton->setIconSize(QSize(16, 16));
  wmsDownButton = named(new QPushButton(wmsCapabilitiesPage), "wmsDownButton");
  wmsDownButton->setIcon(icon(":/MapEditor/images/Arrow Down.png"));
  wmsDownButton->setIconSize(QSize(16, 16));
  order->addWidget(wmsUpButton);
  order->addWidget(wmsDownButton);
  order->addStretch();
  capabilities->addLayout(order);
  // One container for the format, tile size, SRS and style rows, so that they can be shown or
  // hidden together.
  wmsAdvancedOptionsWidget = named(new QWidget(wmsCapabilitiesPage), "wmsAdvancedOptionsWidget");
  auto* advanced = new QFormLayout(wmsAdvancedOptionsWidget);
  wmsFormatLabel = named(new QLabel(wmsAdvancedOptionsWidget), "wmsFormatLabel");
  wmsFormatComboBox = named(new QComboBox(wmsAdvancedOptionsWidget), "wmsFormatComboBox");
  advanced->addRow(wmsFormatLabel, wmsFormatComboBox);
  wmsTileSizeLabel = named(new QLabel(wmsAdvancedOptionsWidget), "wmsTileSizeLabel");
  wmsTileSizeSpinBox = named(new QSpinBox(wmsAdvancedOptionsWidget), "wmsTileSizeSpinBox");
  // Range first here too: under the default maximum of 99 the 256 would be cut to 99.
  wmsTileSizeSpinBox->setRange(0, 99999);
  wmsTileSizeSpinBox->setValue(256);
  advanced->addRow(wmsTileSizeLabel, wmsTileSizeSpinBox);
  srsLabel = named(new QLabel(wmsAdvancedOptionsWidget), "srsLabel");
  wmsSrsComboBox = named(new QComboBox(wmsAdvancedOptionsWidget), "wmsSrsComboBox");
  advanced->addRow(srsLabel, wmsSrsComboBox);
  styleLabel_2 = named(new QLabel(wmsAdvancedOptionsWidget), "styleLabel_2");
  wmsStyleComboBox = named(new QComboBox(wmsAdvancedOptionsWidget), "wmsStyleComboBox");
  advanced->addRow(styleLabel_2, wmsStyleComboBox);
  capabilities->addWidget(wmsAdvancedOptionsWidget);
  wmsCapabilitiesStack->addWidget(wmsCapabilitiesPage);
  wmsNoCapabilitiesPage = named(new QWidget, "wmsNoCapabilitiesPage");
  auto* instruction = new QVBoxLayout(wmsNoCapabilitiesPage);
  wmsInstructionLabel = named(new QLabel(wmsNoCapabilitiesPage), "wmsInstructionLabel");
  wmsInstructionLabel->setWordWrap(true);
  instruction->addWidget(wmsInstructionLabel);
  instruction->addStretch();
  wmsCapabilitiesStack->addWidget(wmsNoCapabilitiesPage);
  // The page's index is fixed here, not where it was created: it comes after TMS, database and
  // GDAL, so it is 3.
  attributeStack->addWidget(wmsPage);

  mbPage = page(attributeStack, "mbPage", form);
  mbFormatLabel = named(new QLabel(mbPage), "mbFormatLabel");
  mbFormatEdit = named(new QLineEdit(mbPage), "mbFormatEdit");
  form->addRow(mbFormatLabel, mbFormatEdit);
  computeLevelsCheckBox = named(new QCheckBox(mbPage), "computeLevelsCheckBox");
  // A single widget in addRow spans both columns; the check box carries its own text and needs no
  // label.
  form->addRow(computeLevelsCheckBox);

  // These four pages take indexes 5 to 8 in the order of the calls, after the MBTiles page at 4.
  arcGisPage = choicePage(attributeStack, "arcGisPage", arcGisLabel, "arcGisLabel", arcGisComboBox, "arcGisComboBox");
  weatherPage = choicePage(attributeStack, "weatherPage", weatherLabel, "weatherLabel", weatherComboBox, "weatherComboBox");
  usgsPage = choicePage(attributeStack, "usgsPage", usgsLabel, "usgsLabel", usgsComboBox, "usgsComboBox");
  readyMapPage = choicePage(attributeStack, "readyMapPage", readyMapLabel, "readyMapLabel", readyMapComboBox,
    "readyMapComboBox");

  xyzPage = page(attributeStack, "xyzPage", form);
  xyzProfileLabel = named(new QLabel(xyzPage), "xyzProfileLabel");
  xyzProfileEdit = named(new QLineEdit(xyzPage), "xyzProfileEdit");
  form->addRow(xyzProfileLabel, xyzProfileEdit);
  xyzFormatLabel = named(new QLabel(xyzPage), "xyzFormatLabel");
  xyzFormatEdit = named(new QLineEdit(xyzPage), "xyzFormatEdit");
  form->addRow(xyzFormatLabel, xyzFormatEdit);
  xyzInvertYCheckbox = named(new QCheckBox(xyzPage), "xyzInvertYCheckbox");
  form->addRow(xyzInvertYCheckbox);

  // Another page without rows; it still takes up index 10, between the XYZ page and the user maps.
  tilePackagePage = page(attributeStack, "tilePackagePage", form);
  userPage = choicePage(attributeStack, "userPage", userLabel, "userLabel", userComboBox, "userComboBox");

  shpPage = page(attributeStack, "shpPage", form);
  shpColorWidget = named(new kelQt::ColorWidget(shpPage), "shpColorWidget");
  // Opaque cyan. The property is found by name at run time, so a misspelt name would still compile
  // but leave the widget's colour unset.
  shpColorWidget->setProperty("InitialColor", QColor(0, 255, 255, 255));
  form->addRow(shpColorWidget);
  shpLineWidthLabel = named(new QLabel(shpPage), "shpLineWidthLabel");
  shpLineWidthSpin = named(new QDoubleSpinBox(shpPage), "shpLineWidthSpin");
  // The range stays at Qt's default, 0 to 99.99 with two decimals.
  shpLineWidthSpin->setValue(1.0);
  form->addRow(shpLineWidthLabel, shpLineWidthSpin);
  shpLineStyleLabel = named(new QLabel(shpPage), "shpLineStyleLabel");
  shpLineStyleCombo = named(new QComboBox(shpPage), "shpLineStyleCombo");
  form->addRow(shpLineStyleLabel, shpLineStyleCombo);
  outer->addWidget(attributesGroupBox);

  auto* buttons = new QHBoxLayout;
  // Its accepted and rejected signals are not connected in this method.
  loadLayerButtonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog),
    "loadLayerButtonBox");
  buttons->addStretch();
  buttons->addWidget(loadLayerButtonBox);
  outer->addLayout(buttons);

  // Must come after the last widget is created, since it uses the widget members without checking
  // them for null.
  retranslateUi(dialog);

  // The two radio buttons share the dialog as parent, so Qt lets only one be checked: choosing
  // File enables the file entry and, by unchecking URL, disables the URL entry. Until one of them
  // is first checked no signal is sent, and both entries stay enabled.
  QObject::connect(fileRadio, &QRadioButton::toggled, layerFileWidget, &QWidget::setEnabled);
  QObject::connect(urlRadio, &QRadioButton::toggled, layerUrlComboBox, &QWidget::setEnabled);
  QObject::connect(refreshCheck, &QCheckBox::toggled, refreshIntervalSpin, &QWidget::setEnabled);

  // Links the name entry to the driver list, which is also the first item of the array below, so
  // the chain continues without a gap.
  QWidget::setTabOrder(layerNameEdit, layerDriverComboBox);
  // The order is by hand and need not match the order of creation. A new input belongs in this
  // list at the place where Tab should reach it; widgets left out, such as shpColorWidget, are not
  // positioned by it.
  QWidget* const tabOrder[] = {layerDriverComboBox, urlRadio, layerUrlComboBox, clearHistoryButton, fileRadio,
    loadFilesButton, cacheUsageComboBox, maxAgeSpinBox, alphaColorFilterCheckBox, refreshCheck, refreshIntervalSpin,
    gdalMaxDataLevelSpinBox, gdalInterpolationComboBox, tmsTypeEdit, tmsFormatEdit, tmsTileSizeSpinBox,
    wmsCapabilitiesButton, wmsShowAdvancedButton, wmsList, wmsUpButton, wmsDownButton, wmsFormatComboBox,
    wmsTileSizeSpinBox, wmsSrsComboBox, wmsStyleComboBox, mbFormatEdit, computeLevelsCheckBox, arcGisComboBox,
    weatherComboBox, usgsComboBox, readyMapComboBox, xyzFormatEdit, xyzProfileEdit, xyzInvertYCheckbox, userComboBox,
    shpLineWidthSpin, shpLineStyleCombo};
  // Links each widget to the one before it, starting at index 1: first driver list to urlRadio,
  // then urlRadio to the URL entry, and so on. Qt needs both widgets of a pair in the same window,
  // so this must wait until the pages are in their stacks.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // Index 2 is the GDAL page, counting the TMS page as 0 and the database page as 1.
  attributeStack->setCurrentIndex(2);
  // Shows the layer list page; the instruction page is index 1.
  wmsCapabilitiesStack->setCurrentIndex(0);
  // Connects slots named on_<object>_<signal> to the child with that object name. It looks only at
  // children that exist now, so it stays last; a slot named otherwise needs its own connect.
  QMetaObject::connectSlotsByName(dialog);
}

// Can be called again after a language change, but it sets more than labels: the title, the file
// entry's key and path, and the XYZ profile all go back to the values given here, replacing
// whatever was set since.
void Ui_LoadLayerDialog::retranslateUi(QDialog* dialog)
{
  dialog->setWindowTitle(trLoadLayer("Load Terrain Layer"));
  layerNameLabel->setText(trLoadLayer("Name:"));
  layerDriverLabel->setText(trLoadLayer("Driver:"));
  urlRadio->setText(trLoadLayer("URL:"));
  fileRadio->setText(trLoadLayer("File:"));
  // The key and the path are not for display, so they bypass the translation.
  layerFileWidget->setRegistryKey(QStringLiteral("SETTINGS/LastTerrainImageLayerFile"));
  layerFileWidget->setDefaultPath(QStringLiteral("$(ORVANE_DIR)/data/zxTerrain"));
  loadFilesButton->setText(trLoadLayer("Load Files..."));
  loadFilesButton->setToolTip(QString());
  cacheGroupBox->setTitle(trLoadLayer("Cache Settings:"));
  cacheUsageLabel->setText(trLoadLayer("Policy:"));
  cacheUsageComboBox->setToolTip(trLoadLayer("Cache policy for this layer"));
  maxAgeLabel->setText(trLoadLayer("Max Age:"));
  // The leading space separates number and unit, as in "9000 hrs". A suffix is display only:
  // value() still returns the plain number.
  maxAgeSpinBox->setSuffix(trLoadLayer(" hrs"));
  maxAgeSpinBox->setToolTip(trLoadLayer("Max age to keep layer in cache, in hours"));
  alphaColorFilterCheckBox->setText(trLoadLayer("Enable Alpha Color Filter"));
  alphaColorFilterCheckBox->setToolTip(trLoadLayer("If checked, the alpha color filter will be configured for this layer"));
  refreshCheck->setText(trLoadLayer("Refresh Periodically"));
  refreshIntervalSpin->setSuffix(trLoadLayer(" minute(s)"));
  refreshIntervalSpin->setPrefix(QString());
  attributesGroupBox->setTitle(trLoadLayer("Layer Attributes"));

  tmsTypeLabel->setText(trLoadLayer("TMS Type:"));
  tmsTypeEdit->setToolTip(trLoadLayer("\tSpecifies the type of TMS. If the value of the element is google, then it will be assumed that tile 0,0 is upper left corner of the map rather than the bottom left corner of the map"));
  tmsFormatLabel->setText(trLoadLayer("Format:"));
  tmsFormatEdit->setToolTip(trLoadLayer("Override the format reported by the service (e.g., jpg, png)"));
  tmsTileSizeLabel->setText(trLoadLayer("Tile Size:"));
  tmsTileSizeSpinBox->setToolTip(trLoadLayer("Size (in each dimension) of tiles to generate. Default = 256"));
  gdalMaxDataLevelLabel->setText(trLoadLayer("Max Data Level:"));
  gdalMaxDataLevelSpinBox->setToolTip(trLoadLayer("Maximum level of detail of available data"));
  gdalInterpolationLabel->setText(trLoadLayer("Interpolation:"));
  gdalInterpolationComboBox->setToolTip(trLoadLayer("Interpolation method to use when resampling source data. Only effects elevation data unless interp_imagery is also set to true"));
  wmsCapabilitiesButton->setText(trLoadLayer("Get Capabilities"));
  wmsCapabilitiesButton->setToolTip(trLoadLayer("Make wms capabilities request to given url"));
  wmsShowAdvancedButton->setToolTip(trLoadLayer("Show advanced options"));
  // The text embeds the same two arrow images as the up and down buttons, by resource path.
  // Renaming an image means changing it both here and in setupUi.
  wmsAvailableLayersLabel->setText(trLoadLayer("<html><head/><body><p>Layer descriptions.  Invalid layers are marked with N/A.  Lower layers take precedence and override higher layers. Use <img src=\":/MapEditor/images/Arrow Up.png\" width=\"16\"/> and <img src=\":/MapEditor/images/Arrow Down.png\" width=\"16\"/> buttons to reorder layers, then select desired layers.</p></body></html>"));
  wmsUpButton->setToolTip(trLoadLayer("Move selected items up"));
  wmsDownButton->setToolTip(trLoadLayer("Move selected items down"));
  wmsFormatLabel->setText(trLoadLayer("Format"));
  wmsTileSizeLabel->setText(trLoadLayer("Tile Size"));
  srsLabel->setText(trLoadLayer("SRS"));
  styleLabel_2->setText(trLoadLayer("Style"));
  wmsInstructionLabel->setText(trLoadLayer("Input a url for a wms server and press Get Capabilities to continue"));
  mbFormatLabel->setText(trLoadLayer("Format:"));
  mbFormatEdit->setToolTip(trLoadLayer("Override the format reported by the service (e.g., jpg, png)"));
  computeLevelsCheckBox->setText(trLoadLayer("Compute Levels"));
  computeLevelsCheckBox->setToolTip(trLoadLayer("If checked, will automatically compute valid levels of the MBTiles file, which can take time. Otherwise just uses the min_level_max_level of the tile source"));
  arcGisLabel->setText(trLoadLayer("ArcGIS Maps:"));
  weatherLabel->setText(trLoadLayer("Weather Feeds:"));
  usgsLabel->setText(trLoadLayer("USGS Feeds:"));
  readyMapLabel->setText(trLoadLayer("ReadyMap Feed:"));
  xyzProfileLabel->setText(trLoadLayer("Profile: (required)"));
  // This is the entry's starting value, not a label: a translation that altered it would alter the
  // profile offered to the user.
  xyzProfileEdit->setText(trLoadLayer("global-mercator"));
  xyzProfileEdit->setToolTip(trLoadLayer("Spatial profile of the repository (e.g. global-mercator, spherical-mercator)"));
  xyzFormatLabel->setText(trLoadLayer("Format:"));
  xyzFormatEdit->setToolTip(trLoadLayer("Override the format reported by the service (e.g., jpg, png)"));
  xyzInvertYCheckbox->setText(trLoadLayer("Invert Y"));
  xyzInvertYCheckbox->setToolTip(trLoadLayer("Set to true to invert the Y axis for tile indexing"));
  userLabel->setText(trLoadLayer("User Maps:"));
  // Set by property name as well, so the compiler doesn't check the spelling of "Text".
  shpColorWidget->setProperty("Text", trLoadLayer("Line Color"));
  shpLineWidthLabel->setText(trLoadLayer("Line Width:"));
  shpLineStyleLabel->setText(trLoadLayer("Line Style:"));
}

} }
