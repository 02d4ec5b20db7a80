#include "utils/qt/UnitSelectionWidget.h"

#include <functional>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "utils/qt/UnitsComboBox.h"

namespace UTILS
{

/// The panel's controls, by the object names under which they can be found.
struct UnitSelectionWidget::Form
{
  QCheckBox* useGlobalCheck = nullptr;
  QWidget* unitsWidget = nullptr;
  QComboBox* timeZoneCombo = nullptr;
  QComboBox* timeCombo = nullptr;
};

/// How one setting is shown from a context and followed as it changes.
struct UnitSelectionWidget::Binding
{
  std::function<void(UnitContext*)> show;
  std::function<QMetaObject::Connection(UnitContext*)> follow;
};

namespace
{

struct Row
{
  const char* label;
  const char* labelText;
  const char* editor;  ///< a combo box, or null for the generic row's label
  const char* editorTip;
  const char* precision;  ///< null for rows without one
  const char* precisionTip;
};

const Row ROWS[] = {
  {"timeLabel", "Time Format:", "timeCombo", "", "timePrecision", "Precision for time text"},
  {"geodeticLabel", "Geodetic Units:", "geodeticCombo", "Units for geodetic (LLA) angle text", "geodeticPrecision",
    "Precision for geodetic (LLA) angle text"},
  {"distanceLabel", "Distance Units:", "distanceCombo", "Units for distance text", "distancePrecision",
    "Precision for distance text"},
  {"altitudeLabel", "Altitude Units:", "altitudeCombo", "Units for altitude text", "altitudePrecision",
    "Precision for altitude text"},
  {"angleLabel", "Angle Units:", "angleCombo", "Units for angle text", "anglePrecision", "Precision for angle text"},
  {"speedLabel", "Speed Units:", "speedCombo", "Units for speed text", "speedPrecision", "Precision for speed text"},
  {"genericLabel", "Generic Units:", nullptr, "", "genericPrecision", "Precision for all other floating point values"},
  {"coordLabel", "Coordinate System:", "coordCombo", "Coordinate system for position text", nullptr, ""},
  {nullptr, "", nullptr, "", nullptr, ""},
  {"magVarLabel", "Magnetic Variance:", "magVarCombo", "Magnetic variance for angle text", nullptr, ""},
  {"timeZoneLabel", "Time Zone:", "timeZoneCombo",
    "Time zone to use when formatting times.  For clarity, formats which don't display the year always use UTC.",
    nullptr, ""},
  {"vertDatumLabel", "Vertical Datum:", "vertDatumCombo", "Vertical datum for altitude text", nullptr, ""},
};

void addUnit(QComboBox* box, UnitType_t unit)
{
  box->addItem(QString::fromUtf8(unitsGetTypeString(unit)), static_cast<int>(unit));
}

}

UnitSelectionWidget::UnitSelectionWidget(QWidget* parent)
  : QWidget(parent),
    form_(std::make_unique<Form>())
{
  setObjectName("UnitSelectionWidget");
  setWindowTitle(tr("Unit Selection"));
  resize(250, 303);
  setMinimumWidth(225);
  auto* verticalLayout = new QVBoxLayout(this);
  verticalLayout->setObjectName("verticalLayout");
  verticalLayout->setContentsMargins(0, 0, 0, 0);
  form_->useGlobalCheck = new QCheckBox(tr("Use Global Settings"), this);
  form_->useGlobalCheck->setObjectName("useGlobalCheck");
  form_->useGlobalCheck->setToolTip(tr("Context settings are ignored in favor of global settings"));
  form_->useGlobalCheck->setEnabled(false);
  verticalLayout->addWidget(form_->useGlobalCheck);
  form_->unitsWidget = new QWidget(this);
  form_->unitsWidget->setObjectName("unitsWidget");
  verticalLayout->addWidget(form_->unitsWidget);
  auto* gridLayout = new QGridLayout(form_->unitsWidget);
  gridLayout->setObjectName("gridLayout");
  gridLayout->setContentsMargins(0, 0, 0, 0);

  QList<QWidget*> focusOrder{form_->useGlobalCheck};
  int row = 0;
  for (const Row& spec : ROWS)
  {
    if (!spec.label)
    {
      ++row;
      continue;
    }
    auto* label = new QLabel(tr(spec.labelText), form_->unitsWidget);
    label->setObjectName(spec.label);
    gridLayout->addWidget(label, row, 0);
    QWidget* editor = nullptr;
    if (spec.editor)
    {
      auto* box = new QComboBox(form_->unitsWidget);
      box->setObjectName(spec.editor);
      box->setToolTip(tr(spec.editorTip));
      editor = box;
      focusOrder << box;
    }
    else
    {
      auto* na = new QLabel(tr("N/A"), form_->unitsWidget);
      na->setObjectName("genericNaLabel");
      na->setToolTip(tr("Other unit types are not automatically converted, only a precision can be set."));
      editor = na;
    }
    gridLayout->addWidget(editor, row, 1);
    if (spec.precision)
    {
      auto* spin = new QSpinBox(form_->unitsWidget);
      spin->setObjectName(spec.precision);
      spin->setToolTip(tr(spec.precisionTip));
      spin->setRange(0, 15);
      gridLayout->addWidget(spin, row, 2);
      focusOrder << spin;
      if (!spec.editor)
        label->setBuddy(spin);
    }
    if (spec.editor && qstrcmp(spec.label, "timeZoneLabel") != 0)
      label->setBuddy(editor);
    ++row;
  }
  focusOrder.removeOne(findChild<QComboBox*>("timeZoneCombo"));
  for (int i = 1; i < focusOrder.size(); ++i)
    setTabOrder(focusOrder[i - 1], focusOrder[i]);

  const auto box = [this](const char* name) { return findChild<QComboBox*>(name); };
  form_->timeCombo = box("timeCombo");
  form_->timeZoneCombo = box("timeZoneCombo");
  box("altitudeCombo")->setMaxVisibleItems(15);
  box("distanceCombo")->setMaxVisibleItems(15);
  UnitsComboBox::addTimeFormats(form_->timeCombo);
  UnitsComboBox::addDistanceUnits(box("distanceCombo"));
  UnitsComboBox::addAltitudeUnits(box("altitudeCombo"));
  UnitsComboBox::addSpeedUnits(box("speedCombo"));
  UnitsComboBox::addCoordinateSystems(box("coordCombo"));
  UnitsComboBox::addVerticalData(box("vertDatumCombo"));
  UnitsComboBox::addMagneticVariances(box("magVarCombo"));
  for (UnitType_t unit : {CU_DEGREES, CU_RADIANS, CU_MIL, CU_MILLIRADIANS, CU_BAM})
    addUnit(box("angleCombo"), unit);
  for (UnitType_t unit : {CU_DEGREES, CU_DEGREES_MINUTES, CU_DEGREES_MINUTES_SECONDS})
    addUnit(box("geodeticCombo"), unit);
  form_->timeZoneCombo->addItem(tr("UTC"), static_cast<int>(kelCore::TIMEZONE_UTC));
  form_->timeZoneCombo->addItem(tr("Local"), static_cast<int>(kelCore::TIMEZONE_LOCAL));

  // The settings in the order in which a newly bound context is shown.
  bindCombo_("timeCombo", &UnitContext::timeFormatChanged, &UnitContext::timeFormat, &UnitContext::setTimeFormat);
  bindPrecision_("timePrecision", &UnitContext::timePrecisionChanged, &UnitContext::timePrecision,
    &UnitContext::setTimePrecision);
  bindCombo_("geodeticCombo", &UnitContext::geodeticUnitsChanged, &UnitContext::geodeticUnits,
    &UnitContext::setGeodeticUnits);
  bindPrecision_("geodeticPrecision", &UnitContext::geodeticPrecisionChanged, &UnitContext::geodeticPrecision,
    &UnitContext::setGeodeticPrecision);
  bindCombo_("distanceCombo", &UnitContext::distanceUnitsChanged, &UnitContext::distanceUnits,
    &UnitContext::setDistanceUnits);
  bindPrecision_("distancePrecision", &UnitContext::distancePrecisionChanged, &UnitContext::distancePrecision,
    &UnitContext::setDistancePrecision);
  bindCombo_("altitudeCombo", &UnitContext::altitudeUnitsChanged, &UnitContext::altitudeUnits,
    &UnitContext::setAltitudeUnits);
  bindPrecision_("altitudePrecision", &UnitContext::altitudePrecisionChanged, &UnitContext::altitudePrecision,
    &UnitContext::setAltitudePrecision);
  bindCombo_("angleCombo", &UnitContext::angleUnitsChanged, &UnitContext::angleUnits, &UnitContext::setAngleUnits);
  bindPrecision_("anglePrecision", &UnitContext::anglePrecisionChanged, &UnitContext::anglePrecision,
    &UnitContext::setAnglePrecision);
  bindCombo_("speedCombo", &UnitContext::speedUnitsChanged, &UnitContext::speedUnits, &UnitContext::setSpeedUnits);
  bindPrecision_("speedPrecision", &UnitContext::speedPrecisionChanged, &UnitContext::speedPrecision,
    &UnitContext::setSpeedPrecision);
  bindPrecision_("genericPrecision", &UnitContext::genericPrecisionChanged, &UnitContext::genericPrecision,
    &UnitContext::setGenericPrecision);
  bindCombo_("coordCombo", &UnitContext::coordinateSystemChanged, &UnitContext::coordinateSystem,
    &UnitContext::setCoordinateSystem);
  bindCombo_("magVarCombo", &UnitContext::magneticVarianceChanged, &UnitContext::magneticVariance,
    &UnitContext::setMagneticVariance);
  bindCombo_("timeZoneCombo", &UnitContext::timeZoneChanged, &UnitContext::timeZone, &UnitContext::setTimeZone);
  bindCombo_("vertDatumCombo", &UnitContext::verticalDatumChanged, &UnitContext::verticalDatum,
    &UnitContext::setVerticalDatum);

  // The time-zone rule follows every time format selected in the panel, bound or not.
  connect(form_->timeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
    applyTimeZoneRule_(static_cast<kelCore::TimeFormat>(form_->timeCombo->itemData(index).toInt()));
  });
  connect(form_->useGlobalCheck, &QCheckBox::toggled, this, &UnitSelectionWidget::setUseGlobalSettings_);
}

