#include "plugins/scenarioeditor/scenariotools/UnitsWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include "core/geodesy/UnitsRegistry.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/UnitSettings.h"
#include "qttoolkit/helpers/UnitTypes.h"
#include "qttoolkit/helpers/UnitsComboBox.h"

namespace QtSep
{

namespace
{

/// The largest number of decimals that the precision boxes take; the duration's keeps the spin box's own.
constexpr int MAXIMUM_PRECISION = 15;
constexpr int UNIT_LIST_VISIBLE_ITEMS = 15;

}

UnitsWidget::UnitsWidget(QWidget* parent) : QWidget(parent), units_(std::make_unique<kelCore::UnitsRegistry>())
{
  auto* frame = new QFrame(this);
  frame->resize(239, 254);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  auto* formLayout = new QVBoxLayout(frame);
  auto* row = new QHBoxLayout;
  auto* unitsWidget = new QWidget(frame);
  unitsWidget->setObjectName("unitsWidget");
  auto* grid = new QGridLayout(unitsWidget);
  grid->setContentsMargins(0, 0, 0, 0);
  row->addWidget(unitsWidget);
  row->addStretch();
  formLayout->addLayout(row);
  formLayout->addStretch();

  int line = 0;
  const auto addRow = [&](const char* labelName, const QString& text, const char* listName, const QString& listTip,
                        const char* spinName, const QString& spinTip, int maximum, QComboBox** list, QSpinBox** spin) {
    auto* label = new QLabel(text, unitsWidget);
    label->setObjectName(labelName);
    grid->addWidget(label, line, 0);
    if (list)
    {
      *list = new QComboBox(unitsWidget);
      (*list)->setObjectName(listName);
      (*list)->setToolTip(listTip);
      label->setBuddy(*list);
      grid->addWidget(*list, line, 1);
    }
    if (spin)
    {
      *spin = new QSpinBox(unitsWidget);
      (*spin)->setObjectName(spinName);
      (*spin)->setToolTip(spinTip);
      if (maximum > 0)
        (*spin)->setMaximum(maximum);
      grid->addWidget(*spin, line, 2);
    }
    ++line;
  };
  addRow("timeLabel", tr("Time Format:"), "timeCombo", tr("Format for time"), "timePrecision",
    tr("Precision for time text"), MAXIMUM_PRECISION, &timeCombo_, &timePrecision_);
  addRow("label", tr("Duration Format:"), "durationCombo", tr("Format for duration"), "durationPrecision",
    tr("Precision for duration text"), 0, &durationCombo_, &durationPrecision_);
  addRow("geodeticLabel", tr("Geodetic Format:"), "geodeticCombo", tr("Units for geodetic (LLA) angle text"),
    "geodeticPrecision", tr("Precision for geodetic (LLA) angle text"), MAXIMUM_PRECISION, &geodeticCombo_,
    &geodeticPrecision_);
  addRow("distanceLabel", tr("Distance Units:"), "distanceCombo", tr("Units for distance text"), "distancePrecision",
    tr("Precision for distance text"), MAXIMUM_PRECISION, &distanceCombo_, &distancePrecision_);
  addRow("altitudeLabel", tr("Altitude Units:"), "altitudeCombo", tr("Units for altitude text"), "altitudePrecision",
    tr("Precision for altitude text"), MAXIMUM_PRECISION, &altitudeCombo_, &altitudePrecision_);
  addRow("angleLabel", tr("Angle Units:"), "angleCombo", tr("Units for angle text"), "anglePrecision",
    tr("Precision for angle text"), MAXIMUM_PRECISION, &angleCombo_, &anglePrecision_);
  addRow("speedLabel", tr("Speed Units:"), "speedCombo", tr("Units for speed text"), "speedPrecision",
    tr("Precision for speed text"), MAXIMUM_PRECISION, &speedCombo_, &speedPrecision_);
  addRow("label_2", tr("Generic Units:"), nullptr, QString(), "genericPrecision", QString(), MAXIMUM_PRECISION, nullptr,
    &genericPrecision_);
  addRow("coordLabel", tr("Coordinate System:"), "coordCombo", tr("Coordinate system for position text"), nullptr,
    QString(), 0, &coordCombo_, nullptr);
  distanceCombo_->setMaxVisibleItems(UNIT_LIST_VISIBLE_ITEMS);
  altitudeCombo_->setMaxVisibleItems(UNIT_LIST_VISIBLE_ITEMS);

  kelQt::UnitsComboBox::addTimeFormats(*timeCombo_);
  kelQt::UnitsComboBox::addDurationFormats(*durationCombo_);
  kelQt::UnitsComboBox::addDistanceUnits(*distanceCombo_);
  kelQt::UnitsComboBox::addAltitudeUnits(*altitudeCombo_);
  kelQt::UnitsComboBox::addSpeedUnits(*speedCombo_);
  kelQt::UnitsComboBox::addCoordinateSystems(*coordCombo_);
  kelQt::UnitsComboBox::addAngleUnits(*angleCombo_);
  kelQt::UnitsComboBox::addGeodeticFormats(*geodeticCombo_);
  units_->registerDefaultUnits();
}

UnitsWidget::~UnitsWidget() = default;

void UnitsWidget::loadSettings()
{
  loadEnumComboBox_(TIME_FORMAT_DEFAULT, TIME_FORMAT_KEY, timeCombo_);
  timePrecision_->setValue(PURegistry::loadReg(TIME_PRECISION_DEFAULT, TIME_PRECISION_KEY));
  loadEnumComboBox_(DURATION_FORMAT_DEFAULT, DURATION_FORMAT_KEY, durationCombo_);
  durationPrecision_->setValue(PURegistry::loadReg(DURATION_PRECISION_DEFAULT, DURATION_PRECISION_KEY));
  loadEnumComboBox_(GEODETIC_FORMAT_DEFAULT, GEODETIC_FORMAT_KEY, geodeticCombo_);
  geodeticPrecision_->setValue(PURegistry::loadReg(GEODETIC_PRECISION_DEFAULT, GEODETIC_PRECISION_KEY));
  loadUnitComboBox_(DISTANCE_UNITS_DEFAULT, DISTANCE_UNITS_KEY, distanceCombo_);
  distancePrecision_->setValue(PURegistry::loadReg(DISTANCE_PRECISION_DEFAULT, DISTANCE_PRECISION_KEY));
  loadUnitComboBox_(ALTITUDE_UNITS_DEFAULT, ALTITUDE_UNITS_KEY, altitudeCombo_);
  altitudePrecision_->setValue(PURegistry::loadReg(ALTITUDE_PRECISION_DEFAULT, ALTITUDE_PRECISION_KEY));
  loadUnitComboBox_(ANGLE_UNITS_DEFAULT, ANGLE_UNITS_KEY, angleCombo_);
  anglePrecision_->setValue(PURegistry::loadReg(ANGLE_PRECISION_DEFAULT, ANGLE_PRECISION_KEY));
  loadUnitComboBox_(SPEED_UNITS_DEFAULT, SPEED_UNITS_KEY, speedCombo_);
  speedPrecision_->setValue(PURegistry::loadReg(SPEED_PRECISION_DEFAULT, SPEED_PRECISION_KEY));
  genericPrecision_->setValue(PURegistry::loadReg(GENERIC_PRECISION_DEFAULT, GENERIC_PRECISION_KEY));
  loadEnumComboBox_(COORDINATE_SYSTEM_DEFAULT, COORDINATE_SYSTEM_KEY, coordCombo_);
}

bool UnitsWidget::saveSettings()
{
  bool changed = false;
  saveEnumComboBox_(TIME_FORMAT_KEY, TIME_FORMAT_DEFAULT, timeCombo_, changed);
  saveSpinBox_(TIME_PRECISION_KEY, TIME_PRECISION_DEFAULT, timePrecision_, changed);
  saveEnumComboBox_(DURATION_FORMAT_KEY, DURATION_FORMAT_DEFAULT, durationCombo_, changed);
  saveSpinBox_(DURATION_PRECISION_KEY, DURATION_PRECISION_DEFAULT, durationPrecision_, changed);
  saveEnumComboBox_(GEODETIC_FORMAT_KEY, GEODETIC_FORMAT_DEFAULT, geodeticCombo_, changed);
  saveSpinBox_(GEODETIC_PRECISION_KEY, GEODETIC_PRECISION_DEFAULT, geodeticPrecision_, changed);
  saveUnitComboBox_(DISTANCE_UNITS_KEY, DISTANCE_UNITS_DEFAULT, distanceCombo_, changed);
  saveSpinBox_(DISTANCE_PRECISION_KEY, DISTANCE_PRECISION_DEFAULT, distancePrecision_, changed);
  saveUnitComboBox_(ALTITUDE_UNITS_KEY, ALTITUDE_UNITS_DEFAULT, altitudeCombo_, changed);
  saveSpinBox_(ALTITUDE_PRECISION_KEY, ALTITUDE_PRECISION_DEFAULT, altitudePrecision_, changed);
  saveUnitComboBox_(ANGLE_UNITS_KEY, ANGLE_UNITS_DEFAULT, angleCombo_, changed);
  saveSpinBox_(ANGLE_PRECISION_KEY, ANGLE_PRECISION_DEFAULT, anglePrecision_, changed);
  saveUnitComboBox_(SPEED_UNITS_KEY, SPEED_UNITS_DEFAULT, speedCombo_, changed);
  saveSpinBox_(SPEED_PRECISION_KEY, SPEED_PRECISION_DEFAULT, speedPrecision_, changed);
  saveSpinBox_(GENERIC_PRECISION_KEY, GENERIC_PRECISION_DEFAULT, genericPrecision_, changed);
  saveEnumComboBox_(COORDINATE_SYSTEM_KEY, COORDINATE_SYSTEM_DEFAULT, coordCombo_, changed);
  return changed;
}

void UnitsWidget::loadEnumComboBox_(int defaultValue, const std::string& key, QComboBox* box)
{
  if (!box)
    return;
  const int value = PURegistry::loadReg(defaultValue, key);
  bool isInt = false;
  const int current = box->currentData().toInt(&isInt);
  if (!isInt || current == value)
    return;
  const int index = box->findData(value);
  if (index >= 0)
    box->setCurrentIndex(index);
}

void UnitsWidget::loadUnitComboBox_(const std::string& defaultName, const std::string& key, QComboBox* box)
{
  if (!box)
    return;
  const kelCore::Units& wanted = units_->unitsByName(PURegistry::loadReg(defaultName, key));
  if (!box->currentData().canConvert<kelCore::Units>())
    return;
  if (box->currentData().value<kelCore::Units>() == wanted)
    return;
  for (int index = 0; index < box->count(); ++index)
  {
    if (box->itemData(index).canConvert<kelCore::Units>() && box->itemData(index).value<kelCore::Units>() == wanted)
    {
      box->setCurrentIndex(index);
      return;
    }
  }
}

void UnitsWidget::saveUnitComboBox_(const std::string& key, const std::string& defaultName, QComboBox* box,
  bool& changed)
{
  if (!box || !box->currentData().canConvert<kelCore::Units>())
    return;
  const std::string shown = box->currentData().value<kelCore::Units>().name();
  if (shown != PURegistry::loadReg(defaultName, key))
  {
    PURegistry::saveReg(key, shown);
    changed = true;
  }
}

void UnitsWidget::saveEnumComboBox_(const std::string& key, int defaultValue, QComboBox* box, bool& changed)
{
  if (!box)
    return;
  bool isInt = false;
  const int shown = box->currentData().toInt(&isInt);
  if (isInt && shown != PURegistry::loadReg(defaultValue, key))
  {
    PURegistry::saveReg(key, shown);
    changed = true;
  }
}

void UnitsWidget::saveSpinBox_(const std::string& key, int defaultValue, QSpinBox* box, bool& changed)
{
  if (box && box->value() != PURegistry::loadReg(defaultValue, key))
  {
    PURegistry::saveReg(key, box->value());
    changed = true;
  }
}

}
