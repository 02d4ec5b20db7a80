/*
 * Ties the controls of one image layer's panel to that layer in both directions. setLayer records
 * the layer and fills the controls; from then on the widgets' signals reach the private set slots,
 * which write to the recorded layer, while the update slots copy outside changes into the widgets.
 * Brightness, contrast and the alpha thresholds live in colour filters on the layer, looked up by
 * type and made on the first write. Adding such a filter takes the layer out of the map for a
 * moment, so code that merely displays a value must not set off a write.
 */
#include "extensions/mapeditor/ImageLayerSettings.h"

#include <QSignalBlocker>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include "extensions/mapeditor/LayerDriverSettings.h"
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/BrightnessContrastColorFilter.h"
#include "kelVis/ChromaKeyColorFilter.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/QtConversion.h"
#include "utils/qt/SliderSpinBox.h"
#include "ui_ImageLayerSettings.h"

namespace Orvane { namespace MapEditor {

namespace {

// These texts are only marked for translation here, in the "QObject" context, so they have to be
// looked up with QObject::tr; the class's own tr would search another context.
const char* VISIBLE_TOOL_TITLE = QT_TRANSLATE_NOOP("QObject", "Visible");
const char* VISIBLE_TOOL_IMAGE_COMMON_BODY = QT_TRANSLATE_NOOP("QObject", "Toggles the visibility of the selected image layer.");
// Appended to the common body for a timed layer, hence the paragraph tag at its start.
const char* VISIBLE_TOOL_IMAGE_TIMED_BODY = QT_TRANSLATE_NOOP("QObject",
  "<p>This image layer is timed.  Visibility will be disabled when outside its assigned time range.");
/// The style sheets of a threshold box whose value was taken or refused.
const QString validInput;
// Set on the whole slider widget; the type selector confines the red text to the QDoubleSpinBox.
const QString invalidInput = QStringLiteral("QDoubleSpinBox {color: red }");

/// The layer's first colour filter of the kind.
template <class T>
T* findFilter(const osgEarth::ImageLayer* layer)
{
  if (!layer)
    return nullptr;
  // List order decides when several filters match, and the dynamic cast also accepts types derived
  // from T.
  for (const osg::ref_ptr<osgEarth::ColorFilter>& filter : layer->getColorFilters())
    if (auto* found = dynamic_cast<T*>(filter.get()))
      return found;
  return nullptr;
}

}

ImageLayerSettings::ImageLayerSettings(kelQt::TimestampedLayerManager& timedLayers, QWidget* parent)
  : VisibleLayerSettings(parent),
    ui_(std::make_unique<Ui_ImageLayerSettings>()),
    timedLayers_(timedLayers)
{
  // Creates the widgets, so it has to precede the bind calls, tooltips and connections below,
  // which all dereference them.
  ui_->setupUi(this);
  bindVisibleAndName_(ui_->visibleCheck, ui_->nameEdit, QObject::tr(VISIBLE_TOOL_IMAGE_COMMON_BODY),
    tr("Set the name of the selected image layer.<p>Used to identify the layer in the Map Editor layer list."));
  bindSource_(ui_->locationEdit, ui_->driverEdit, tr("The filename or URL of the image layer."));
  bindOpacity_(ui_->opacitySliderSpin, tr("Set the opacity of the selected image layer.<p>A value of 100 is opaque, a value of 0 is transparent.<p>Only certain image formats, such as PNG, support transparency."));
  bindRefresh_(ui_->refreshCheck, ui_->refreshIntervalSpin);

  ui_->brightnessSliderSpin->setToolTip(kelQt::formatTooltip(tr("Brightness"), tr("Set the brightness of the selected image layer.<p>This setting is disabled when image processing is active.")));
  ui_->contrastSliderSpin->setToolTip(kelQt::formatTooltip(tr("Contrast"), tr("Set the contrast of the selected image layer.<p>This setting is disabled when image processing is active.")));
  ui_->altitudeSpinBox->setToolTip(kelQt::formatTooltip(tr("Altitude"), tr("Set the altitude of the image layer in meters above Mean Sea Level.")));
  ui_->minRangeSpin->setToolTip(kelQt::formatTooltip(tr("Min Visible Range"), tr("Set the minimum eye range in meters at which this layer is visible.")));
  ui_->maxRangeSpin->setToolTip(kelQt::formatTooltip(tr("Max Visible Range"), tr("Set the maximum eye range in meters at which this layer is visible.")));
  ui_->enableAlphaColorFilterCheck->setToolTip(kelQt::formatTooltip(tr("Alpha Color Filter"), tr("Toggle the alpha color filter for this layer.<p>Used for cloud layers, where special processing is needed to make parts of the layer transparent.<p>A clear value of 10 and an opaque value of 90 works well.")));
  ui_->alphaColorFilterClearSliderSpin->setToolTip(kelQt::formatTooltip(tr("Clear Threshold"), tr("Set the alpha color filter clear threshold value.<p>Parts of the image with a pixel value less than this percentage will be transparent.")));
  ui_->alphaColorFilterOpaqueSliderSpin->setToolTip(kelQt::formatTooltip(tr("Opaque Threshold"), tr("Set the alpha color filter opaque threshold value.<p>Parts of the image with a pixel value greater than this percentage will be opaque.")));
  ui_->chromaFilterCheckBox->setToolTip(kelQt::formatTooltip(tr("Chroma Key Activate"), tr("Toggle the chroma key filter on or off.")));
  ui_->chromaFilterColorWidget->setToolTip(kelQt::formatTooltip(tr("Chroma Key Color"), tr("This filter matches the specified color and a distance threshold to turn those portions of the layer transparent.")));
  ui_->imageProfileEdit->setToolTip(kelQt::formatTooltip(tr("Image Driver Settings"), tr("Display various image profile values based on driver type.")));
  ui_->chromaDistanceSliderSpin->setToolTip(kelQt::formatTooltip(tr("Chroma Key Distance"), tr("The distance property searches for colors close to the specified color. Set it to Zero for exact matches only.")));

  connect(ui_->minRangeSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ImageLayerSettings::setMinVisRange_);
  connect(ui_->maxRangeSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ImageLayerSettings::setMaxVisRange_);
  // This box reports every change of state, including one made by code, which is why
  // showAlphaColorFilter_ blocks its signals.
  connect(ui_->enableAlphaColorFilterCheck, &QCheckBox::toggled, this, &ImageLayerSettings::setAlphaColorFilter_);
  connect(ui_->alphaColorFilterClearSliderSpin, &UTILS::SliderSpinBox::valueChanged,
    this, &ImageLayerSettings::setAlphaColorFilterClear_);
  connect(ui_->alphaColorFilterOpaqueSliderSpin, &UTILS::SliderSpinBox::valueChanged,
    this, &ImageLayerSettings::setAlphaColorFilterOpaque_);
  connect(ui_->brightnessSliderSpin, &UTILS::SliderSpinBox::valueChanged, this, &ImageLayerSettings::setBrightness_);
  connect(ui_->contrastSliderSpin, &UTILS::SliderSpinBox::valueChanged, this, &ImageLayerSettings::setContrast_);
  connect(ui_->altitudeSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ImageLayerSettings::setAltitude_);
  // Connected to clicked, which setChecked does not emit, so updateChromaFilter can set the box
  // without adding or removing a filter.
  connect(ui_->chromaFilterCheckBox, &QCheckBox::clicked, this, &ImageLayerSettings::setChromaFilterActive_);
  connect(ui_->chromaDistanceSliderSpin, &UTILS::SliderSpinBox::valueChanged, this, &ImageLayerSettings::setChromaFilterDistance_);
  connect(ui_->chromaFilterColorWidget, &kelQt::ColorWidget::colorChanged, this, &ImageLayerSettings::setChromaFilterColor_);
  // Also runs when the current layer of some other time group changes; the slot therefore works
  // out the answer for the shown layer itself.
  connect(&timedLayers_, &kelQt::TimestampedLayerManager::currentTimedLayerChanged,
    this, &ImageLayerSettings::updateVisibleEnabled_);
}

// Defined here because the unique_ptr needs the complete Ui_ImageLayerSettings to delete it, and
// the header only declares that class.
ImageLayerSettings::~ImageLayerSettings() = default;

kelVis::AlphaColorFilter* ImageLayerSettings::getAlphaColorFilter(const osgEarth::ImageLayer* layer)
{
  return kelVis::AlphaColorFilter::find(layer);
}

kelVis::BrightnessContrastColorFilter* ImageLayerSettings::getBrightnessContrastFilter_(const osgEarth::ImageLayer* layer)
{
  return findFilter<kelVis::BrightnessContrastColorFilter>(layer);
}

kelVis::ChromaKeyColorFilter* ImageLayerSettings::getChromaFilter_(const osgEarth::ImageLayer* layer)
{
  return findFilter<kelVis::ChromaKeyColorFilter>(layer);
}

// The map is stored even for a null layer. showLayer_ has to come before the update calls, since
// each of them ignores a layer that is not the one shown.
void ImageLayerSettings::setLayer(osgEarth::ImageLayer* layer, osgEarth::Map* map)
{
  map_ = map;
  showLayer_(layer);
  if (!layer)
    return;
  // Looks up the current layer of this layer's own time group, the same argument the manager's
  // signal would bring.
  updateVisibleEnabled_(timedLayers_.getCurrentTimedLayer(timedLayers_.getLayerTimeGroup(layer)));
  updateVisibleRange(layer);
  const kelVis::AlphaColorFilter* alpha = getAlphaColorFilter(layer);
  // Opacity can be edited only while no alpha filter is active, the rule setAlphaColorFilter_
  // applies when the user toggles the filter.
  ui_->opacitySliderSpin->setEnabled(!alpha || !alpha->getEnabled());
  updateOpacity(layer);
  updateBrightness(layer);
  updateContrast(layer);
  updateAltitude(layer);
  updateChromaFilter(layer);
  showAlphaColorFilter_(*layer);
  showRefresh_(*layer);
  showSource_(getFileOrUrlString(layer->options()));
  // A layer in error gets an empty profile text, and its driver settings are not read at all.
  ui_->imageProfileEdit->setHtml(layer->getStatus().isError() ? QString() : getDriverSettings(layer));
}

// The static cast relies on setLayer, which accepts image layers only, being what passes a layer
// to showLayer_. Callers must check for null.
osgEarth::ImageLayer* ImageLayerSettings::image_() const
{
  return static_cast<osgEarth::ImageLayer*>(shown_());
}

void ImageLayerSettings::updateVisible(osgEarth::ImageLayer* layer)
{
  showVisible_(layer);
}

void ImageLayerSettings::updateOpacity(osgEarth::ImageLayer* layer)
{
  showOpacity_(layer);
}

// Brightness is the x part of the filter's pair, as a factor: 0.75 gives 75. Without a filter the
// result is 100, the factor 1.
int ImageLayerSettings::getBrightness_(const osgEarth::ImageLayer* layer)
{
  const kelVis::BrightnessContrastColorFilter* filter = getBrightnessContrastFilter_(layer);
  return filter ? static_cast<int>(filter->getBrightnessContrast().x() * 100.0f) : 100;
}

// Contrast is the y part of the same pair, so one filter serves both sliders.
int ImageLayerSettings::getContrast_(const osgEarth::ImageLayer* layer)
{
  const kelVis::BrightnessContrastColorFilter* filter = getBrightnessContrastFilter_(layer);
  return filter ? static_cast<int>(filter->getBrightnessContrast().y() * 100.0f) : 100;
}

// Without the blocker, setValue could call setBrightness_, which would put a filter on a layer
// that has none just because the layer was displayed.
void ImageLayerSettings::updateBrightness(osgEarth::ImageLayer* layer)
{
  if (layer && shown_(layer))
  {
    const QSignalBlocker blocker(ui_->brightnessSliderSpin);
    ui_->brightnessSliderSpin->setValue(getBrightness_(layer));
  }
}

// Blocked for the same reason as the brightness slider: setContrast_ makes a missing filter.
void ImageLayerSettings::updateContrast(osgEarth::ImageLayer* layer)
{
  if (layer && shown_(layer))
  {
    const QSignalBlocker blocker(ui_->contrastSliderSpin);
    ui_->contrastSliderSpin->setValue(getContrast_(layer));
  }
}

// Without a filter only the check box is cleared; the colour and distance widgets keep their last
// values, which setChromaFilterActive_ uses when the box is clicked on again.
void ImageLayerSettings::updateChromaFilter(osgEarth::ImageLayer* layer)
{
  if (!layer || !shown_(layer))
    return;
  const kelVis::ChromaKeyColorFilter* chroma = getChromaFilter_(layer);
  if (chroma)
  {
    // Both widgets are silenced before either is filled; otherwise setting the colour could write
    // to the filter that is being read here.
    const QSignalBlocker color(ui_->chromaFilterColorWidget);
    const QSignalBlocker distance(ui_->chromaDistanceSliderSpin);
    const osg::Vec3f& rgb = chroma->getColor();
    // The filter stores three components, so a full alpha of 1 is added for the conversion to a Qt
    // colour.
    ui_->chromaFilterColorWidget->setColor(kelQt::getQtColorFromOsg(osg::Vec4f(rgb, 1.0f)));
    ui_->chromaDistanceSliderSpin->setValue(static_cast<int>(chroma->getDistance() * 100.0f));
  }
  ui_->chromaFilterCheckBox->setChecked(chroma != nullptr);
}

// A spin box rounds to its decimals and clamps to its limits. The blockers keep such an altered
// number from being written back as the layer's range.
void ImageLayerSettings::updateVisibleRange(osgEarth::ImageLayer* layer)
{
  if (layer && shown_(layer))
  {
    const QSignalBlocker minRange(ui_->minRangeSpin);
    const QSignalBlocker maxRange(ui_->maxRangeSpin);
    ui_->minRangeSpin->setValue(layer->getMinVisibleRange());
    ui_->maxRangeSpin->setValue(layer->getMaxVisibleRange());
  }
}

// The altitude is converted to metres whatever unit the layer holds, matching setAltitude_, which
// compares and writes in metres.
void ImageLayerSettings::updateAltitude(osgEarth::ImageLayer* layer)
{
  if (layer && shown_(layer))
  {
    const QSignalBlocker blocker(ui_->altitudeSpinBox);
    ui_->altitudeSpinBox->setValue(layer->getAltitude().as(osgEarth::Units::METERS));
  }
}

// Reads the filter without making one. A filter that exists but is disabled still shows its own
// thresholds, with the sliders greyed out.
void ImageLayerSettings::showAlphaColorFilter_(const osgEarth::ImageLayer& layer)
{
  const kelVis::AlphaColorFilter* alpha = getAlphaColorFilter(&layer);
  const bool enabled = alpha && alpha->getEnabled();
  const osg::Vec2f thresholds = alpha ? alpha->getAlphaOffset() : osg::Vec2f(0.0f, 1.0f);
  ui_->alphaColorFilterClearSliderSpin->setEnabled(enabled);
  ui_->alphaColorFilterOpaqueSliderSpin->setEnabled(enabled);
  // All three signals lead to slots that make a missing filter, so they stay blocked until the
  // function ends.
  const QSignalBlocker check(ui_->enableAlphaColorFilterCheck);
  const QSignalBlocker clear(ui_->alphaColorFilterClearSliderSpin);
  const QSignalBlocker opaque(ui_->alphaColorFilterOpaqueSliderSpin);
  ui_->enableAlphaColorFilterCheck->setChecked(enabled);
  // Thresholds are fractions in the filter and percent on the sliders: 0.25 shows as 25.
  ui_->alphaColorFilterClearSliderSpin->setValue(static_cast<int>(thresholds.x() * 100.0f));
  ui_->alphaColorFilterOpaqueSliderSpin->setValue(static_cast<int>(thresholds.y() * 100.0f));
  // The values now shown come from the filter, so a red mark left by an entry refused earlier,
  // perhaps for another layer, is removed.
  ui_->alphaColorFilterClearSliderSpin->setStyleSheet(validInput);
  ui_->alphaColorFilterOpaqueSliderSpin->setStyleSheet(validInput);
}

// Hiding closes the layer as well as clearing its flag, so showing it has to open it again first.
// A layer that is already open is not opened twice.
void ImageLayerSettings::applyVisible_(osgEarth::VisibleLayer& layer, bool visible)
{
  if (visible && !layer.isOpen())
    layer.open();
  else if (!visible)
    layer.close();
  layer.setVisible(visible);
}

void ImageLayerSettings::updateVisibleEnabled_(const osgEarth::ImageLayer* current)
{
  // The argument may belong to another group, so the tooltip and state are worked out from the
  // shown layer. With no layer shown, timed is false and the box stays enabled.
  const osgEarth::ImageLayer* layer = image_();
  const bool timed = layer && timedLayers_.layerIsTimed(layer);
  QString body = QObject::tr(VISIBLE_TOOL_IMAGE_COMMON_BODY);
  if (timed)
    body += QObject::tr(VISIBLE_TOOL_IMAGE_TIMED_BODY);
  ui_->visibleCheck->setToolTip(kelQt::formatTooltip(QObject::tr(VISIBLE_TOOL_TITLE), body));
  // Every time group tells of its changes: whether the layer is shown is its own group's answer.
  ui_->visibleCheck->setEnabled(!timed || current == layer
    || timedLayers_.getCurrentTimedLayer(timedLayers_.getLayerTimeGroup(layer)) == layer);
}

// Counts all the map's layers, not only image layers, because insertLayer takes a position in that
// full list.
int ImageLayerSettings::indexOfLayer_(const osgEarth::ImageLayer* layer) const
{
  // Holds a strong reference for the rest of the call; the member only observes the map and
  // becomes null once the map is gone.
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  if (!map || !layer)
    return -1;
  osgEarth::LayerVector layers;
  map->getLayers(layers);
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].get() == layer)
      return static_cast<int>(i);
  return -1;
}

