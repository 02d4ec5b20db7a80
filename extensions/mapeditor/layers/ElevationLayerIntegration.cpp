/*
 * Makes GDAL colour relief and hill shade layers out of the map's elevation layers and shows each
 * as a child item below the elevation layer's own item. A menu action leads to addColorRelief_ or
 * addHillShade_, which get a prepared layer from newDemLayer_, put it on the map and let
 * addDemChild_ create and wire the item. The items made this way are remembered in demItems_, so
 * that a map change can take them and their layers away. Relief layers read one in-memory colour
 * file, written before the first of them and rewritten when the gradient or the elevation range
 * changes. Elevations are kept in metres and converted only for the key and the range dialog.
 */
#include "extensions/mapeditor/layers/ElevationLayerIntegration.h"

#include <sstream>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cpl_conv.h>
#include <cpl_vsi.h>
#include <osgEarth/ElevationLayer>
#include <osgEarth/GDALDEM>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/VirtualProgram>
#include "kelNotify/Notify.h"
#include "pluginapi/GradientManager.h"
#include "pluginapi/LayerManager.h"
#include "qttoolkit/mapdata/ColorGradient.h"
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "utils/qt/UnitContext.h"

namespace Orvane::MapEditor
{

// The visible-layer group's keys, so that its look-ups find DEM layers and extents too.
const QString ElevationLayerIntegration::USERDATA_ELI_LAYER = "layer";
const QString ElevationLayerIntegration::USERDATA_ELI_EXTENTS = "extents";
const QString ElevationLayerIntegration::GRADIENT_NAME = "Color Relief";
// A path in GDAL's in-memory file system. The name stays the same when the colours change, so open
// layers must be reopened to pick up new contents.
const char ElevationLayerIntegration::GDAL_INMEM_COLOR_GRADIENT[] = "/vsimem/color_relief_gradient.clr";
const char ElevationLayerIntegration::HILLSHADE_NAME[] = "o10_eli_hillshade";
// Makes exactly black fragments fully transparent and leaves the others as they are.
const char ElevationLayerIntegration::HILLSHADE_SOURCE[] =
  "\n#version 330\nvoid o10_eli_hillshade(inout vec4 color)\n{\n  if (color.rgb == vec3(0.0, 0.0, 0.0))\n"
  "    color.a = 0.0;\n}\n";
// The user value under which a DEM layer carries its kind. The kind also serves as the child
// item's name and tells rebuildGradient_ which layers use the colour file.
const char ElevationLayerIntegration::DEM_TYPE_KEY[] = "DEM Type";
const char ElevationLayerIntegration::COLOR_RELIEF_TYPE[] = "Color Relief";
const char ElevationLayerIntegration::HILL_SHADE_TYPE[] = "Hill Shade";
const QString ElevationLayerIntegration::MIN_ELEVATION_SETTING = "Map Editor/Color Relief/Elevation Minimum";
const QString ElevationLayerIntegration::MAX_ELEVATION_SETTING = "Map Editor/Color Relief/Elevation Maximum";

namespace
{

/// The weight of the group under the tree's top item, and of its menu entries.
constexpr int ELEVATION_WEIGHT = 300;
constexpr int COLORIZE_MENU_WEIGHT = 100;
constexpr int GRADIENT_MENU_WEIGHT = 50;
/// The limits of the elevation range settings, in metres.
constexpr double MIN_ELEVATION_LIMIT = -15000.0;
constexpr double MAX_ELEVATION_LIMIT = 10000.0;
/// The opacity of a new colour relief.
constexpr float COLOR_RELIEF_OPACITY = 0.6f;
/// The colour file's last line, for heights below every stop.
const char LOWEST_LINE[] = "-100000 0 0 0 0\n";

kelQt::Settings::MetaData elevationMetaData(double defaultValue, const QString& toolTip)
{
  return kelQt::Settings::MetaData::makeDouble(defaultValue, toolTip, kelQt::Settings::ADVANCED, MIN_ELEVATION_LIMIT,
    MAX_ELEVATION_LIMIT, 2);
}

/// The widgets of the elevation range dialog, laid out on the dialog.
struct MinMaxForm
{
  // The widgets become children of the dialog, which deletes them, so the pointers kept here are
  // valid only as long as the dialog lives.
  explicit MinMaxForm(QDialog& dialog)
  {
    dialog.setObjectName("MinMaxGradientElevation");
    dialog.resize(288, 88);
    dialog.setWindowTitle(QObject::tr("Elevation Min/Max"));
    auto* verticalLayout = new QVBoxLayout(&dialog);
    verticalLayout->setObjectName("verticalLayout");
    auto* label = new QLabel(QObject::tr("Define the Color Relief minimum and maximum elevation:"), &dialog);
    label->setObjectName("label_3");
    verticalLayout->addWidget(label);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    minSpin = spinBox(dialog, "minSpin");
    horizontalLayout->addWidget(minSpin);
    auto* to = new QLabel(QObject::tr("to"), &dialog);
    to->setObjectName("label_2");
    horizontalLayout->addWidget(to);
    maxSpin = spinBox(dialog, "maxSpin");
    horizontalLayout->addWidget(maxSpin);
    // This gives the row, created without a parent, its owner.
    verticalLayout->addLayout(horizontalLayout);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, &dialog);
    buttonBox->setObjectName("buttonBox");
    verticalLayout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QWidget::setTabOrder(minSpin, maxSpin);
  }

