#include "extensions/mapeditor/ElevationLayerSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <osgEarth/ElevationLayer>
#include "core/time/CaughtExceptionReport.h"
#include "extensions/mapeditor/LayerDriverSettings.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/ScopedOverrideCursor.h"

namespace Orvane { namespace MapEditor {

namespace {

const QString NA_VERTICAL_DATUM = QStringLiteral("N/A");
/// The minimum valid value applied for a field without a number.
constexpr float DEFAULT_MIN_VALID_VALUE = -32000.0f;

/// An "Apply" button of the given name.
QToolButton* applyButton(const char* name, QWidget* parent)
{
  auto* apply = new QToolButton(parent);
  apply->setObjectName(QLatin1String(name));
  apply->setText(ElevationLayerSettings::tr("Apply"));
  return apply;
}

/// A field with its button beside it.
QHBoxLayout* withApply(QWidget* field, QToolButton* apply)
{
  auto* row = new QHBoxLayout;
  row->addWidget(field);
  row->addWidget(apply);
  return row;
}

}

ElevationLayerSettings::ElevationLayerSettings(QWidget* parent)
  : VisibleLayerSettings(parent, QStringLiteral("ElevationLayerSettings"),
      tr("Toggle the visibility of the selected elevation layer."),
      tr("Set the name of the selected elevation layer.<p>Used to identify the layer in the Map Editor layer list."),
      tr("The filename or URL of the elevation layer."))
{
  // Each field is made just before its button, so that the Tab key goes from a field to its button.
  minValidValue_ = new QLineEdit(this);
  minValidValue_->setObjectName(QStringLiteral("minValidValue"));
  auto* number = new QDoubleValidator(minValidValue_);
  number->setLocale(numberLocale_());
  minValidValue_->setValidator(number);
  QToolButton* applyMinValidValue = applyButton("applyMinValidValue", this);
  verticalDatumComboBox_ = new QComboBox(this);
  verticalDatumComboBox_->setObjectName(QStringLiteral("verticalDatumComboBox"));
  verticalDatumComboBox_->addItems({NA_VERTICAL_DATUM, QStringLiteral("Geodetic (WGS84)"), QStringLiteral("EGM84"),
    QStringLiteral("EGM96 (MSL)"), QStringLiteral("EGM2008")});
  QToolButton* applyVerticalDatum = applyButton("applyVerticalDatum", this);
  form_->addRow(tr("Min. Valid:"), withApply(minValidValue_, applyMinValidValue));
  form_->addRow(tr("Vertical Datum:"), withApply(verticalDatumComboBox_, applyVerticalDatum));
  addRefreshRow_();
  elevProfileEdit_ = addDriverSettings_("elevProfileEdit", tr("Elevation Driver Settings"),
    tr("Display various elevation profile values based on driver type."));
  elevProfileEdit_->parentWidget()->setToolTip(tr("Driver specific settings for selected layer"));

  minValidValue_->setToolTip(kelQt::formatTooltip(tr("Minimum Valid Value"), tr("Set the minimum valid value.<p>Set this to a small value if there is no bathymetry data, to optimize mixing and matching bathymetry. A field without a number applies -32000.<p>Pressing Enter will trigger a map reload.")));
  applyMinValidValue->setToolTip(kelQt::formatTooltip(tr("Apply Minimum Valid Value"), tr("Apply the minimum valid value changes, triggering a map reload.")));
  verticalDatumComboBox_->setToolTip(kelQt::formatTooltip(tr("Vertical Datum"), tr("Set the vertical datum used for this elevation layer. The apply button triggers a map reload and must be pressed for changes to take place.")));
  applyVerticalDatum->setToolTip(kelQt::formatTooltip(tr("Apply Vertical Datum"), tr("Apply the new vertical datum, triggering a map reload.")));

  connect(applyMinValidValue, &QToolButton::clicked, this, &ElevationLayerSettings::applyMinValidValue_);
  connect(minValidValue_, &QLineEdit::returnPressed, this, &ElevationLayerSettings::applyMinValidValue_);
  connect(applyVerticalDatum, &QToolButton::clicked, this, &ElevationLayerSettings::applyVerticalDatum_);
}

ElevationLayerSettings::~ElevationLayerSettings() = default;

osgEarth::ElevationLayer* ElevationLayerSettings::elevation_() const
{
  return static_cast<osgEarth::ElevationLayer*>(shown_());
}

void ElevationLayerSettings::setLayer(osgEarth::ElevationLayer* layer)
{
  try
  {
    showLayer_(layer);
    if (!layer)
      return;
    showRefresh_(*layer);
    if (layer->getStatus().isError())
    {
      showSource_(std::string());
      minValidValue_->clear();
      elevProfileEdit_->clear();
      verticalDatumComboBox_->setCurrentIndex(0);
      return;
    }
  }
  catch (...)
  {
    kelCore::reportCaughtException("ElevationLayerSettings::setLayer()");
    return;
  }
  try
  {
    showLayerValues_(*layer);
  }
  catch (...)
  {
    kelCore::reportCaughtException("ElevationLayerSettings::setLayer(): Pulling from Layer");
  }
}

void ElevationLayerSettings::showLayerValues_(const osgEarth::ElevationLayer& layer)
{
  const auto& options = layer.options();
  showSource_(getFileOrUrlString(options));
  minValidValue_->setText(
    options.minValidValue.isSet() ? numberLocale_().toString(options.minValidValue.get(), 'g', 6) : QString());
  elevProfileEdit_->setHtml(getDriverSettings(&layer));
  // The first entry that holds the datum's text, in any case; an empty or unknown datum is "N/A".
  const int entry = verticalDatumComboBox_->findText(QString::fromStdString(options.verticalDatum.get()), Qt::MatchContains);
  verticalDatumComboBox_->setCurrentIndex(entry > 0 ? entry : 0);
}

void ElevationLayerSettings::updateVisible(osgEarth::ElevationLayer* layer)
{
  showVisible_(layer);
}

void ElevationLayerSettings::applyVisible_(osgEarth::VisibleLayer&, bool visible)
{
  const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
  QApplication::processEvents();
  // The layer may have gone while the events ran.
  osgEarth::ElevationLayer* layer = elevation_();
  if (layer && layer->getVisible() != visible)
    layer->setVisible(visible);
}

QLocale ElevationLayerSettings::numberLocale_() const
{
  QLocale locale = minValidValue_->locale();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

void ElevationLayerSettings::applyMinValidValue_()
{
  osgEarth::ElevationLayer* layer = elevation_();
  if (!layer)
    return;
  const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
  bool parsed = false;
  const float value = numberLocale_().toFloat(minValidValue_->text(), &parsed);
  layer->setMinValidValue(parsed ? value : DEFAULT_MIN_VALID_VALUE);
}

void ElevationLayerSettings::applyVerticalDatum_()
{
  osgEarth::ElevationLayer* layer = elevation_();
  if (!layer)
    return;
  const QString first = verticalDatumComboBox_->currentText().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
  layer->setVerticalDatum(first == NA_VERTICAL_DATUM ? std::string() : first.toStdString());
}

} }
