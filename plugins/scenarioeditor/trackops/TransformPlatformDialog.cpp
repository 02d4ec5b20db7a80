/*
 * Shows the ten component rows and hands the user's choices to TransformPlatformAction, which
 * reads them once exec() has returned Accepted. The labels, the OK check and getCoefficients all
 * walk the same row table, so its order is shared with the action, which takes time from place 0,
 * orientation from 4 and velocity from 7. The constructor fills the rows and the label texts
 * before it first runs the two update slots, which later run again on each edit.
 */
#include "plugins/scenarioeditor/trackops/TransformPlatformDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include "qttoolkit/helpers/UnitsComboBox.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_TransformPlatformDialog.h"

namespace QtSep
{

TransformPlatformDialog::TransformPlatformDialog(QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ui_(new Ui_TransformPlatformDialog)
{
  setObjectName("TransformPlatformDialog");
  ui_->setupUi(this);
  connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  kelQt::UnitsComboBox::addCoordinateSystems(*ui_->coordinateSystemComboBox);
  // Connected after the combo box is filled, so that filling it does not call updateLabels_ while
  // rows_ and labels_ are still empty. The call at the end of the constructor labels the rows for
  // the first system.
  connect(ui_->coordinateSystemComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &TransformPlatformDialog::updateLabels_);
  // The position in this list decides which component a row changes. The lat, lon and alt widgets
  // stand for the first, second and third position component in every system: in ECEF the lat row
  // carries X.
  rows_ = {
    {ui_->timeCheckBox, ui_->timeMultiplication, ui_->timeAddition},
    {ui_->latCheckBox, ui_->latMultiplication, ui_->latAddition},
    {ui_->lonCheckBox, ui_->lonMultiplication, ui_->lonAddition},
    {ui_->altCheckBox, ui_->altMultiplication, ui_->altAddition},
    {ui_->yawCheckBox, ui_->yawMultiplication, ui_->yawAddition},
    {ui_->pitchCheckBox, ui_->pitchMultiplication, ui_->pitchAddition},
    {ui_->rollCheckBox, ui_->rollMultiplication, ui_->rollAddition},
    {ui_->xVelCheckBox, ui_->xVelMultiplication, ui_->xVelAddition},
    {ui_->yVelCheckBox, ui_->yVelMultiplication, ui_->yVelAddition},
    {ui_->zVelCheckBox, ui_->zVelMultiplication, ui_->zVelAddition}};
  // A row's values are enabled only while its component is checked.
  for (const Row& row : rows_)
  {
    connect(row.check, &QCheckBox::stateChanged, this, &TransformPlatformDialog::updateEnable_);
    for (QDoubleSpinBox* box : {row.multiplication, row.addition})
    {
      connect(row.check, &QCheckBox::toggled, box, &QWidget::setEnabled);
      connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TransformPlatformDialog::updateEnable_);
    }
  }
  addLabels_(kelCore::COORD_SYS_NED, "North", "East", "Down", "Yaw", "Pitch", "Roll", "V(N)", "V(E)", "V(D)");
  addLabels_(kelCore::COORD_SYS_NWU, "North", "West", "Up", "Yaw", "Pitch", "Roll", "V(N)", "V(W)", "V(U)");
  addLabels_(kelCore::COORD_SYS_ENU, "East", "North", "Up", "Yaw", "Pitch", "Roll", "V(E)", "V(N)", "V(U)");
  // Position and velocity do not run in parallel here: the first position row is latitude, while
  // the first velocity row is the east component.
  addLabels_(kelCore::COORD_SYS_LLA, "Lat", "Lon", "Alt", "Yaw", "Pitch", "Roll", "V(E)", "V(N)", "V(U)");
  addLabels_(kelCore::COORD_SYS_ECEF, "X ECEF", "Y ECEF", "Z ECEF", "Psi", "Theta", "Phi", "V(X)", "V(Y)", "V(Z)");
  addLabels_(kelCore::COORD_SYS_ECI, "X ECI", "Y ECI", "Z ECI", "Psi", "Theta", "Phi", "V(X)", "V(Y)", "V(Z)");
  addLabels_(kelCore::COORD_SYS_XEAST, "X East TP", "Y North TP", "Z Up TP", "Yaw", "Pitch", "Roll", "V(E)", "V(N)",
    "V(U)");
  addLabels_(kelCore::COORD_SYS_GTP, "X GTP", "Y GTP", "Z GTP", "Yaw", "Pitch", "Roll", "V(X)", "V(Y)", "V(Z)");
  const auto tip = [](QWidget* widget, const QString& title, const QString& description) {
    widget->setToolTip(kelQt::formatTooltip(title, description));
  };
  tip(ui_->coordinateSystemComboBox, tr("Coordinate System"),
    tr("The coordinate system for applying the transformation."));
  tip(ui_->fieldLabel, tr("Field"), tr("The TSPI component to modify."));
  tip(ui_->multiplicationLabel, tr("Multiplication Value"),
    tr("The multiplication coefficient for the linear transformation."));
  tip(ui_->additionLabel, tr("Addition Value"), tr("The addition coefficient for the linear transformation."));
  updateLabels_();
  updateEnable_();
}

// Defined here because the header only forward-declares Ui_TransformPlatformDialog, and unique_ptr
// needs the complete type to delete it.
TransformPlatformDialog::~TransformPlatformDialog() = default;

kelCore::CoordinateSystem TransformPlatformDialog::coordinateSystem() const
{
  const QComboBox* box = ui_->coordinateSystemComboBox;
  if (box->currentIndex() < 0)
    return kelCore::COORD_SYS_LLA;
  return static_cast<kelCore::CoordinateSystem>(box->currentData(Qt::UserRole).toInt());
}

// Appends without clearing, so the caller passes an empty vector: the action goes on only when it
// finds exactly ten entries.
void TransformPlatformDialog::getCoefficients(std::vector<Coefficients>& coefficients) const
{
  for (const Row& row : rows_)
    coefficients.emplace_back(row.check->isChecked(), row.multiplication->value(), row.addition->value());
}

void TransformPlatformDialog::updateLabels_()
{
  const kelCore::CoordinateSystem system = coordinateSystem();
  // Only the unit text changes, not the number: an addition of 5 m reads 5 deg after a switch to
  // LLA. The third position component keeps its suffix, as it is a length in LLA too.
  const QString suffix = system == kelCore::COORD_SYS_LLA ? " deg" : " m";
  ui_->latAddition->setSuffix(suffix);
  ui_->lonAddition->setSuffix(suffix);
  const auto found = labels_.find(system);
  // A system without stored texts leaves the rows with the labels they had.
  if (found == labels_.end())
    return;
  for (int i = 0; i < found->second.size() && i < static_cast<int>(rows_.size()); ++i)
    rows_[i].check->setText(found->second[i]);
}

void TransformPlatformDialog::updateEnable_()
{
  // A ticked row with multiplication 1 and addition 0 gives back the same value and does not
  // count, nor does an unticked row whatever its numbers. One ticked row with, say, 1 and 0.5 is
  // enough.
  bool changes = false;
  for (const Row& row : rows_)
    changes = changes || (row.check->isChecked() && (row.multiplication->value() != 1.0 || row.addition->value() != 0.0));
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(changes);
}

void TransformPlatformDialog::addLabels_(kelCore::CoordinateSystem system, const QString& first,
  const QString& second, const QString& third, const QString& yaw, const QString& pitch, const QString& roll,
  const QString& xVelocity, const QString& yVelocity, const QString& zVelocity)
{
  // "Time" goes first so that text i belongs to rows_[i].
  labels_[system] = QStringList{"Time", first, second, third, yaw, pitch, roll, xVelocity, yVelocity, zVelocity};
}

}
