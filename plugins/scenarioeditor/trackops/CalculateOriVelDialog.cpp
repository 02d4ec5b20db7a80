/*
 * Wraps the generated form that offers two calculation methods, Lagrangian and delta, each with
 * its own orientation and velocity boxes. The radio buttons hold the choice of method and enable
 * the matching entries through signals. The setters and getters go straight to the widgets, so the
 * dialog keeps no second copy of its state; a caller sets the values, runs the dialog and reads
 * them back.
 */
#include "plugins/scenarioeditor/trackops/CalculateOriVelDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QSpinBox>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_CalculateOriVelDialog.h"

namespace QtSep
{

// Naming the title and close button hints explicitly leaves out the context help button that some
// platforms add to dialogs.
CalculateOriVelDialog::CalculateOriVelDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(new Ui_CalculateOriVelDialog)
{
  // This creates the widgets, so it has to run before any connection or tooltip below touches
  // them.
  ui_->setupUi(this);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Each method's entries are enabled only while its button is checked.
  for (QWidget* widget : std::initializer_list<QWidget*>{ui_->lagrangianSpinBox, ui_->lagrangianOrientationCheckBox,
         ui_->lagrangianVelocityCheckBox})
    connect(ui_->lagrangianRadioButton, &QRadioButton::toggled, widget, &QWidget::setEnabled);
  // Both are check boxes, so the list's type is deduced; the list above mixes widget classes and
  // has to name QWidget. The signal fires on a change alone, so until then the enabled states are
  // those of the form.
  for (QCheckBox* box : {ui_->orientationCheckBox, ui_->velocityCheckBox})
    connect(ui_->deltaRadioButton, &QRadioButton::toggled, box, &QWidget::setEnabled);
  setObjectName("CalculateOriVel Dialog");
  setWindowTitle(tr("Calculate Orientation/Velocity"));
  const auto tip = [](QWidget* widget, const QString& title, const QString& description) {
    widget->setToolTip(kelQt::formatTooltip(title, description));
  };
  tip(ui_->lagrangianRadioButton, tr("Calculate via Lagrangian"),
    tr("Calculate the orientation and/or velocity via the Lagrangian method as described above."));
  tip(ui_->lagrangianSpinBox, tr("Points"), tr("Number of points to use for the Lagrangian method."));
  tip(ui_->lagrangianOrientationCheckBox, tr("Orientation"), tr("Calculate the orientation by the Lagrangian method."));
  tip(ui_->lagrangianVelocityCheckBox, tr("Velocity"), tr("Calculate the velocity by the Lagrangian method."));
  tip(ui_->deltaRadioButton, tr("Calculate via Data"),
    tr("Orientation via Velocity, Velocity via Delta Distance / Delta Time."));
  tip(ui_->orientationCheckBox, tr("Orientation"), tr("Calculate orientation from the velocity."));
  tip(ui_->velocityCheckBox, tr("Velocity"),
    tr("Calculate the velocity from the delta position divided by the delta time."));
}

CalculateOriVelDialog::~CalculateOriVelDialog() = default;

// Checking a button that was unchecked also emits toggled, which enables that method's entries.
void CalculateOriVelDialog::setType(Type type)
{
  (type == LAGRANGIAN ? ui_->lagrangianRadioButton : ui_->deltaRadioButton)->setChecked(true);
}

CalculateOriVelDialog::Type CalculateOriVelDialog::type() const
{
  // Delta is the answer whenever the Lagrangian button is not checked.
  return ui_->lagrangianRadioButton->isChecked() ? LAGRANGIAN : DELTA;
}

void CalculateOriVelDialog::setLagrangianPoints(int points)
{
  // The spin box limits the number to its range, so lagrangianPoints() may return a different one
  // than was set, for example after an out-of-range value from the registry.
  ui_->lagrangianSpinBox->setValue(points);
}

int CalculateOriVelDialog::lagrangianPoints() const
{
  return ui_->lagrangianSpinBox->value();
}

void CalculateOriVelDialog::setLagrangianOrientation(bool on)
{
  // Setting a box from code works while it is disabled too, so the values of the method not
  // selected can be loaded as well.
  ui_->lagrangianOrientationCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::lagrangianOrientation() const
{
  return ui_->lagrangianOrientationCheckBox->isChecked();
}

void CalculateOriVelDialog::setLagrangianVelocity(bool on)
{
  ui_->lagrangianVelocityCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::lagrangianVelocity() const
{
  return ui_->lagrangianVelocityCheckBox->isChecked();
}

void CalculateOriVelDialog::setDeltaOrientation(bool on)
{
  ui_->orientationCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::deltaOrientation() const
{
  // The delta method's boxes carry no prefix in the form: orientationCheckBox and velocityCheckBox
  // belong to it, not to both methods.
  return ui_->orientationCheckBox->isChecked();
}

void CalculateOriVelDialog::setDeltaVelocity(bool on)
{
  ui_->velocityCheckBox->setChecked(on);
}

bool CalculateOriVelDialog::deltaVelocity() const
{
  // The box keeps its tick while disabled, so callers have to look at type() before using this
  // value.
  return ui_->velocityCheckBox->isChecked();
}

}