  // The range and the suffix are in metres here; showMinMaxEditor_ converts them to the units in
  // use.
  static QDoubleSpinBox* spinBox(QDialog& dialog, const char* name)
  {
    auto* spin = new QDoubleSpinBox(&dialog);
    spin->setObjectName(name);
    spin->setRange(-30000.0, 10000.0);
    spin->setSingleStep(1000.0);
    spin->setSuffix(" m");
    return spin;
  }

  QDoubleSpinBox* minSpin;
  QDoubleSpinBox* maxSpin;
  QDialogButtonBox* buttonBox;
};

/// The DEM layer's kind, empty for a layer without one.
std::string demType(const osgEarth::Layer& layer)
{
  std::string type;
  return layer.getUserValue(ElevationLayerIntegration::DEM_TYPE_KEY, type) ? type : std::string();
}

}

ElevationLayerIntegration::ElevationLayerIntegration(Extensions::LayerManager& manager, kelQt::Settings& settings,
  QObject* parent)
  : VisibleLayerIntegration(settings, parent),
    layerManager_(manager),
    minElevationSetting_(new kelQt::BoundDoubleSetting(this, settings, MIN_ELEVATION_SETTING,
      elevationMetaData(0.0, tr("Minimum elevation for gradients, in meters.")))),
    maxElevationSetting_(new kelQt::BoundDoubleSetting(this, settings, MAX_ELEVATION_SETTING,
      elevationMetaData(4572.0, tr("Maximum elevation for gradients, in meters."))))
{
  connect(minElevationSetting_, &kelQt::BoundDoubleSetting::valueChanged, this, &ElevationLayerIntegration::rebuildGradient_);
  connect(maxElevationSetting_, &kelQt::BoundDoubleSetting::valueChanged, this, &ElevationLayerIntegration::rebuildGradient_);
  // The group's item comes first, so that the saved items are restored into it.
  createRootItem(manager, tr("Elevation"), ELEVATION_WEIGHT, tr("Map layers that show elevation data."));
  // This covers the elevation layers' items; DEM children turn opacity on for themselves in
  // addDemChild_.
  setSupportsOpacity(false);
  setSettingsKey("Private/Elevation Layers");
  setExtentsFromLayerFunction([](const osgEarth::VisibleLayer& layer) {
    const auto* elevation = dynamic_cast<const osgEarth::ElevationLayer*>(&layer);
    return elevation ? elevation->getDataExtents() : std::vector<osgEarth::DataExtent>();
  });
  // DEM children emit this signal too, but their layer is not an ElevationLayer, so
  // addColorizeOptions_ adds nothing for them.
  connect(this, &ElevationLayerIntegration::rightClickedNode, this, &ElevationLayerIntegration::addColorizeOptions_);
}

ElevationLayerIntegration::~ElevationLayerIntegration()
{
  // A file in /vsimem/ lasts until it is unlinked or the process ends, and unlinking also frees
  // the buffer that GDAL took over in writeGdalFile_.
  if (gradientFileWritten_)
    VSIUnlink(GDAL_INMEM_COLOR_GRADIENT);
  demItems_.clear();
}

