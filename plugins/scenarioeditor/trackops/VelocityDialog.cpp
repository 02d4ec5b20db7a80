/*
 * Edits the two speed bounds as whole numbers, each in its own units, while callers set and read
 * them in metres per second. The small helpers convert between a spin box and its units combo, and
 * fall back to metres per second when the combo has no valid units. Units have to be set before
 * speeds, since setting units does not rewrite the number in the spin box. Each change of a number
 * or unit runs updateAccept_, which decides whether OK is available.
 */
#include "plugins/scenarioeditor/trackops/VelocityDialog.h"

#include <algorithm>
#include <cmath>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include "core/geodesy/Units.h"
#include "core/geodesy/UnitsRegistry.h"
#include "qttoolkit/helpers/UnitsSelectorComboBox.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_VelocityDialog.h"

namespace QtSep
{

namespace
{

// Shows the whole part of the converted speed: 500 m/s is about 971.9 knots and stands as 971.
// Without valid units the spin box keeps its number.
void setSpeed(QSpinBox& spin, const kelQt::UnitsSelectorComboBox& combo, double speed)
{
  if (!combo.units().isValid())
    return;
  // A stored bound beyond what an int holds would overflow: it stands at the spin box's nearer end.
  const double shown = std::trunc(kelCore::Units::METERS_PER_SECOND.convertTo(combo.units(), speed));
  // The clamp works on doubles and comes before the cast, as casting a double outside the range of
  // int is undefined behaviour.
  const double lowest = spin.minimum();
  const double highest = spin.maximum();
  spin.setValue(static_cast<int>(std::clamp(shown, lowest, highest)));
}

// Without valid units the number shown is taken as metres per second.
double speedOf(const QSpinBox& spin, const kelQt::UnitsSelectorComboBox& combo)
{
  const double shown = spin.value();
  return combo.units().isValid() ? combo.units().convertTo(kelCore::Units::METERS_PER_SECOND, shown) : shown;
}

void setUnits(kelQt::UnitsSelectorComboBox& combo, const kelCore::UnitsRegistry& registry,
  const std::string& abbreviation)
{
  // An unknown abbreviation, or one for units that do not measure speed, is ignored, so a bad
  // setting leaves the combo box on the units it had.
  const kelCore::Units& units = registry.unitsByAbbreviation(abbreviation);
  if (units.isValid() && units.family() == kelCore::Units::SPEED_FAMILY)
    combo.setUnits(units);
}

// Gives an abbreviation even when the combo box has no valid units, so there is always one to
// store.
std::string unitsOf(const kelQt::UnitsSelectorComboBox& combo)
{
  return combo.units().isValid() ? combo.units().abbreviation() : kelCore::Units::METERS_PER_SECOND.abbreviation();
}

}

VelocityDialog::VelocityDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
    ui_(new Ui_VelocityDialog),
    registry_(new kelCore::UnitsRegistry)
{
  // The default units are registered before the combo boxes receive the registry and before
  // setUnits looks one up by its abbreviation.
  registry_->registerDefaultUnits();
  ui_->setupUi(this);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The speeds are shown in metres per second until the settings choose other units.
  for (kelQt::UnitsSelectorComboBox* combo : {ui_->minSpeedUnitsCombo, ui_->maxSpeedUnitsCombo})
  {
    // The combo box gets a plain pointer; registry_ stays the owner.
    combo->setUnitsRegistry(registry_.get());
    combo->setUnits(kelCore::Units::METERS_PER_SECOND);
  }
  setObjectName("Velocity Dialog");
  setWindowTitle(tr("Velocity Filter"));
  ui_->minSpeedSpinBox->setToolTip(
    kelQt::formatTooltip(tr("Minimum Speed"), tr("Minimum velocity to permit for a data point.")));
  ui_->maxSpeedSpinBox->setToolTip(
    kelQt::formatTooltip(tr("Maximum Speed"), tr("Maximum velocity to permit for a data point.")));
  ui_->platformPositionCheckBox->setToolTip(kelQt::formatTooltip(tr("Use Platform Position"),
    tr("Calculate platform velocity based on the current point and the previous point.")));
  for (QSpinBox* spin : {ui_->minSpeedSpinBox, ui_->maxSpeedSpinBox})
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &VelocityDialog::updateAccept_);
  for (kelQt::UnitsSelectorComboBox* combo : {ui_->minSpeedUnitsCombo, ui_->maxSpeedUnitsCombo})
    connect(combo, &kelQt::UnitsSelectorComboBox::unitsChanged, this, &VelocityDialog::updateAccept_);
  // The signals were connected after the units were set, so this call gives OK and the message
  // their first state.
  updateAccept_();
}

VelocityDialog::~VelocityDialog() = default;

void VelocityDialog::setMinVelocityMs(double speed)
{
  setSpeed(*ui_->minSpeedSpinBox, *ui_->minSpeedUnitsCombo, speed);
}

void VelocityDialog::setMaxVelocityMs(double speed)
{
  setSpeed(*ui_->maxSpeedSpinBox, *ui_->maxSpeedUnitsCombo, speed);
}

double VelocityDialog::minVelocityMs() const
{
  return speedOf(*ui_->minSpeedSpinBox, *ui_->minSpeedUnitsCombo);
}

double VelocityDialog::maxVelocityMs() const
{
  return speedOf(*ui_->maxSpeedSpinBox, *ui_->maxSpeedUnitsCombo);
}

void VelocityDialog::setMinUnits(const std::string& abbreviation)
{
  setUnits(*ui_->minSpeedUnitsCombo, *registry_, abbreviation);
}

void VelocityDialog::setMaxUnits(const std::string& abbreviation)
{
  setUnits(*ui_->maxSpeedUnitsCombo, *registry_, abbreviation);
}

std::string VelocityDialog::minUnits() const
{
  return unitsOf(*ui_->minSpeedUnitsCombo);
}

std::string VelocityDialog::maxUnits() const
{
  return unitsOf(*ui_->maxSpeedUnitsCombo);
}

void VelocityDialog::setUsePlatformPosition(bool use)
{
  ui_->platformPositionCheckBox->setChecked(use);
}

bool VelocityDialog::usePlatformPosition() const
{
  return ui_->platformPositionCheckBox->isChecked();
}

void VelocityDialog::updateAccept_()
{
  // OK is greyed while no speed can pass the filter, and the dialog says why.
  const bool bounded = minVelocityMs() <= maxVelocityMs();
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(bounded);
  ui_->boundsLabel->setText(
    bounded ? QString() : tr("The minimum speed is above the maximum speed: lower the minimum or raise the maximum."));
  // Hidden as well as emptied, so that the layout keeps no room for the message while the bounds
  // are in order.
  ui_->boundsLabel->setHidden(bounded);
}

}
