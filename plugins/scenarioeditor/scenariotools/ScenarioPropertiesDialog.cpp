/*
 * Builds a modal-style form for a scenario's properties and hands the entered values back through
 * getters; it writes nothing to DOVeri itself, so the caller applies the result after the dialog
 * is accepted. The constructor creates the widgets, lays them out and fills them, either from the
 * initialized scenario or with defaults. Each numeric property goes through a Field: makeField_()
 * sets up its spin box and unit factors, load_() puts a value in, and value_() reads it back. A
 * Field remembers both the stored value and what the box showed, so a number the user leaves alone
 * comes back without rounding or unit-conversion loss.
 */
#include "plugins/scenarioeditor/scenariotools/ScenarioPropertiesDialog.h"

#include <algorithm>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTypes.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/QtUtils.h"

namespace QtSep
{

namespace
{

// In the packed form that convertFromRGBA() takes; used only when no scenario is initialized.
constexpr uint32_t DEFAULT_CLASSIFICATION_COLOR = 0x00FF00FF;

}

// Must run before load_() or value_() touches the field, because both dereference its box. The
// limits are in display units: degrees for an angle, otherwise the unit of the stored value.
void ScenarioPropertiesDialog::makeField_(Field& field, const char* name, const QString& suffix, double minimum,
  double maximum, bool angle)
{
  field.box = new QDoubleSpinBox(this);
  field.box->setObjectName(name);
  field.box->setDecimals(2);
  field.box->setRange(minimum, maximum);
  field.box->setSuffix(suffix);
  field.box->setAlignment(Qt::AlignRight);
  // The scale turns a stored value into the displayed one and the inverse turns it back, so the
  // two must stay reciprocal. An angle stored as 0.5 radians is shown as 28.65 degrees.
  field.scale = angle ? kelCore::RAD2DEG : 1.0;
  field.inverse = angle ? kelCore::DEG2RAD : 1.0;
}

// Shows a stored value and records the pair that value_() compares against later. Call it for
// every field, since value_() depends on both the stored and shown members.
void ScenarioPropertiesDialog::load_(Field& field, double stored)
{
  field.stored = stored;
  // An invalid value is not displayed: the new box stays at 0.00 while the field keeps the marker,
  // so value_() returns the marker until the user enters another number.
  if (stored != DOVeri::PI_INVALID_DOUBLE)
  {
    const double shown = stored * field.scale;
    // A spin box clamps to its range, so the range is widened first when the stored value lies
    // outside it. A wind direction of -0.1 radians, about -5.73 degrees, lowers the minimum from 0
    // to -5.73 instead of being shown as 0.
    field.box->setRange(std::min(field.box->minimum(), shown), std::max(field.box->maximum(), shown));
    field.box->setValue(shown);
  }
  // Read back from the box rather than taken from the converted value, because the box rounds to
  // two decimals. With the unrounded number here, an untouched field would look edited.
  field.shown = field.box->value();
}

// Returns the original value unless the displayed number changed. With 0.5 radians stored and
// 28.65 shown, an untouched box gives exactly 0.5, whereas converting 28.65 back would give about
// 0.50004. Typing the shown number again also counts as unchanged. The exact comparison works
// because both sides come from the same box.
double ScenarioPropertiesDialog::value_(const Field& field)
{
  return field.box->value() == field.shown ? field.stored : field.box->value() * field.inverse;
}

ScenarioPropertiesDialog::ScenarioPropertiesDialog(bool newScenario, QWidget* parent)
  : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
  setObjectName("ScenarioPropertiesDialog");
  resize(211, 463);
  setWindowTitle(newScenario ? tr("New Scenario") : tr("Edit Scenario"));
  referenceYearSpinBox_ = new QSpinBox(this);
  referenceYearSpinBox_->setObjectName("referenceYearSpinBox");
  // Unlike the Field boxes, this range is not widened on loading, so a year outside it is clamped
  // to the nearest limit.
  referenceYearSpinBox_->setRange(1970, 2038);
  referenceYearSpinBox_->setAlignment(Qt::AlignRight);
  referenceYearSpinBox_->setLayoutDirection(Qt::LeftToRight);
  makeField_(latitude_, "originLatSpin", " deg", -90.0, 90.0, true);
  makeField_(longitude_, "originLonSpin", " deg", -180.0, 180.0, true);
  makeField_(altitude_, "originAltSpin", " m", 0.0, 100000000.0, false);
  makeField_(xOffset_, "xOffsetSpinBox", " m", -1000000.0, 1000000.0, false);
  makeField_(yOffset_, "yOffsetSpinBox", " m", -1000000.0, 1000000.0, false);
  makeField_(angleOffset_, "angleOffsetSpinBox", " deg", -180.0, 180.0, true);
  makeField_(windSpeed_, "windSpeedSpinBox", " m/s", 0.0, 99.99, false);
  makeField_(windDirection_, "windDirectionSpinBox", " deg", 0.0, 359.99, true);
  sourceLineEdit_ = new QLineEdit(this);
  sourceLineEdit_->setObjectName("sourceLineEdit");
  descriptionLineEdit_ = new QLineEdit(this);
  descriptionLineEdit_->setObjectName("descriptionLineEdit");
  classificationLineEdit_ = new QLineEdit(this);
  classificationLineEdit_->setObjectName("classificationLineEdit");
  classificationColorWidget_ = new kelQt::ColorWidget(this);
  classificationColorWidget_->setObjectName("classificationColorWidget");
  classificationColorWidget_->setIncludeText(false);