// Null is accepted: the colour file is then made from the default gradient and no key is shown.
void ElevationLayerIntegration::setGradientManager(Extensions::GradientManager* gradientManager)
{
  gradientManager_ = gradientManager;
  if (!gradientManager)
    return;
  connect(gradientManager, &Extensions::GradientManager::gradientUpdated, this,
    &ElevationLayerIntegration::checkForUpdatedReliefGradient_);
  connect(gradientManager, &Extensions::GradientManager::gradientAdded, this,
    &ElevationLayerIntegration::checkForUpdatedReliefGradient_);
}

void ElevationLayerIntegration::setShowGradientManagerAction(QAction* action)
{
  showGradientManagerAction_ = action;
}

void ElevationLayerIntegration::setPopupParent(QWidget* parent)
{
  popupParent_ = parent;
}

// A change of units affects only the key, since the colour file and the settings stay in metres.
void ElevationLayerIntegration::setUnitContext(UTILS::UnitContext* unitContext)
{
  unitContext_ = unitContext;
  if (unitContext)
    connect(unitContext, &UTILS::UnitContext::altitudeUnitsChanged,
      this, &ElevationLayerIntegration::rebuildGradientKeyIfVisible_);
}

// Writes one line per colour stop, the height followed by red, green, blue and alpha from 0 to
// 255. The stop's position, a fraction of the range, is scaled to metres: from 0 to 4572, a stop
// at 0.5 with colour (1, 0.5, 0, 1) becomes "2286 255 127 0 255", as 127.5 is cut to 127.
std::string ElevationLayerIntegration::colorFileText(const kelQt::ColorGradient& gradient, double minimum,
  double maximum)
{
  // An empty or reversed range is widened to one metre above the minimum, so that stops keep
  // distinct heights in rising order: with 100 and 50, the stop at 0.5 lands at 100.5.
  const double top = maximum > minimum ? maximum : minimum + 1.0;
  std::ostringstream text;
  for (const auto& stop : gradient.getColorMap())
  {
    text << minimum + stop.first * (top - minimum);
    for (int component = 0; component < 4; ++component)
      text << ' ' << static_cast<int>(255.0 * stop.second[component]);
    text << '\n';
  }
  text << LOWEST_LINE;
  return text.str();
}

void ElevationLayerIntegration::processMapChange_(osgEarth::MapNode* previous)
{
  // The DEM layers leave the map they were put on, which is no longer the group's.
  const std::set<Extensions::AbstractLayerItem*> items = demItems_;
  // The loop runs over a copy because removeDemLayerFrom_ erases from demItems_, which would
  // invalidate the iterator.
  for (Extensions::AbstractLayerItem* item : items)
  {
    // The previous map node is passed explicitly because mapNode_ already refers to the new one.
    // The layer goes before the item, since it is looked up through the item.
    removeDemLayerFrom_(item, previous);
    layerManager_.removeItem(item);
  }
  demItems_.clear();
  // The base comes last because it rebuilds the parent items, and the DEM children have to be gone
  // before that.
  VisibleLayerIntegration::processMapChange_(previous);
}

void ElevationLayerIntegration::addColorizeOptions_(kelQt::WeightedMenuManager* menu,
  Orvane::Extensions::AbstractLayerItem* item)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!menu || !item || !dynamic_cast<osgEarth::ElevationLayer*>(layerForNode_(*item)) || !mapNode_.lock(mapNode) ||
      !mapNode->getMap())
    return;
  // The action may fire after the item has been deleted; the guarded pointer is null by then and
  // the action does nothing.
  const QPointer<Extensions::AbstractLayerItem> target(item);
  // The menu owns the action, so it goes away with the menu.
  auto* relief = new QAction(tr("Add Color Relief"), menu->topLevelMenu());
  connect(relief, &QAction::triggered, this, [this, target] {
    if (target)
      addColorRelief_(*target);
  });
  auto* shade = new QAction(tr("Add Hill Shade"), menu->topLevelMenu());
  connect(shade, &QAction::triggered, this, [this, target] {
    if (target)
      addHillShade_(*target);
  });
  menu->insertMenuAction(nullptr, COLORIZE_MENU_WEIGHT, relief);
  menu->insertMenuAction(nullptr, COLORIZE_MENU_WEIGHT, shade);
  menu->insertMenuSeparator(nullptr, COLORIZE_MENU_WEIGHT);
}