// The position must be read before the removal. In the list elevation, A, B, layer A has index 1;
// it is removed, given the filter and inserted at 1, which puts it before B again.
void ImageLayerSettings::addFilterInPlace_(osgEarth::ImageLayer& layer, osgEarth::ColorFilter* filter)
{
  // The map may own the last reference to the layer; this one keeps it alive between removal and
  // insertion.
  const osg::ref_ptr<osgEarth::ImageLayer> held = &layer;
  const osg::ref_ptr<osgEarth::Map> map = map_.get();
  const int index = indexOfLayer_(&layer);
  if (index >= 0)
    map->removeLayer(&layer);
  layer.addColorFilter(filter);
  // Without a map the filter is still on the layer, and there is nothing to put back.
  if (!map)
    return;
  // A negative index means the map did not hold the layer, so nothing was removed and the layer is
  // added by addLayer instead.
  if (index >= 0)
    map->insertLayer(&layer, static_cast<unsigned>(index));
  else
    map->addLayer(&layer);
}

// An existing filter is returned even when it is disabled, so a second one is not added beside it.
kelVis::AlphaColorFilter* ImageLayerSettings::getOrCreateAlphaColorFilter_()
{
  osgEarth::ImageLayer* layer = image_();
  if (!layer)
    return nullptr;
  if (kelVis::AlphaColorFilter* filter = getAlphaColorFilter(layer))
    return filter;
  // The local reference owns the filter until the layer's list does. The raw pointer returned
  // stays valid only while the layer keeps the filter.
  osg::ref_ptr<kelVis::AlphaColorFilter> filter = new kelVis::AlphaColorFilter;
  addFilterInPlace_(*layer, filter.get());
  return filter.get();
}

