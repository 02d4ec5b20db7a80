/*
 * Shows a feature-model layer's options and line stroke, and writes each change straight back to
 * it. setLayer fills the controls, mostly with their signals blocked so that showing a layer is
 * not taken for an edit. The slots fetch the layer through feature_(), or its stroke through
 * line_(), change it and call dirty() to have it drawn again. Line width takes a detour through a
 * single-shot timer, and its value is read from the spin box only when the timer fires.
 */
#include "extensions/mapeditor/FeatureModelLayerSettings.h"

#include <QSignalBlocker>
#include <QTimer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/LineSymbol>
#include <osgEarth/Style>
#include "kelVis/GOG/Utils.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/QtConversion.h"
#include "ui_FeatureModelLayerSettings.h"

namespace Orvane { namespace MapEditor {

namespace {

/// How long the width must rest before the layer is drawn again with it.
constexpr int LINE_WIDTH_DELAY_MS = 1000;

}

FeatureModelLayerSettings::FeatureModelLayerSettings(QWidget* parent)
  : VisibleLayerSettings(parent),
    ui_(std::make_unique<Ui_FeatureModelLayerSettings>()),
    lineWidthTimer_(new QTimer(this))
{
  ui_->setupUi(this);
  // Together with the restart in updateLineWidth_, this gives one timeout per burst of changes.
  lineWidthTimer_->setSingleShot(true);
  lineWidthTimer_->setInterval(LINE_WIDTH_DELAY_MS);
  bindVisibleAndName_(ui_->visibleCheck, ui_->nameEdit, tr("Toggle the visibility of the selected model layer."),
    tr("Set the name of the selected model layer.<p>Used to identify the layer in the Map Editor layer list."));
  bindSource_(ui_->locationEdit, ui_->driverEdit, tr("The filename or URL of the model layer."));
  bindOpacity_(ui_->opacitySliderSpin,
    tr("Set the opacity of the selected model layer.<p>A value of 100 is opaque, a value of 0 is transparent."));
  // The order matters: the combo box index is passed as the line style to the GOG helpers and set
  // from their result, so entries must not be reordered or inserted without matching their
  // numbering.
  const std::pair<QString, QString> styles[] = {{QObject::tr("Solid"), QObject::tr("Lines will be rendered as solid.")},
    {QObject::tr("Dashed"), QObject::tr("Lines will be rendered as dashed.")},
    {QObject::tr("Dotted"), QObject::tr("Lines will be rendered as dotted.")}};
  for (const auto& [name, tip] : styles)
  {
    // The count before the insertion is the index the new item will get, so the items carry 0, 1
    // and 2 as their data.
    const int index = ui_->lineStyleComboBox->count();
    ui_->lineStyleComboBox->addItem(name, index);
    ui_->lineStyleComboBox->setItemData(index, kelQt::formatTooltip(name, tip), Qt::ToolTipRole);
  }

  ui_->lightingCheck->setToolTip(kelQt::formatTooltip(tr("Lighting"), tr("Toggle the use of lighting with the selected model layer.")));
  ui_->backfaceCheck->setToolTip(kelQt::formatTooltip(tr("Backface Culling"), tr("Toggle whether models are culled when viewed from behind for 2D models of from inside for 3D models.")));
  ui_->alphaCheck->setToolTip(kelQt::formatTooltip(tr("Alpha Blending"), tr("Toggle alpha blending for the selected model layer.  If alpha blending is disabled, this will override the layer's opacity setting.")));
  ui_->cachePolicy->setToolTip(kelQt::formatTooltip(tr("Policy"), tr("The cache policy for the layer being loaded.<p>Enabling caching will improve performance when revisiting an area.")));
  ui_->cacheMaxAge->setToolTip(kelQt::formatTooltip(tr("Age"), tr("The maximum age to keep a data entry in cache.<p>Entries older than the specified age are marked as expired and will be reread from the data source.")));
  ui_->lineColorWidget->setToolTip(kelQt::formatTooltip(tr("Line Color"), tr("Set the color of the lines used to draw the shape.")));
  ui_->lineWidthSpinBox->setToolTip(kelQt::formatTooltip(tr("Line Width"), tr("Set the width of the lines used to draw the shape.")));
  ui_->lineStyleComboBox->setToolTip(kelQt::formatTooltip(tr("Line Style"), tr("Set the line style used for drawing.")));

  connect(ui_->lightingCheck, &QCheckBox::toggled, this, &FeatureModelLayerSettings::setLighting_);
  connect(ui_->backfaceCheck, &QCheckBox::toggled, this, &FeatureModelLayerSettings::setBackfaceCulling_);
  connect(ui_->alphaCheck, &QCheckBox::toggled, this, &FeatureModelLayerSettings::setAlphaBlending_);
  connect(ui_->lineColorWidget, &kelQt::ColorWidget::colorChanged, this, &FeatureModelLayerSettings::setLineColor_);
  connect(ui_->lineWidthSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged),
    this, &FeatureModelLayerSettings::updateLineWidth_);
  // Connected after the combo box is filled, since adding the first item changes the current index
  // and would otherwise already call the slot.
  connect(ui_->lineStyleComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &FeatureModelLayerSettings::setLineStyle_);
  connect(lineWidthTimer_, &QTimer::timeout, this, &FeatureModelLayerSettings::setLineWidth_);
}

// Defined here, where Ui_FeatureModelLayerSettings is complete, so that the unique_ptr can delete
// it. The timer needs no deletion, being a child of this widget.
FeatureModelLayerSettings::~FeatureModelLayerSettings() = default;

osgEarth::FeatureModelLayer* FeatureModelLayerSettings::feature_() const
{
  // Valid because setLayer hands only feature-model layers to showLayer_. Without a shown layer
  // the result is null.
  return static_cast<osgEarth::FeatureModelLayer*>(shown_());
}

osgEarth::LineSymbol* FeatureModelLayerSettings::line_() const
{
  // Each step passes null on, so callers test only the final pointer. A non-null result also
  // proves that feature_() is non-null, which is why the stroke setters call feature_()->dirty()
  // without a test of their own.
  osgEarth::FeatureModelLayer* layer = feature_();
  osgEarth::StyleSheet* sheet = layer ? layer->getStyleSheet() : nullptr;
  osgEarth::Style* style = sheet ? sheet->getStyle(std::string(), true) : nullptr;
  return style ? style->getOrCreateLineSymbol() : nullptr;
}

void FeatureModelLayerSettings::setLayer(osgEarth::FeatureModelLayer* layer)
{
  // Comes before the rest because line_(), used further down, works on the shown layer and not on
  // the parameter.
  showLayer_(layer);
  if (!layer)
    return;
  {
    // Without the blockers, setChecked would emit toggled, and the slots would store the value as
    // an explicit option and redraw the layer merely because it was shown.
    const QSignalBlocker lighting(ui_->lightingCheck);
    const QSignalBlocker backface(ui_->backfaceCheck);
    const QSignalBlocker alpha(ui_->alphaCheck);
    const osgEarth::FeatureModelLayer::Options& options = static_cast<const osgEarth::FeatureModelLayer*>(layer)->options();
    // An option never set counts as on: unset gives a checked box, and only an explicit false
    // clears it. The two boxes below follow the same rule.
    ui_->lightingCheck->setChecked(!options.lighting.isSet() || options.lighting.get());
    ui_->backfaceCheck->setChecked(!options.backfaceCulling.isSet() || options.backfaceCulling.get());
    ui_->alphaCheck->setChecked(!options.alphaBlending.isSet() || options.alphaBlending.get());
  }
  updateOpacity(layer);
  const osgEarth::FeatureSource* source = layer->getFeatureSource();
  // A layer without a feature source shows an empty location.
  showSource_(source ? source->options().getConfig().value("url") : std::string());
  showCache_(*layer);
  if (const osgEarth::LineSymbol* line = line_())
  {
    ui_->lineColorWidget->setColor(kelQt::getQtColorFromOsg(line->strokeColor()));
    // Blocked for the same reason as the check boxes: setting the width would start the timer, and
    // setting the style would write the stipple back and redraw.
    const QSignalBlocker width(ui_->lineWidthSpinBox);
    const QSignalBlocker style(ui_->lineStyleComboBox);
    ui_->lineWidthSpinBox->setValue(line->strokeWidth());
    ui_->lineStyleComboBox->setCurrentIndex(kelVis::GOG::Utils::getLineStyleFromStipple(line->strokeStipplePattern()));
  }
}

void FeatureModelLayerSettings::showCache_(const osgEarth::FeatureModelLayer& layer)
{
  const osgEarth::CachePolicy& policy = layer.options().cachePolicy.get();
  ui_->cachePolicy->setText(QString::fromStdString(policy.usageString()));
  // An age is shown only when caching is in use and a maximum was set; 3600 appears as "3600 s".
  if (policy.usage() == osgEarth::CachePolicy::USAGE_NO_CACHE || !policy.maxAge().isSet())
    ui_->cacheMaxAge->clear();
  else
    ui_->cacheMaxAge->setText(tr("%1 s").arg(static_cast<qlonglong>(policy.maxAge().get()), 0, 10));
}

void FeatureModelLayerSettings::updateVisible(osgEarth::FeatureModelLayer* layer)
{
  showVisible_(layer);
}

void FeatureModelLayerSettings::updateOpacity(osgEarth::FeatureModelLayer* layer)
{
  showOpacity_(layer);
}

void FeatureModelLayerSettings::setLighting_(bool on)
{
  if (osgEarth::FeatureModelLayer* layer = feature_())
  {
    // Assigning makes the option explicitly set, so from then on setLayer shows this value instead
    // of the default.
    layer->options().lighting = on;
    layer->dirty();
  }
}

void FeatureModelLayerSettings::setBackfaceCulling_(bool on)
{
  if (osgEarth::FeatureModelLayer* layer = feature_())
  {
    layer->options().backfaceCulling = on;
    layer->dirty();
  }
}

void FeatureModelLayerSettings::setAlphaBlending_(bool on)
{
  if (osgEarth::FeatureModelLayer* layer = feature_())
  {
    layer->options().alphaBlending = on;
    layer->dirty();
  }
}

void FeatureModelLayerSettings::setLineColor_(const QColor& color)
{
  if (osgEarth::LineSymbol* line = line_())
  {
    line->setStrokeColor(kelQt::getOsgColorFromQt(color));
    feature_()->dirty();
  }
}

void FeatureModelLayerSettings::updateLineWidth_()
{
  // Starting a running timer begins its wait anew. If typing "12" changes the value at 0 ms and
  // again at 300 ms, the timeout comes at 1300 ms and applies 12 alone.
  if (feature_())
    lineWidthTimer_->start();
}

void FeatureModelLayerSettings::setLineWidth_()
{
  osgEarth::LineSymbol* line = line_();
  // The layer is looked up again because it may have changed or gone during the wait. An equal
  // width is skipped, which saves a redraw when the user has returned to the old value.
  if (line && static_cast<double>(line->strokeWidth()) != ui_->lineWidthSpinBox->value())
  {
    line->setStrokeWidth(static_cast<float>(ui_->lineWidthSpinBox->value()));
    feature_()->dirty();
  }
}

void FeatureModelLayerSettings::setLineStyle_(int style)
{
  if (osgEarth::LineSymbol* line = line_())
  {
    // The style arrives as the combo box index and is stored as a stipple pattern; setLayer makes
    // the reverse conversion.
    line->setStrokeStipplePattern(kelVis::GOG::Utils::getStippleFromLineStyle(style));
    feature_()->dirty();
  }
}

} }