// Connected for colour relief children only, as neither the range nor the gradient affects a hill
// shade.
void ElevationLayerIntegration::addGradientOptions_(kelQt::WeightedMenuManager* menu,
  Orvane::Extensions::AbstractLayerItem* item)
{
  if (!menu || !item)
    return;
  auto* editRange = new QAction(tr("Edit Min/Max..."), menu->topLevelMenu());
  connect(editRange, &QAction::triggered, this, &ElevationLayerIntegration::showMinMaxEditor_);
  menu->insertMenuAction(nullptr, GRADIENT_MENU_WEIGHT, editRange);
  if (showGradientManagerAction_)
    menu->insertMenuAction(nullptr, GRADIENT_MENU_WEIGHT, showGradientManagerAction_.data());
  auto* showInKey = new QAction(tr("Show Gradient in Key"), menu->topLevelMenu());
  connect(showInKey, &QAction::triggered, this, &ElevationLayerIntegration::showGradientInKey_);
  menu->insertMenuAction(nullptr, GRADIENT_MENU_WEIGHT, showInKey);
  menu->insertMenuSeparator(nullptr, GRADIENT_MENU_WEIGHT);
}

void ElevationLayerIntegration::addColorRelief_(Extensions::AbstractLayerItem& item)
{
  // The file has to exist before the layer opens and reads it. Later reliefs reuse it, because
  // rebuildGradient_ keeps it up to date once it is written.
  if (!gradientFileWritten_)
    populateGradientFile_();
  const osg::ref_ptr<osgEarth::GDALDEMLayer> layer = newDemLayer_(item, COLOR_RELIEF_TYPE);
  if (!layer)
    return;
  // Without an alpha channel the transparent entries of the colour file, such as its last line,
  // would have no effect.
  layer->setAlpha(true);
  layer->setColorFilename(osgEarth::URI(GDAL_INMEM_COLOR_GRADIENT));
  layer->setProcessing("color-relief");
  layer->setOpacity(COLOR_RELIEF_OPACITY);
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  mapNode_.lock(mapNode);
  // The layer is fully set up by now, as adding it to the map opens it. The map needs no check,
  // because newDemLayer_ returns a layer only when there is one.
  mapNode->getMap()->addLayer(layer.get());
  if (Extensions::AbstractLayerItem* child = addDemChild_(item, *layer))
    connect(child, &Extensions::AbstractLayerItem::rightClicked, this, &ElevationLayerIntegration::addGradientOptions_);
}

void ElevationLayerIntegration::addHillShade_(Extensions::AbstractLayerItem& item)
{
  const osg::ref_ptr<osgEarth::GDALDEMLayer> layer = newDemLayer_(item, HILL_SHADE_TYPE);
  if (!layer)
    return;
  layer->setProcessing("hillshade");
  // The order of 2 runs the function after the colouring functions that have the default order of
  // 1.
  osgEarth::VirtualProgram::getOrCreate(layer->getOrCreateStateSet())
    ->setFunction(HILLSHADE_NAME, HILLSHADE_SOURCE, osgEarth::VirtualProgram::FRAGMENT_COLORING, 2.0f);
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  mapNode_.lock(mapNode);
  mapNode->getMap()->addLayer(layer.get());
  addDemChild_(item, *layer);
}