UnitSelectionWidget::~UnitSelectionWidget() = default;

template <typename Value>
void UnitSelectionWidget::bindCombo_(const char* boxName, void (UnitContext::*changed)(Value),
  Value (UnitContext::*get)() const, void (UnitContext::*set)(Value))
{
  QComboBox* box = findChild<QComboBox*>(boxName);
  connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, box, set](int index) {
    if (context_)
      (context_->*set)(static_cast<Value>(box->itemData(index).toInt()));
  });
  const bool timeFormat = box == form_->timeCombo;
  const auto show = [this, box, timeFormat](Value value) {
    UnitsComboBox::setCurrentValue(box, static_cast<int>(value));
    if (timeFormat)
      applyTimeZoneRule_(static_cast<kelCore::TimeFormat>(value));
  };
  bindings_.push_back({[show, get](UnitContext* context) { show((context->*get)()); },
    [this, show, changed](UnitContext* context) { return connect(context, changed, this, show); }});
}

void UnitSelectionWidget::bindPrecision_(const char* spinName, void (UnitContext::*changed)(unsigned int),
  unsigned int (UnitContext::*get)() const, void (UnitContext::*set)(unsigned int))
{
  QSpinBox* spin = findChild<QSpinBox*>(spinName);
  connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, set](int value) {
    if (context_)
      (context_->*set)(static_cast<unsigned int>(value));
  });
  // Precisions beyond the spin box's range show as its maximum.
  const auto show = [spin](unsigned int value) { spin->setValue(static_cast<int>(std::min(value, 15u))); };
  bindings_.push_back({[show, get](UnitContext* context) { show((context->*get)()); },
    [this, show, changed](UnitContext* context) { return connect(context, changed, this, show); }});
}