  auto* layout = new QVBoxLayout(this);
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(new QLabel(tr("Reference Year:"), this));
  yearRow->addWidget(referenceYearSpinBox_);
  layout->addLayout(yearRow);
  // Makes a titled box with one label and widget per row, in list order. Adding a widget to the
  // grid moves it from the dialog to the group box as its parent. The rows hold plain pointers, so
  // the widgets must already exist.
  const auto group = [&](const QString& title, const std::vector<std::pair<QString, QWidget*>>& rows) {
    auto* box = new QGroupBox(title, this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const auto& [text, widget] : rows)
    {
      grid->addWidget(new QLabel(text, box), row, 0);
      grid->addWidget(widget, row++, 1);
    }
    return box;
  };
  layout->addWidget(group(tr("Scenario Origin"),
    {{tr("Latitude:"), latitude_.box}, {tr("Longitude:"), longitude_.box}, {tr("Altitude:"), altitude_.box}}));
  layout->addWidget(group(tr("Tangent Plane"),
    {{tr("X Offset:"), xOffset_.box}, {tr("Y Offset:"), yOffset_.box}, {tr("Angle Offset:"), angleOffset_.box}}));
  auto* grid = new QGridLayout;
  int row = 0;
  for (const auto& [text, widget] : std::vector<std::pair<QString, QWidget*>>{{tr("Source:"), sourceLineEdit_},
         {tr("Description:"), descriptionLineEdit_}, {tr("Classification:"), classificationLineEdit_},
         {tr("Classification Color:"), classificationColorWidget_}, {tr("Wind Speed"), windSpeed_.box},
         {tr("Wind Direction:"), windDirection_.box}})
  {
    grid->addWidget(new QLabel(text, this), row, 0);
    grid->addWidget(widget, row++, 1);
  }
  layout->addLayout(grid);
  layout->addStretch();
  auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttonBox->setObjectName("buttonBox");
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttonBox);

  // The year and the source can be edited only for a new scenario. This follows the constructor
  // argument, while the values filled in below depend on whether DOVeri has an initialized
  // scenario.
  referenceYearSpinBox_->setEnabled(newScenario);
  sourceLineEdit_->setEnabled(newScenario);
  if (DOVeri::isScenarioInitialized())
  {
    referenceYearSpinBox_->setValue(DOVeri::getReferenceYear());
    load_(latitude_, DOVeri::getLatitudeOrigin());
    load_(longitude_, DOVeri::getLongitudeOrigin());
    load_(altitude_, DOVeri::getAltitudeOrigin());
    load_(xOffset_, DOVeri::getTangentPlaneOffsetX());
    load_(yOffset_, DOVeri::getTangentPlaneOffsetY());
    load_(angleOffset_, DOVeri::getTangentPlaneAngle());
    // DOVeri text is decoded as UTF-8, so a caller storing the edited text needs to encode it the
    // same way.
    descriptionLineEdit_->setText(QString::fromUtf8(DOVeri::getDescription().c_str()));
    classificationLineEdit_->setText(QString::fromUtf8(DOVeri::getClassification().c_str()));
    classificationColorWidget_->setColor(UTILS::QtUtils::convertFromRGBA(DOVeri::getClassificationColor()));
    load_(windSpeed_, DOVeri::getWindSpeed());
    load_(windDirection_, DOVeri::getWindDirection());
  }
  else
  {
    referenceYearSpinBox_->setValue(kelCore::currentYear());
    sourceLineEdit_->setText(tr("Scenario Editor Plug-in"));
    descriptionLineEdit_->setText(tr("Manually entered scenario data"));
    classificationLineEdit_->setText(tr("UNCLASSIFIED"));
    classificationColorWidget_->setColor(UTILS::QtUtils::convertFromRGBA(DEFAULT_CLASSIFICATION_COLOR));
    // Going through load_() sets the stored and shown values as well as the box, so an untouched
    // field returns exactly 0.0.
    for (Field* field : {&latitude_, &longitude_, &altitude_, &xOffset_, &yOffset_, &angleOffset_, &windSpeed_,
           &windDirection_})
      load_(*field, 0.0);
  }

  const auto tip = [](QWidget* widget, const QString& title, const QString& text) {
    widget->setToolTip(kelQt::formatTooltip(title, text));
  };
  tip(referenceYearSpinBox_, tr("Scenario Reference Year"),
    tr("The year to which time is referenced. All time values are assumed to be seconds since the beginning of a "
       "year.  Use the Time Editor to change the reference year for an existing scenario."));
  tip(latitude_.box, tr("Latitude"),
    tr("Reference latitude (in degrees) of flat Earth or tangent plane coordinate system for the scenario."));
  tip(longitude_.box, tr("Longitude"),
    tr("Reference longitude (in degrees) of flat Earth or tangent plane coordinate system for the scenario."));
  tip(altitude_.box, tr("Altitude"),
    tr("Reference altitude (in meters) of flat Earth or tangent plane coordinate system for the scenario.  Only "
       "used for flat Earth or tangent plane systems."));
  tip(xOffset_.box, tr("X Offset"),
    tr("X translation position (in meters) offset from the Generic Tangent Plane (GTP) coordinate system."));
  tip(yOffset_.box, tr("Y Offset"),
    tr("Y translation position (in meters) offset from the Generic Tangent Plane (GTP) coordinate system."));
  tip(angleOffset_.box, tr("Angle Offset"), tr("Rotation angle (in degrees) applied to the x-y plane."));
  tip(sourceLineEdit_, tr("Data Source"),
    tr("The data source for a new scenario.  The text cannot be changed after the scenario is created."));
  tip(descriptionLineEdit_, tr("Description"), tr("Text description of the scenario."));
  tip(classificationLineEdit_, tr("Classification"), tr("Classification label of the data in the scenario."));
  tip(classificationColorWidget_, tr("Classification Color"), tr("Color of the classification label."));
  tip(windSpeed_.box, tr("Wind Speed"), tr("Speed of the wind (in meters/sec)."));
  tip(windDirection_.box, tr("Wind Direction"),
    tr("Direction (in degrees) from which the wind is blowing, referenced to True North."));
}

