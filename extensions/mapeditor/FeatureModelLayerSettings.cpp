#include "extensions/mapeditor/FeatureModelLayerSettings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/LineSymbol>
#include <osgEarth/Style>
#include "kelVis/GOG/Utils.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/QtConversion.h"
#include "utils/qt/SliderSpinBox.h"

namespace Orvane { namespace MapEditor {

FeatureModelLayerSettings::FeatureModelLayerSettings(QWidget* parent)
  : VisibleLayerSettings(parent, QStringLiteral("FeatureModelLayerSettings"),
      tr("Toggle the visibility of the selected model layer."),
      tr("Set the name of the selected model layer.<p>Used to identify the layer in the Map Editor layer list."),
      tr("The filename or URL of the model layer.")),
    opacitySliderSpin_(new UTILS::SliderSpinBox(this)),
    lineColorWidget_(new kelQt::ColorWidget(this)),
    lineWidthSpinBox_(new QDoubleSpinBox(this)),
    lineStyleComboBox_(new QComboBox(this))
{
  opacitySliderSpin_->setObjectName(QStringLiteral("opacitySliderSpin"));
  opacitySliderSpin_->setRange(0.0, 100.0);
  opacitySliderSpin_->setDecimals(0);
  opacitySliderSpin_->setValue(100.0);
  opacitySliderSpin_->setSuffix(QStringLiteral(" %"));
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
  form_->addRow(tr("Opacity:"), opacitySliderSpin_);
  form_->addRow(tr("Line Color:"), lineColorWidget_);
  form_->addRow(tr("Width:"), lineWidthSpinBox_);
  form_->addRow(tr("Style:"), lineStyleComboBox_);

  opacitySliderSpin_->setToolTip(kelQt::formatTooltip(tr("Opacity"), tr("Set the opacity of the selected model layer.<p>A value of 100 is opaque, a value of 0 is transparent.")));
  lineColorWidget_->setToolTip(kelQt::formatTooltip(tr("Line Color"), tr("Set the color of the lines used to draw the shape.")));
  lineWidthSpinBox_->setToolTip(kelQt::formatTooltip(tr("Line Width"), tr("Set the width of the lines used to draw the shape.")));
  lineStyleComboBox_->setToolTip(kelQt::formatTooltip(tr("Line Style"), tr("Set the line style used for drawing.")));

  connect(opacitySliderSpin_, SIGNAL(valueChanged(double)), this, SLOT(setOpacity_(double)));
  connect(lineColorWidget_, SIGNAL(colorChanged(QColor)), this, SLOT(setLineColor_(QColor)));
  connect(lineWidthSpinBox_, SIGNAL(valueChanged(double)), this, SLOT(setLineWidth_(double)));
  connect(lineStyleComboBox_, SIGNAL(currentIndexChanged(int)), this, SLOT(setLineStyle_(int)));
}

FeatureModelLayerSettings::~FeatureModelLayerSettings() = default;

osgEarth::FeatureModelLayer* FeatureModelLayerSettings::feature_() const
{
  return static_cast<osgEarth::FeatureModelLayer*>(shown_());
}

osgEarth::LineSymbol* FeatureModelLayerSettings::line_() const
{
  osgEarth::FeatureModelLayer* layer = feature_();
  osgEarth::Style* style = layer ? layer->getStyleSheet()->getStyle(std::string(), true) : nullptr;
  return style ? style->getOrCreateLineSymbol() : nullptr;
}

void FeatureModelLayerSettings::setLayer(osgEarth::FeatureModelLayer* layer)
{
  showLayer_(layer);
  if (!layer)
    return;
  updateOpacity(layer);
  if (const osgEarth::LineSymbol* line = line_())
  {
    lineColorWidget_->setColor(kelQt::getQtColorFromOsg(line->strokeColor()));
    const QSignalBlocker width(lineWidthSpinBox_);
    const QSignalBlocker style(lineStyleComboBox_);
    lineWidthSpinBox_->setValue(line->strokeWidth());
    lineStyleComboBox_->setCurrentIndex(kelVis::GOG::Utils::getLineStyleFromStipple(line->strokeStipplePattern()));
  }
}

void FeatureModelLayerSettings::updateVisible(osgEarth::FeatureModelLayer* layer)
{
  showVisible_(layer);
}

void FeatureModelLayerSettings::updateOpacity(osgEarth::FeatureModelLayer* layer)
{
  if (osgEarth::FeatureModelLayer* shown = layer && shown_(layer) ? feature_() : nullptr)
  {
    const QSignalBlocker blocker(opacitySliderSpin_);
    opacitySliderSpin_->setValue(static_cast<int>(shown->getOpacity() * 100.0f));
  }
}

void FeatureModelLayerSettings::setOpacity_(double percent)
{
  osgEarth::FeatureModelLayer* layer = feature_();
  const float opacity = static_cast<float>(percent * 0.01);
  if (layer && layer->getOpacity() != opacity)
    layer->setOpacity(opacity);
}

void FeatureModelLayerSettings::setLineColor_(const QColor& color)
{
  if (osgEarth::LineSymbol* line = line_())
  {
    line->setStrokeColor(kelQt::getOsgColorFromQt(color));
    feature_()->dirty();
  }
}

void FeatureModelLayerSettings::setLineWidth_(double pixels)
{
  if (osgEarth::LineSymbol* line = line_())
  {
    line->setStrokeWidth(static_cast<float>(pixels));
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