bool UnitSelectionWidget::allowsLocalTime_(kelCore::TimeFormat format)
{
  return format == kelCore::TIMEFORMAT_ORDINAL || format == kelCore::TIMEFORMAT_MONTHDAY ||
    format == kelCore::TIMEFORMAT_DTG;
}

void UnitSelectionWidget::applyTimeZoneRule_(kelCore::TimeFormat format)
{
  const bool local = allowsLocalTime_(format);
  form_->timeZoneCombo->setEnabled(local);
  if (!local)
    UnitsComboBox::setCurrentValue(form_->timeZoneCombo, kelCore::TIMEZONE_UTC);
}

void UnitSelectionWidget::setContext(UnitRegistry* registry, UnitContext* context)
{
  if (registry == registry_ && context == context_)
    return;
  if (registry != registry_)
  {
    if (registry_)
      disconnect(registry_, &UnitRegistry::contextGlobalMirrorChanged, this, &UnitSelectionWidget::showGlobalMirror_);
    registry_ = registry;
    if (registry_)
      connect(registry_, &UnitRegistry::contextGlobalMirrorChanged, this, &UnitSelectionWidget::showGlobalMirror_);
  }
  for (const QMetaObject::Connection& connection : contextConnections_)
    disconnect(connection);
  contextConnections_.clear();

  // Nothing is written to any context while the controls show the new one.
  context_ = nullptr;
  if (context)
  {
    for (const Binding& binding : bindings_)
      binding.show(context);
    for (const Binding& binding : bindings_)
      contextConnections_.push_back(binding.follow(context));
  }
  context_ = context;

  if (registry_)
  {
    const bool mirrored = registry_->isGlobalMirror(context_);
    form_->unitsWidget->setEnabled(!mirrored);
    form_->useGlobalCheck->setChecked(mirrored);
    form_->useGlobalCheck->setEnabled(context_ != registry_->globalContext());
  }
}

void UnitSelectionWidget::showGlobalMirror_(UnitContext* context, bool mirrored)
{
  if (context != context_)
    return;
  form_->unitsWidget->setEnabled(!mirrored);
  form_->useGlobalCheck->setChecked(mirrored);
}

void UnitSelectionWidget::setUseGlobalSettings_(bool useGlobal)
{
  if (registry_ && context_)
    registry_->setGlobalMirror(context_, useGlobal);
}

UnitSelectionWidget* UnitSelectionWidget::bindTo(QToolButton* button, UnitRegistry* registry, UnitContext* context)
{
  if (!button)
    return nullptr;
  auto* menu = new QMenu(button);
  auto* panel = new UnitSelectionWidget(menu);
  panel->setContentsMargins(9, 9, 9, 9);
  panel->setContext(registry, context);
  auto* action = new QWidgetAction(button);
  action->setDefaultWidget(panel);
  menu->addAction(action);
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  return panel;
}

}