// Follows the steps of getOrCreateAlphaColorFilter_; the brightness and contrast slots share the
// one filter it returns.
kelVis::BrightnessContrastColorFilter* ImageLayerSettings::getOrCreateBrightnessContrastFilter_()
{
  osgEarth::ImageLayer* layer = image_();
  if (!layer)
    return nullptr;
  if (kelVis::BrightnessContrastColorFilter* filter = getBrightnessContrastFilter_(layer))
    return filter;
  osg::ref_ptr<kelVis::BrightnessContrastColorFilter> filter = new kelVis::BrightnessContrastColorFilter;
  addFilterInPlace_(*layer, filter.get());
  return filter.get();
}

// Replaces x and passes the current y through, so contrast survives: 80 percent on a pair (1, 0.5)
// stores (0.8, 0.5). An unchanged value is not written again.
void ImageLayerSettings::setBrightness_(double percent)
{
  kelVis::BrightnessContrastColorFilter* filter = getOrCreateBrightnessContrastFilter_();
  const float brightness = static_cast<float>(percent / 100.0);
  if (filter && filter->getBrightnessContrast().x() != brightness)
    filter->setBrightnessContrast(osg::Vec2f(brightness, filter->getBrightnessContrast().y()));
}

// The mirror of setBrightness_: y is replaced and x kept.
void ImageLayerSettings::setContrast_(double percent)
{
  kelVis::BrightnessContrastColorFilter* filter = getOrCreateBrightnessContrastFilter_();
  const float contrast = static_cast<float>(percent / 100.0);
  if (filter && filter->getBrightnessContrast().y() != contrast)
    filter->setBrightnessContrast(osg::Vec2f(filter->getBrightnessContrast().x(), contrast));
}

