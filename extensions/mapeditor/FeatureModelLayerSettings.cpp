#include "extensions/mapeditor/FeatureModelLayerSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/LineSymbol>
#include <osgEarth/Style>
#include "kelVis/GOG/Utils.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/QtConversion.h"

namespace Orvane { namespace MapEditor {

namespace {

/// How long the width must rest before the layer is drawn again with it.
constexpr int LINE_WIDTH_DELAY_MS = 1000;

QCheckBox* checkBox(const QString& text, const char* name, QWidget* parent)
{
  auto* check = new QCheckBox(text, parent);
  check->setObjectName(QLatin1String(name));
  check->setChecked(true);
  return check;
}

QLineEdit* readOnly(const char* name, QWidget* parent)
{
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setReadOnly(true);
  return edit;
}

}

FeatureModelLayerSettings::FeatureModelLayerSettings(QWidget* parent)
  : VisibleLayerSettings(parent, QStringLiteral("FeatureModelLayerSettings"),
      tr("Toggle the visibility of the selected model layer."),
      tr("Set the name of the selected model layer.<p>Used to identify the layer in the Map Editor layer list."),
      tr("The filename or URL of the model layer.")),
    lightingCheck_(checkBox(tr("Lighting"), "lightingCheck", this)),
    backfaceCheck_(checkBox(tr("Backface Culling"), "backfaceCheck", this)),
    alphaCheck_(checkBox(tr("Alpha Blending"), "alphaCheck", this)),
    cachePolicy_(readOnly("cachePolicy", this)),
    cacheMaxAge_(readOnly("cacheMaxAge", this)),
    lineColorWidget_(new kelQt::ColorWidget(this)),
    lineWidthSpinBox_(new QDoubleSpinBox(this)),
    lineStyleComboBox_(new QComboBox(this)),
    lineWidthTimer_(new QTimer(this))
{
  lineWidthTimer_->setSingleShot(true);
  lineWidthTimer_->setInterval(LINE_WIDTH_DELAY_MS);
  lineColorWidget_->setObjectName(QStringLiteral("lineColorWidget"));
  lineWidthSpinBox_->setObjectName(QStringLiteral("lineWidthSpinBox"));
  lineWidthSpinBox_->setDecimals(2);
  lineWidthSpinBox_->setRange(0.0, 100.0);
  lineWidthSpinBox_->setValue(1.0);
  lineWidthSpinBox_->setSuffix(QStringLiteral(" px"));
  lineStyleComboBox_->setObjectName(QStringLiteral("lineStyleComboBox"));
  const std::pair<QString, QString> styles[] = {{QObject::tr("Solid"), QObject::tr("Lines will be rendered as solid.")},
    {QObject::tr("Dashed"), QObject::tr("Lines will be rendered as dashed.")},
    {QObject::tr("Dotted"), QObject::tr("Lines will be rendered as dotted.")}};
  for (const auto& [name, tip] : styles)
  {
    const int index = lineStyleComboBox_->count();
    lineStyleComboBox_->addItem(name, index);
    lineStyleComboBox_->setItemData(index, kelQt::formatTooltip(name, tip), Qt::ToolTipRole);
  }
  form_->insertRow(0, lightingCheck_, backfaceCheck_);
  form_->insertRow(1, alphaCheck_);
  addOpacityRow_(tr("Set the opacity of the selected model layer.<p>A value of 100 is opaque, a value of 0 is transparent."));

  auto* cacheGroup = new QGroupBox(tr("Cache"), this);
  cacheGroup->setObjectName(QStringLiteral("cacheGroupBox"));
  auto* cacheForm = new QFormLayout(cacheGroup);
  cacheForm->addRow(tr("Cache Policy:"), cachePolicy_);
  cacheForm->addRow(tr("Max Age:"), cacheMaxAge_);
  addSection_(cacheGroup);
  auto* lineGroup = new QGroupBox(tr("Line"), this);
  lineGroup->setObjectName(QStringLiteral("lineGroupBox"));
  auto* lineForm = new QFormLayout(lineGroup);
  lineForm->addRow(lineColorWidget_);
  lineForm->addRow(tr("Width:"), lineWidthSpinBox_);
  lineForm->addRow(tr("Style:"), lineStyleComboBox_);
  addSection_(lineGroup);

  lightingCheck_->setToolTip(kelQt::formatTooltip(tr("Lighting"), tr("Toggle the use of lighting with the selected model layer.")));
  backfaceCheck_->setToolTip(kelQt::formatTooltip(tr("Backface Culling"), tr("Toggle whether models are culled when viewed from behind for 2D models of from inside for 3D models.")));
  alphaCheck_->setToolTip(kelQt::formatTooltip(tr("Alpha Blending"), tr("Toggle alpha blending for the selected model layer.  If alpha blending is disabled, this will override the layer's opacity setting.")));
  cachePolicy_->setToolTip(kelQt::formatTooltip(tr("Policy"), tr("The cache policy for the layer being loaded.<p>Enabling caching will improve performance when revisiting an area.")));
  cacheMaxAge_->setToolTip(kelQt::formatTooltip(tr("Age"), tr("The maximum age to keep a data entry in cache.<p>Entries older than the specified age are marked as expired and will be reread from the data source.")));
  lineColorWidget_->setToolTip(kelQt::formatTooltip(tr("Line Color"), tr("Set the color of the lines used to draw the shape.")));
  lineWidthSpinBox_->setToolTip(kelQt::formatTooltip(tr("Line Width"), tr("Set the width of the lines used to draw the shape.")));
  lineStyleComboBox_->setToolTip(kelQt::formatTooltip(tr("Line Style"), tr("Set the line style used for drawing.")));

  connect(lightingCheck_, &QCheckBox::toggled, this, &FeatureModelLayerSettings::setLighting_);
  connect(backfaceCheck_, &QCheckBox::toggled, this, &FeatureModelLayerSettings::setBackfaceCulling_);
  connect(alphaCheck_, &QCheckBox::toggled, this, &FeatureModelLayerSettings::setAlphaBlending_);
  connect(lineColorWidget_, &kelQt::ColorWidget::colorChanged, this, &FeatureModelLayerSettings::setLineColor_);
  connect(lineWidthSpinBox_, qOverload<double>(&QDoubleSpinBox::valueChanged),
    this, &FeatureModelLayerSettings::updateLineWidth_);
  connect(lineStyleComboBox_, qOverload<int>(&QComboBox::currentIndexChanged), this, &FeatureModelLayerSettings::setLineStyle_);
  connect(lineWidthTimer_, &QTimer::timeout, this, &FeatureModelLayerSettings::setLineWidth_);
}

FeatureModelLayerSettings::~FeatureModelLayerSettings() = default;

osgEarth::FeatureModelLayer* FeatureModelLayerSettings::feature_() const
{
  return static_cast<osgEarth::FeatureModelLayer*>(shown_());
}

osgEarth::LineSymbol* FeatureModelLayerSettings::line_() const
{
  osgEarth::FeatureModelLayer* layer = feature_();
  osgEarth::StyleSheet* sheet = layer ? layer->getStyleSheet() : nullptr;
  osgEarth::Style* style = sheet ? sheet->getStyle(std::string(), true) : nullptr;
  return style ? style->getOrCreateLineSymbol() : nullptr;
}

void FeatureModelLayerSettings::setLayer(osgEarth::FeatureModelLayer* layer)
{
  showLayer_(layer);
  if (!layer)
    return;
  {
    const QSignalBlocker lighting(lightingCheck_);
    const QSignalBlocker backface(backfaceCheck_);
    const QSignalBlocker alpha(alphaCheck_);
    const osgEarth::FeatureModelLayer::Options& options = static_cast<const osgEarth::FeatureModelLayer*>(layer)->options();
    lightingCheck_->setChecked(!options.lighting.isSet() || options.lighting.get());
    backfaceCheck_->setChecked(!options.backfaceCulling.isSet() || options.backfaceCulling.get());
    alphaCheck_->setChecked(!options.alphaBlending.isSet() || options.alphaBlending.get());
  }
  updateOpacity(layer);
  const osgEarth::FeatureSource* source = layer->getFeatureSource();
  showSource_(source ? source->options().getConfig().value("url") : std::string());
  showCache_(*layer);
  if (const osgEarth::LineSymbol* line = line_())
  {
    lineColorWidget_->setColor(kelQt::getQtColorFromOsg(line->strokeColor()));
    const QSignalBlocker width(lineWidthSpinBox_);
    const QSignalBlocker style(lineStyleComboBox_);
    lineWidthSpinBox_->setValue(line->strokeWidth());
    lineStyleComboBox_->setCurrentIndex(kelVis::GOG::Utils::getLineStyleFromStipple(line->strokeStipplePattern()));
  }
}

void FeatureModelLayerSettings::showCache_(const osgEarth::FeatureModelLayer& layer)
{
  const osgEarth::CachePolicy& policy = layer.options().cachePolicy.get();
  cachePolicy_->setText(QString::fromStdString(policy.usageString()));
  if (policy.usage() == osgEarth::CachePolicy::USAGE_NO_CACHE || !policy.maxAge().isSet())
    cacheMaxAge_->clear();
  else
    cacheMaxAge_->setText(tr("%1 s").arg(static_cast<qlonglong>(policy.maxAge().get()), 0, 10));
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
  if (feature_())
    lineWidthTimer_->start();
}

void FeatureModelLayerSettings::setLineWidth_()
{
  osgEarth::LineSymbol* line = line_();
  if (line && static_cast<double>(line->strokeWidth()) != lineWidthSpinBox_->value())
  {
    line->setStrokeWidth(static_cast<float>(lineWidthSpinBox_->value()));
    feature_()->dirty();
  }
}

void FeatureModelLayerSettings::setLineStyle_(int style)
{
  if (osgEarth::LineSymbol* line = line_())
  {
    line->setStrokeStipplePattern(kelVis::GOG::Utils::getStippleFromLineStyle(style));
    feature_()->dirty();
  }
}

} }