int ScenarioPropertiesDialog::referenceYear() const
{
  return referenceYearSpinBox_->value();
}

// Latitude and longitude are returned in radians and altitude in meters, although the boxes show
// degrees for the angles.
void ScenarioPropertiesDialog::referenceOrigin(double& latitude, double& longitude, double& altitude) const
{
  latitude = value_(latitude_);
  longitude = value_(longitude_);
  altitude = value_(altitude_);
}

// The offsets are in meters and the angle is in radians.
void ScenarioPropertiesDialog::tangentPlaneOffsets(double& x, double& y, double& angle) const
{
  x = value_(xOffset_);
  y = value_(yOffset_);
  angle = value_(angleOffset_);
}

QString ScenarioPropertiesDialog::source() const
{
  return sourceLineEdit_->text();
}

QString ScenarioPropertiesDialog::description() const
{
  return descriptionLineEdit_->text();
}

QString ScenarioPropertiesDialog::classification() const
{
  return classificationLineEdit_->text();
}

// The color always makes the round trip through the widget, without the stored-value shortcut that
// the numeric fields have.
uint32_t ScenarioPropertiesDialog::classificationColor() const
{
  return UTILS::QtUtils::convertToRGBA(classificationColorWidget_->color());
}

double ScenarioPropertiesDialog::windSpeed() const
{
  return value_(windSpeed_);
}

// In radians, or DOVeri::PI_INVALID_DOUBLE if that was loaded and the box was left unchanged;
// callers must allow for that marker here as with the other numeric fields.
double ScenarioPropertiesDialog::windDirection() const
{
  return value_(windDirection_);
}

}
