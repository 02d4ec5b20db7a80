#include "plugins/scenarioeditor/trackops/VelocityDialog.h"

#include <cmath>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include "core/geodesy/Units.h"
#include "core/geodesy/UnitsRegistry.h"
#include "qttoolkit/helpers/UnitsSelectorComboBox.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace QtSep
{

/// The dialog's form; its widgets are children of the dialog.
class Ui_VelocityDialog
{
public:
  void setupUi(QDialog* dialog, const kelCore::UnitsRegistry& registry)
  {
    dialog->setObjectName("VelocityDialog");
    dialog->resize(322, 175);
    auto* layout = new QVBoxLayout(dialog);
    label_2 = new QLabel(QDialog::tr("This filter will remove data points from the selected platform(s) that exceed "
                                     "a given velocity limit.  Any data point with a speed outside the speed bounds "
                                     "specified will be removed."),
      dialog);
    label_2->setObjectName("label_2");
    label_2->setWordWrap(true);
    layout->addWidget(label_2);

    gridLayout = new QGridLayout;
    gridLayout->setObjectName("gridLayout");
    const auto row = [&](int index, const char* labelName, const QString& text, const char* spinName,
                       const char* comboName, int minimum, int value, QSpinBox*& spin,
                       kelQt::UnitsSelectorComboBox*& combo) {
      auto* rowLabel = new QLabel(text, dialog);
      rowLabel->setObjectName(labelName);
      spin = new QSpinBox(dialog);
      spin->setObjectName(spinName);
      spin->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
      spin->setRange(minimum, 10000);
      spin->setSingleStep(10);
      spin->setValue(value);
      rowLabel->setBuddy(spin);
      combo = new kelQt::UnitsSelectorComboBox(dialog);
      combo->setObjectName(comboName);
      combo->setUnitsRegistry(&registry);
      combo->setUnits(kelCore::Units::METERS_PER_SECOND);
      gridLayout->addWidget(rowLabel, index, 0);
      gridLayout->addWidget(spin, index, 1);
      gridLayout->addWidget(combo, index, 2);
      return rowLabel;
    };
    label = row(0, "label", QDialog::tr("Minimum Speed:"), "minSpeedSpinBox", "minSpeedUnitsCombo", 0, 0,
      minSpeedSpinBox, minSpeedUnitsCombo);
    label_3 = row(1, "label_3", QDialog::tr("Maximum Speed:"), "maxSpeedSpinBox", "maxSpeedUnitsCombo", 1, 500,
      maxSpeedSpinBox, maxSpeedUnitsCombo);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    layout->addLayout(gridLayout);

    platformPositionCheckBox = new QCheckBox(QDialog::tr("Use velocity calculated from the platform's position"), dialog);
    platformPositionCheckBox->setObjectName("platformPositionCheckBox");
    layout->addWidget(platformPositionCheckBox);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName("buttonBox");
    layout->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QWidget::setTabOrder(minSpeedSpinBox, minSpeedUnitsCombo);
    QWidget::setTabOrder(minSpeedUnitsCombo, maxSpeedSpinBox);
    QWidget::setTabOrder(maxSpeedSpinBox, maxSpeedUnitsCombo);
    QWidget::setTabOrder(maxSpeedUnitsCombo, platformPositionCheckBox);
  }

  QLabel* label_2 = nullptr;
  QGridLayout* gridLayout = nullptr;
  QLabel* label = nullptr;
  QSpinBox* minSpeedSpinBox = nullptr;
  kelQt::UnitsSelectorComboBox* minSpeedUnitsCombo = nullptr;
  QLabel* label_3 = nullptr;
  QSpinBox* maxSpeedSpinBox = nullptr;
  kelQt::UnitsSelectorComboBox* maxSpeedUnitsCombo = nullptr;
  QCheckBox* platformPositionCheckBox = nullptr;
  QDialogButtonBox* buttonBox = nullptr;
};

namespace
{

void setSpeed(QSpinBox& spin, const kelQt::UnitsSelectorComboBox& combo, double speed)
{
  if (combo.units().isValid())
    spin.setValue(static_cast<int>(std::trunc(kelCore::Units::METERS_PER_SECOND.convertTo(combo.units(), speed))));
}

double speedOf(const QSpinBox& spin, const kelQt::UnitsSelectorComboBox& combo)
{
  const double shown = spin.value();
  return combo.units().isValid() ? combo.units().convertTo(kelCore::Units::METERS_PER_SECOND, shown) : shown;
}

void setUnits(kelQt::UnitsSelectorComboBox& combo, const kelCore::UnitsRegistry& registry,
  const std::string& abbreviation)
{
  const kelCore::Units& units = registry.unitsByAbbreviation(abbreviation);
  if (units.isValid() && units.family() == kelCore::Units::SPEED_FAMILY)
    combo.setUnits(units);
}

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
  registry_->registerDefaultUnits();
  ui_->setupUi(this, *registry_);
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
}

VelocityDialog::~VelocityDialog()
{
  delete ui_;
  delete registry_;
}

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
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(minVelocityMs() <= maxVelocityMs());
}

}