// The box already has its new state when clicked arrives, so the two setters below pass their
// isChecked test. Switching off removes the filter rather than disabling it.
void ImageLayerSettings::setChromaFilterActive_(bool active)
{
  osgEarth::ImageLayer* layer = image_();
  if (!layer)
    return;
  if (active)
  {
    // The first call makes the filter if there is none; the second finds that one and adds the
    // distance.
    setChromaFilterColor_(ui_->chromaFilterColorWidget->color());
    setChromaFilterDistance_(ui_->chromaDistanceSliderSpin->value());
  }
  else if (kelVis::ChromaKeyColorFilter* chroma = getChromaFilter_(layer))
    layer->removeColorFilter(chroma);
}

// While the box is off a colour change stays in the widget alone, and is applied when the filter
// is switched on.
void ImageLayerSettings::setChromaFilterColor_(const QColor& color)
{
  osgEarth::ImageLayer* layer = image_();
  if (!layer || !ui_->chromaFilterCheckBox->isChecked())
    return;
  kelVis::ChromaKeyColorFilter* chroma = getChromaFilter_(layer);
  if (!chroma)
  {
    // The layer's list holds counted references, so it owns the new filter from addColorFilter on.
    chroma = new kelVis::ChromaKeyColorFilter;
    layer->addColorFilter(chroma);
  }
  // Qt's components run from 0 to 255 and the filter's from 0 to 1, so 51 becomes 0.2. The
  // widget's alpha is not used.
  chroma->setColor(osg::Vec3f(color.red() / 255.0f, color.green() / 255.0f, color.blue() / 255.0f));
}