// Prepares what both kinds share and leaves the processing mode to the caller. Returns null when
// the item does not stand for an elevation layer, when there is no map, or when the layer cannot
// be copied.
osg::ref_ptr<osgEarth::GDALDEMLayer> ElevationLayerIntegration::newDemLayer_(Extensions::AbstractLayerItem& item,
  const char* type)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  const osg::ref_ptr<osgEarth::ElevationLayer> elevation = dynamic_cast<osgEarth::ElevationLayer*>(layerForNode_(item));
  if (!elevation || !mapNode_.lock(mapNode) || !mapNode->getMap())
    return nullptr;
  // The DEM layer reads from a copy of its own, so it does not share the elevation layer that is
  // on the map.
  const osg::ref_ptr<osgEarth::ElevationLayer> clone = cloneLayer_(*elevation);
  if (!clone)
    return nullptr;
  osg::ref_ptr<osgEarth::GDALDEMLayer> layer = new osgEarth::GDALDEMLayer;
  layer->setName(std::string(type) + ": " + clone->getName());
  layer->setUserValue(DEM_TYPE_KEY, std::string(type));
  layer->setUserValue(kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY, std::string(kelQt::MAP_TEMPORARY_LAYER_CONFIG_VALUE));
  layer->setElevationLayer(clone.get());
  // Cached tiles could keep old colours, since the colour file's name does not change with its
  // contents.
  layer->setCachePolicy(osgEarth::CachePolicy::NO_CACHE);
  return layer;
}

// Copies the layer by writing it as earth file text and reading it back. The result is null when
// the text does not yield an elevation layer.
osg::ref_ptr<osgEarth::ElevationLayer> ElevationLayerIntegration::cloneLayer_(osgEarth::ElevationLayer& layer)
{
  const osg::ref_ptr<osgEarth::VisibleLayer> copy =
    kelQt::EarthFileText::deserializeLayer(kelQt::EarthFileText::serializeLayer(layer));
  return dynamic_cast<osgEarth::ElevationLayer*>(copy.get());
}

// An item has at most one child of each kind: adding a second hill shade removes the first one
// with its layer. Callers put the new layer on the map beforehand.
Extensions::AbstractLayerItem* ElevationLayerIntegration::addDemChild_(Extensions::AbstractLayerItem& parent,
  osgEarth::GDALDEMLayer& layer)
{
  const QString name = QString::fromStdString(demType(layer));
  if (name.isEmpty())
    return nullptr;
  if (Extensions::AbstractLayerItem* previous = parent.findChild(name))
  {
    removeDemLayer_(previous);
    layerManager_.removeItem(previous);
  }
  Extensions::AbstractLayerItem* child = parent.addChild(name, 0);
  // The item holds a bare pointer and the map's reference keeps the layer alive, so the pointer
  // must be cleared when the layer leaves the map. The cast matters, as a QVariant gives a pointer
  // back only as the type it was stored with.
  child->setUserData(USERDATA_ELI_LAYER, QVariant::fromValue(static_cast<osgEarth::VisibleLayer*>(&layer)));
  // With the parent's extents, outlining and centring work for the child as well.
  child->setUserData(USERDATA_ELI_EXTENTS, parent.userData(USERDATA_ELI_EXTENTS));
  child->setCheckable(true);
  child->setCheckState(layer.getVisible() ? Qt::Checked : Qt::Unchecked);
  child->setDeletable(true);
  child->setSupportsOpacity(true);
  child->setOpacity(layer.getOpacity());
  child->setToolTip(kelQt::formatTooltip(name, tr("GDAL Digital Elevation Model (DEM) visualization of elevation data.")));
  using Extensions::AbstractLayerItem;
  // The signals are connected after the item's state is set, so that setting it up does not run
  // the slots.
  connect(child, &AbstractLayerItem::doubleClicked, this, &ElevationLayerIntegration::centerOnLayer_);
  connect(child, &AbstractLayerItem::selectionChanged, this, &ElevationLayerIntegration::showLatLonOutline_);
  connect(child, &AbstractLayerItem::rightClicked, this, &ElevationLayerIntegration::rightClickedNode);
  connect(child, &AbstractLayerItem::opacityChanged, this, &ElevationLayerIntegration::setOpacity_);
  connect(child, &AbstractLayerItem::selectionChanged, this, &ElevationLayerIntegration::attachOpacityListener_);
  // Unchecking a DEM item only hides its layer, which stays on the map, whereas addOrRemoveLayer_
  // takes a layer off.
  connect(child, &AbstractLayerItem::toggled, this, &ElevationLayerIntegration::toggleDemLayer_);
  connect(child, &AbstractLayerItem::aboutToBeDeleted, this, &ElevationLayerIntegration::removeDemLayer_);
  demItems_.insert(child);
  return child;
}

