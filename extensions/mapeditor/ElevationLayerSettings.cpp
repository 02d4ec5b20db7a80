/*
 * Fills the elevation panel from a layer and writes the user's changes back to it. setLayer makes
 * a layer the shown one and then reads its values; the slots later fetch that layer again through
 * elevation_() and do nothing when there is none. Visibility takes effect when toggled, while the
 * minimum valid value and the vertical datum wait for their apply step. Numbers pass through
 * numberLocale_() in both directions, so that the field can read back what it displays.
 */
#include "extensions/mapeditor/ElevationLayerSettings.h"

#include <QApplication>
#include <QDoubleValidator>
#include <osgEarth/ElevationLayer>
#include "core/time/CaughtExceptionReport.h"
#include "extensions/mapeditor/LayerDriverSettings.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/ScopedOverrideCursor.h"
#include "ui_ElevationLayerSettings.h"

namespace Orvane { namespace MapEditor {

namespace {

// Must stay the first entry of the combo box, because index 0 is used wherever no datum is known.
// It must also contain no space, because applyVerticalDatum_ compares it with the first word of
// the entry.
const QString NA_VERTICAL_DATUM = QStringLiteral("N/A");
/// The minimum valid value applied for a field without a number.
constexpr float DEFAULT_MIN_VALID_VALUE = -32000.0f;

}

ElevationLayerSettings::ElevationLayerSettings(QWidget* parent)
  : VisibleLayerSettings(parent),
    ui_(std::make_unique<Ui_ElevationLayerSettings>())
{
  ui_->setupUi(this);
  bindVisibleAndName_(ui_->visibleCheck, ui_->nameEdit, tr("Toggle the visibility of the selected elevation layer."),
    tr("Set the name of the selected elevation layer.<p>Used to identify the layer in the Map Editor layer list."));
  bindSource_(ui_->locationEdit, ui_->driverEdit, tr("The filename or URL of the elevation layer."));
  bindRefresh_(ui_->refreshCheck, ui_->refreshIntervalSpin);
  // The validator gets the same locale as the display and the parsing; otherwise it could refuse a
  // decimal sign that the panel itself has written.
  auto* number = new QDoubleValidator(ui_->minValidValue);
  number->setLocale(numberLocale_());
  ui_->minValidValue->setValidator(number);
  ui_->verticalDatumComboBox->addItems({NA_VERTICAL_DATUM, QStringLiteral("Geodetic (WGS84)"), QStringLiteral("EGM84"),
    QStringLiteral("EGM96 (MSL)"), QStringLiteral("EGM2008")});

  ui_->elevProfileEdit->setToolTip(kelQt::formatTooltip(tr("Elevation Driver Settings"),
    tr("Display various elevation profile values based on driver type.")));
  ui_->minValidValue->setToolTip(kelQt::formatTooltip(tr("Minimum Valid Value"), tr("Set the minimum valid value.<p>Set this to a small value if there is no bathymetry data, to optimize mixing and matching bathymetry. A field without a number applies -32000.<p>Pressing Enter will trigger a map reload.")));
  ui_->applyMinValidValue->setToolTip(kelQt::formatTooltip(tr("Apply Minimum Valid Value"), tr("Apply the minimum valid value changes, triggering a map reload.")));
  ui_->verticalDatumComboBox->setToolTip(kelQt::formatTooltip(tr("Vertical Datum"), tr("Set the vertical datum used for this elevation layer. The apply button triggers a map reload and must be pressed for changes to take place.")));
  ui_->applyVerticalDatum->setToolTip(kelQt::formatTooltip(tr("Apply Vertical Datum"), tr("Apply the new vertical datum, triggering a map reload.")));

  connect(ui_->applyMinValidValue, &QToolButton::clicked, this, &ElevationLayerSettings::applyMinValidValue_);
  // With a validator set, Qt emits returnPressed only for acceptable input, so an empty field
  // reaches the -32000 fallback through the button and not through Enter.
  connect(ui_->minValidValue, &QLineEdit::returnPressed, this, &ElevationLayerSettings::applyMinValidValue_);
  connect(ui_->applyVerticalDatum, &QToolButton::clicked, this, &ElevationLayerSettings::applyVerticalDatum_);
}

// Defined here, where Ui_ElevationLayerSettings is a complete type, as the unique_ptr needs it to
// delete the object.
ElevationLayerSettings::~ElevationLayerSettings() = default;

osgEarth::ElevationLayer* ElevationLayerSettings::elevation_() const
{
  // The cast relies on setLayer passing nothing but elevation layers to showLayer_; a null pointer
  // stays null.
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
    // A layer in error has no source values to show, so the fields are emptied to keep those of
    // the previous layer from lingering. Its refresh settings have already been shown above.
    if (layer->getStatus().isError())
    {
      showSource_(std::string());
      ui_->minValidValue->clear();
      ui_->elevProfileEdit->clear();
      ui_->verticalDatumComboBox->setCurrentIndex(0);
      return;
    }
  }
  catch (...)
  {
    kelCore::reportCaughtException("ElevationLayerSettings::setLayer()");
    return;
  }
  // A separate block, so that the report tells a failure in reading the layer's values from one in
  // the steps before.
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
  // An unset value leaves the field empty instead of showing a default. A set one is written with
  // up to six significant digits and no grouping, so -32000 appears as "-32000".
  ui_->minValidValue->setText(
    options.minValidValue.isSet() ? numberLocale_().toString(options.minValidValue.get(), 'g', 6) : QString());
  ui_->elevProfileEdit->setHtml(getDriverSettings(&layer));
  // The first entry that holds the datum's text, in any case; an empty or unknown datum is "N/A".
  const int entry = ui_->verticalDatumComboBox->findText(QString::fromStdString(options.verticalDatum.get()), Qt::MatchContains);
  // Both "not found" (-1) and entry 0 end at "N/A". A datum of "egm96" is found in "EGM96 (MSL)"
  // and selects entry 3.
  ui_->verticalDatumComboBox->setCurrentIndex(entry > 0 ? entry : 0);
}

void ElevationLayerSettings::updateVisible(osgEarth::ElevationLayer* layer)
{
  showVisible_(layer);
}

void ElevationLayerSettings::applyVisible_(osgEarth::VisibleLayer&, bool visible)
{
  const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
  // Lets the wait cursor appear before the change. The layer parameter is left unnamed because its
  // reference may no longer be valid after this call.
  QApplication::processEvents();
  // The layer may have gone while the events ran.
  osgEarth::ElevationLayer* layer = elevation_();
  if (layer && layer->getVisible() != visible)
    layer->setVisible(visible);
}

QLocale ElevationLayerSettings::numberLocale_() const
{
  QLocale locale = ui_->minValidValue->locale();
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
  const float value = numberLocale_().toFloat(ui_->minValidValue->text(), &parsed);
  // Text that does not parse, such as an empty field or a lone "-", applies the fallback.
  layer->setMinValidValue(parsed ? value : DEFAULT_MIN_VALID_VALUE);
}

void ElevationLayerSettings::applyVerticalDatum_()
{
  osgEarth::ElevationLayer* layer = elevation_();
  if (!layer)
    return;
  // The first word of an entry is the datum's name and the rest is only for the reader: "EGM96
  // (MSL)" gives "EGM96". With no entry selected, value(0) yields an empty string, which clears
  // the datum like "N/A".
  const QString first = ui_->verticalDatumComboBox->currentText().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
  layer->setVerticalDatum(first == NA_VERTICAL_DATUM ? std::string() : first.toStdString());
}

} }