// Has the same guard and creation step as the colour slot, so either can be called first. A
// distance of 25 percent is stored as 0.25.
void ImageLayerSettings::setChromaFilterDistance_(double percent)
{
  osgEarth::ImageLayer* layer = image_();
  if (!layer || !ui_->chromaFilterCheckBox->isChecked())
    return;
  kelVis::ChromaKeyColorFilter* chroma = getChromaFilter_(layer);
  if (!chroma)
  {
    chroma = new kelVis::ChromaKeyColorFilter;
    layer->addColorFilter(chroma);
  }
  chroma->setDistance(static_cast<float>(percent / 100.0));
}

// Skips the write when the layer already has this altitude, so the layer is not told of a change
// that is none.
void ImageLayerSettings::setAltitude_(double metres)
{
  osgEarth::ImageLayer* layer = image_();
  if (layer && layer->getAltitude().as(osgEarth::Units::METERS) != metres)
    layer->setAltitude(osgEarth::Distance(metres, osgEarth::Units::METERS));
}

// The layer stores a float while the box gives a double; a number with no exact float form
// therefore compares as different and is written again.
void ImageLayerSettings::setMinVisRange_(double metres)
{
  osgEarth::ImageLayer* layer = image_();
  if (layer && layer->getMinVisibleRange() != metres)
    layer->setMinVisibleRange(static_cast<float>(metres));
}