void ElevationLayerIntegration::toggleDemLayer_(bool checked, Orvane::Extensions::AbstractLayerItem* item)
{
  osgEarth::VisibleLayer* layer = item ? layerForNode_(*item) : nullptr;
  if (layer && layer->getVisible() != checked)
    layer->setVisible(checked);
}

// Works on the current map; processMapChange_ calls removeDemLayerFrom_ itself, with the previous
// one.
void ElevationLayerIntegration::removeDemLayer_(Orvane::Extensions::AbstractLayerItem* item)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  mapNode_.lock(mapNode);
  removeDemLayerFrom_(item, mapNode.get());
}

void ElevationLayerIntegration::removeDemLayerFrom_(Extensions::AbstractLayerItem* item, osgEarth::MapNode* mapNode)
{
  // Only the pointer's value is used here, so a null or an already forgotten item does no harm.
  demItems_.erase(item);
  if (!item)
    return;
  // Without the map the layer belonged to, it may be gone with that map: it is only forgotten.
  if (mapNode && mapNode->getMap())
  {
    // The reference keeps the layer alive during the removal, when the map may give up the last
    // other one.
    if (const osg::ref_ptr<osgEarth::VisibleLayer> layer = layerForNode_(*item))
      mapNode->getMap()->removeLayer(layer.get());
  }
  // Clearing the entry keeps a dangling pointer out of later look-ups, including a second removal
  // of the same item.
  item->setUserData(USERDATA_ELI_LAYER, QVariant());
}

// Writes the colour file from the manager's gradient of this name. If the manager has none, the
// default gradient is used and registered there, so that it can be found under that name from then
// on.
bool ElevationLayerIntegration::populateGradientFile_()
{
  kelQt::ColorGradient gradient = kelQt::ColorGradient::newDefaultGradient();
  if (gradientManager_)
  {
    if (const kelQt::ColorGradient* managed = gradientManager_->getGradient(GRADIENT_NAME))
      gradient = *managed;
    else
      gradientManager_->addGradient(GRADIENT_NAME, gradient);
  }
  if (!writeGdalFile_(GDAL_INMEM_COLOR_GRADIENT,
        colorFileText(gradient, minElevationSetting_->value(), maxElevationSetting_->value())))
    return false;
  // Set only after a successful write. During the first fill it is still false, so
  // checkForUpdatedReliefGradient_ ignores a signal caused by addGradient above.
  gradientFileWritten_ = true;
  return true;
}

bool ElevationLayerIntegration::writeGdalFile_(const std::string& name, const std::string& text)
{
  auto* buffer = static_cast<GByte*>(VSIMalloc(text.size()));
  // TRUE hands the buffer to GDAL, which frees it with the file. An existing file of the same name
  // is replaced.
  VSILFILE* file = buffer ? VSIFileFromMemBuffer(name.c_str(), buffer, text.size(), TRUE) : nullptr;
  if (!file)
  {
    // GDAL takes the buffer only with the file.
    CPLFree(buffer);
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to write the color relief gradient file " << name << ".\n";
    return false;
  }
  // The file uses this buffer in place, so text copied in after its creation becomes its contents.
  // Its length was fixed by the size given above.
  std::copy(text.begin(), text.end(), buffer);
  // Closing ends only this handle; the file stays available under its name.
  VSIFCloseL(file);
  return true;
}

// Rewrites the colour file and makes the open colour reliefs read it again. The key is refreshed
// even if the write fails, but the layers are left alone then.
void ElevationLayerIntegration::rebuildGradient_()
{
  const bool written = populateGradientFile_();
  rebuildGradientKeyIfVisible_();
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!written || !mapNode_.lock(mapNode) || !mapNode->getMap())
    return;
  osgEarth::LayerVector layers;
  mapNode->getMap()->getLayers(layers);
  for (const osg::ref_ptr<osgEarth::Layer>& layer : layers)
  {
    // Hill shades do not use the file, and a relief that is not open reads it when it opens.
    if (demType(*layer) != COLOR_RELIEF_TYPE || !layer->isOpen())
      continue;
    // Reopening makes the layer read the colour file anew.
    layer->close();
    layer->open();
  }
}

