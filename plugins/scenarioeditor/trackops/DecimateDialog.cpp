/*
 * Shows the decimation settings and converts between the values callers use and those the widgets
 * hold. The button group and the stacked pages share the numbers of the Type enumeration: a click
 * on a radio button passes its id straight to the stack as a page index. The page shown is what
 * type() reports, so button and page have to move together. The caller sets the values, runs the
 * dialog and reads them back; nothing is stored here.
 */
#include "plugins/scenarioeditor/trackops/DecimateDialog.h"

#include <algorithm>
#include <cmath>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_DecimateDialog.h"

namespace QtSep
{

// Only the title and the close button are asked for, which leaves out the context help button. The
// button group is a child of the dialog, so Qt deletes it and the raw pointer needs no cleanup.
DecimateDialog::DecimateDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
    ui_(new Ui_DecimateDialog),
    buttons_(new QButtonGroup(this))
{
  // Creates the widgets, so it has to come before any connect, addButton or tooltip call that uses
  // them. The title set further down replaces the one from the form.
  ui_->setupUi(this);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setObjectName("Decimate Dialog");
  setWindowTitle(tr("Decimate"));
  // The ids must equal the page order in the stacked widget. A new algorithm needs its enumerator,
  // its button here and its page at the same index.
  buttons_->addButton(ui_->byPointRadioButton, BY_POINT);
  buttons_->addButton(ui_->byTimeRadioButton, BY_TIME);
  buttons_->addButton(ui_->byAngleRadioButton, BY_ANGLE);
  buttons_->addButton(ui_->byDistanceRadioButton, BY_DISTANCE);
  buttons_->addButton(ui_->byAreaRadioButton, BY_AREA);
  // idClicked is sent for clicks by the user, not for a setChecked call in code, which is why
  // setType has to switch the page itself.
  connect(buttons_, &QButtonGroup::idClicked, ui_->stackedWidget,
    &QStackedWidget::setCurrentIndex);

  ui_->byPointRadioButton->setToolTip(
    kelQt::formatTooltip(tr("By Points"), tr("Removes (n-1) out of every (n) data points.")));
  ui_->byTimeRadioButton->setToolTip(
    kelQt::formatTooltip(tr("By Time"), tr("Removes points to keep data at or over a minimum data rate.")));
  // The less-than sign is written as an entity because a tooltip shown as rich text could take a
  // bare one for the start of a tag.
  ui_->byAngleRadioButton->setToolTip(kelQt::formatTooltip(tr("By Angle"),
    tr("Removes points using an angular tolerance > 0 and &lt; 180. Two composite angles are compared between 3 "
       "successive points. Angles less than the specified tolerance will cull the middle point.")));
  ui_->byDistanceRadioButton->setToolTip(kelQt::formatTooltip(tr("By Distance"),
    tr("Removes successive TSPI points until the distance traveled between two TSPI points is at least the "
       "specified distance.")));
  ui_->byAreaRadioButton->setToolTip(kelQt::formatTooltip(tr("Area"),
    tr("Reduces points by a percentage, implementing the Visvalingam line simplification algorithm.")));
  ui_->alwaysKeepCheckBox->setToolTip(
    kelQt::formatTooltip(tr("Last Data Point"), tr("Always keeps the last data point.")));
  ui_->interpolateCheckBox->setToolTip(kelQt::formatTooltip(tr("Interpolate Data Points"),
    tr("Interpolate data points, instead of picking the point at/after the planned time.")));
  ui_->timeSpinBox->setToolTip(
    kelQt::formatTooltip(tr("Time Interval"), tr("Time, in seconds, between saved data points.")));
  ui_->angleSpinBox->setToolTip(kelQt::formatTooltip(tr("Angle"),
    tr("Remove points that are within this angle tolerance from previous points.")));
  ui_->distanceSpinBox->setToolTip(kelQt::formatTooltip(tr("Distance"),
    tr("Drop TSPI points until the distance traveled between remaining points is at least the specified "
       "distance in meters.")));
}

// Defined here, where Ui_DecimateDialog is a complete type. In the header it is only declared, and
// the unique_ptr could not delete it there.
DecimateDialog::~DecimateDialog() = default;

void DecimateDialog::setType(Type type)
{
  // button() gives null for an id that is not in the group, and the range test below guards the
  // page. A stray number from the registry therefore leaves both the button and the page alone.
  if (QAbstractButton* button = buttons_->button(type))
    button->setChecked(true);
  if (type >= 0 && type < ui_->stackedWidget->count())
    ui_->stackedWidget->setCurrentIndex(type);
}

DecimateDialog::Type DecimateDialog::type() const
{
  // Read from the page and not from the checked button, so the answer matches the settings the
  // user sees.
  return static_cast<Type>(ui_->stackedWidget->currentIndex());
}

void DecimateDialog::setKeepLastPoint(bool keep)
{
  ui_->alwaysKeepCheckBox->setChecked(keep);
}

bool DecimateDialog::keepLastPoint() const
{
  return ui_->alwaysKeepCheckBox->isChecked();
}

void DecimateDialog::setEveryNPoint(int every)
{
  // A spin box pulls a value outside its range to the nearest limit, so the number read back can
  // differ from the one set. The same holds for the time, angle and percentage setters.
  ui_->everyNPointSpinBox->setValue(every);
}

int DecimateDialog::everyNPoint() const
{
  return ui_->everyNPointSpinBox->value();
}

void DecimateDialog::setAppendSuffix(bool append)
{
  ui_->appendSuffixCheckBox->setChecked(append);
}

bool DecimateDialog::appendSuffix() const
{
  return ui_->appendSuffixCheckBox->isChecked();
}

void DecimateDialog::setInterpolate(bool interpolate)
{
  ui_->interpolateCheckBox->setChecked(interpolate);
}

bool DecimateDialog::interpolate() const
{
  return ui_->interpolateCheckBox->isChecked();
}

void DecimateDialog::setTimeInterval(int seconds)
{
  ui_->timeSpinBox->setValue(seconds);
}

int DecimateDialog::timeInterval() const
{
  return ui_->timeSpinBox->value();
}

void DecimateDialog::setAngle(double degrees)
{
  ui_->angleSpinBox->setValue(degrees);
}

double DecimateDialog::angle() const
{
  return ui_->angleSpinBox->value();
}

void DecimateDialog::setDistance(double metres)
{
  // Held within the box's range before it becomes an int; a value that is not a number changes nothing.
  const double whole = std::trunc(metres);
  // The clamp comes before the cast because converting a double too large for an int is undefined.
  // 1234.9 is cut to 1234, and 1e12 becomes the maximum of the box.
  if (!std::isnan(whole))
    ui_->distanceSpinBox->setValue(static_cast<int>(std::clamp(whole,
      static_cast<double>(ui_->distanceSpinBox->minimum()), static_cast<double>(ui_->distanceSpinBox->maximum()))));
}

double DecimateDialog::distance() const
{
  // The box holds whole metres; the int is only widened to double for the caller.
  return ui_->distanceSpinBox->value();
}

void DecimateDialog::setPercentage(double fraction)
{
  // Callers use a fraction and the box shows percent: 0.75 is shown as 75, and percentage()
  // divides by 100 to give 0.75 back.
  ui_->percentageSpinBox->setValue(fraction * 100.0);
}

double DecimateDialog::percentage() const
{
  return ui_->percentageSpinBox->value() / 100.0;
}

}