void ImageLayerSettings::setMaxVisRange_(double metres)
{
  osgEarth::ImageLayer* layer = image_();
  if (layer && layer->getMaxVisibleRange() != metres)
    layer->setMaxVisibleRange(static_cast<float>(metres));
}

// Switching off only disables the filter, so its thresholds are still there when it is switched on
// again. The null check comes first so that the controls do not change without a layer.
void ImageLayerSettings::setAlphaColorFilter_(bool enabled)
{
  if (!image_())
    return;
  ui_->opacitySliderSpin->setEnabled(!enabled);
  ui_->alphaColorFilterClearSliderSpin->setEnabled(enabled);
  ui_->alphaColorFilterOpaqueSliderSpin->setEnabled(enabled);
  if (kelVis::AlphaColorFilter* filter = getOrCreateAlphaColorFilter_())
    filter->setEnabled(enabled);
}

// Clear must stay strictly below opaque. With opaque at 0.9, an entry of 90 is refused: the box
// turns red and keeps showing 90, while the filter retains its previous clear threshold.
void ImageLayerSettings::setAlphaColorFilterClear_(double percent)
{
  kelVis::AlphaColorFilter* filter = getOrCreateAlphaColorFilter_();
  if (!filter)
    return;
  // Compared as the filter stores them, so that the two thresholds never become equal there.
  osg::Vec2f thresholds = filter->getAlphaOffset();
  const float clear = static_cast<float>(percent / 100.0);
  if (clear < thresholds.y())
  {
    ui_->alphaColorFilterClearSliderSpin->setStyleSheet(validInput);
    thresholds.x() = clear;
    filter->setAlphaOffset(thresholds);
  }
  else
    ui_->alphaColorFilterClearSliderSpin->setStyleSheet(invalidInput);
}

// The same rule from the other side: with clear at 0.1, an opaque entry of 10 is refused and 11 is
// stored as 0.11.
void ImageLayerSettings::setAlphaColorFilterOpaque_(double percent)
{
  kelVis::AlphaColorFilter* filter = getOrCreateAlphaColorFilter_();
  if (!filter)
    return;
  osg::Vec2f thresholds = filter->getAlphaOffset();
  const float opaque = static_cast<float>(percent / 100.0);
  if (opaque > thresholds.x())
  {
    ui_->alphaColorFilterOpaqueSliderSpin->setStyleSheet(validInput);
    thresholds.y() = opaque;
    filter->setAlphaOffset(thresholds);
  }
  else
    ui_->alphaColorFilterOpaqueSliderSpin->setStyleSheet(invalidInput);
}

} }