void ElevationLayerIntegration::checkForUpdatedReliefGradient_(const QString& name)
{
  // Before the first relief there is no file to refresh; addColorRelief_ will fetch the gradient
  // as it is at that time.
  if (gradientFileWritten_ && name == GRADIENT_NAME)
    rebuildGradient_();
}

void ElevationLayerIntegration::showGradientInKey_()
{
  if (!gradientManager_)
    return;
  const UTILS::UnitType_t units = altitudeUnits_();
  // The settings are in metres and the key shows the user's units: a maximum of 4572 m appears as
  // 15000 in feet.
  gradientManager_->showGradientInKey(GRADIENT_NAME, QString::fromStdString(UTILS::unitsGetTypeAbbrevStringNoNull(units)),
    UTILS::unitsConvertValue(UTILS::CU_METERS, units, minElevationSetting_->value()),
    UTILS::unitsConvertValue(UTILS::CU_METERS, units, maxElevationSetting_->value()));
}

// Redraws the key only if it already shows this gradient, so a key for another gradient is not
// replaced.
void ElevationLayerIntegration::rebuildGradientKeyIfVisible_()
{
  if (gradientManager_ && gradientManager_->gradientKeyName() == GRADIENT_NAME)
    showGradientInKey_();
}

UTILS::UnitType_t ElevationLayerIntegration::altitudeUnits_() const
{
  return unitContext_ ? unitContext_->altitudeUnits() : UTILS::CU_METERS;
}

void ElevationLayerIntegration::showMinMaxEditor_()
{
  QDialog dialog(popupParent_.data());
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
  const MinMaxForm form(dialog);
  // The spin boxes show the settings, which take the values only on OK.
  minElevationSetting_->bindTo(form.minSpin);
  maxElevationSetting_->bindTo(form.maxSpin);
  // This cuts every connection from the spin box to its setting. Otherwise the converted numbers
  // put into the boxes below would be stored as metres, 15000 feet as 15000 m.
  disconnect(form.minSpin, nullptr, minElevationSetting_, nullptr);
  disconnect(form.maxSpin, nullptr, maxElevationSetting_, nullptr);
  const int decimals = unitContext_ ? static_cast<int>(unitContext_->altitudePrecision()) : form.minSpin->decimals();
  const UTILS::UnitType_t units = altitudeUnits_();
  const QString suffix = " " + QString::fromStdString(UTILS::unitsGetTypeAbbrevStringNoNull(units));
  for (QDoubleSpinBox* spin : {form.minSpin, form.maxSpin})
  {
    // The decimals come first because Qt rounds the range and the value to the decimals in force.
    spin->setDecimals(decimals);
    // The limits are in metres too: shown in other units, they would clip the values.
    spin->setRange(UTILS::unitsConvertValue(UTILS::CU_METERS, units, spin->minimum()),
      UTILS::unitsConvertValue(UTILS::CU_METERS, units, spin->maximum()));
    spin->setSuffix(suffix);
  }
  // The values follow the ranges: 4572 m is 15000 feet, which the unconverted upper limit of 10000
  // would clip.
  form.minSpin->setValue(UTILS::unitsConvertValue(UTILS::CU_METERS, units, minElevationSetting_->value()));
  form.maxSpin->setValue(UTILS::unitsConvertValue(UTILS::CU_METERS, units, maxElevationSetting_->value()));
  QPushButton* ok = form.buttonBox->button(QDialogButtonBox::Ok);
  // The maximum must be strictly greater than the minimum. Capturing the form by reference works
  // because it outlives the modal dialog's exec.
  const auto enableOk = [&form, ok] { ok->setEnabled(form.maxSpin->value() > form.minSpin->value()); };
  connect(form.minSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), &dialog, enableOk);
  connect(form.maxSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), &dialog, enableOk);
  if (dialog.exec() != QDialog::Accepted)
    return;
  // Each box is read before its own setting changes. A changed setting emits valueChanged, which
  // runs rebuildGradient_ and so updates the reliefs on the map.
  minElevationSetting_->setValue(UTILS::unitsConvertValue(units, UTILS::CU_METERS, form.minSpin->value()));
  maxElevationSetting_->setValue(UTILS::unitsConvertValue(units, UTILS::CU_METERS, form.maxSpin->value()));
  rebuildGradientKeyIfVisible_();
}

}
