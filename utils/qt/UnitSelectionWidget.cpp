/*
 * Shows and edits the values of one unit context in a panel. The constructor connects each control
 * once and records a Binding for it; setContext then runs the bindings to show a context's values
 * and to follow its change signals. An edit goes from the control to context_ through the setter,
 * and a change in the context comes back through the follow connection. The check box goes through
 * the registry, which switches the context between its own values and the global ones and reports
 * back to showGlobalMirror_.
 */
#include "utils/qt/UnitSelectionWidget.h"

#include <functional>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QWidgetAction>
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "utils/qt/UnitsComboBox.h"
#include "ui_UnitSelectionWidget.h"

namespace UTILS
{

/// How one setting is shown from a context and followed as it changes.
struct UnitSelectionWidget::Binding
{
  std::function<void(UnitContext*)> show;
  // Connects the context's change signal to the control and returns the connection, which
  // setContext keeps so that it can drop it later.
  std::function<QMetaObject::Connection(UnitContext*)> follow;
};

namespace
{

// The unit code goes in as item data, which bindCombo_ casts back to the setter's type; the text
// is for display only.
void addUnit(QComboBox* box, UnitType_t unit)
{
  box->addItem(QString::fromUtf8(unitsGetTypeString(unit)), static_cast<int>(unit));
}

}

UnitSelectionWidget::UnitSelectionWidget(QWidget* parent)
  : QWidget(parent),
    form_(std::make_unique<Ui_UnitSelectionWidget>())
{
  form_->setupUi(this);
  // The combo boxes are filled before they are connected, because the first item added to an empty
  // one moves its index from -1 to 0 and emits currentIndexChanged.
  UnitsComboBox::addTimeFormats(form_->timeCombo);
  UnitsComboBox::addDistanceUnits(form_->distanceCombo);
  UnitsComboBox::addAltitudeUnits(form_->altitudeCombo);
  UnitsComboBox::addSpeedUnits(form_->speedCombo);
  UnitsComboBox::addCoordinateSystems(form_->coordCombo);
  UnitsComboBox::addVerticalData(form_->vertDatumCombo);
  UnitsComboBox::addMagneticVariances(form_->magVarCombo);
  for (UnitType_t unit : {CU_DEGREES, CU_RADIANS, CU_MIL, CU_MILLIRADIANS, CU_BAM})
    addUnit(form_->angleCombo, unit);
  for (UnitType_t unit : {CU_DEGREES, CU_DEGREES_MINUTES, CU_DEGREES_MINUTES_SECONDS})
    addUnit(form_->geodeticCombo, unit);
  form_->timeZoneCombo->addItem(tr("UTC"), static_cast<int>(kelCore::TIMEZONE_UTC));
  form_->timeZoneCombo->addItem(tr("Local"), static_cast<int>(kelCore::TIMEZONE_LOCAL));

  // The settings in the order in which a newly bound context is shown.
  bindCombo_(form_->timeCombo, &UnitContext::timeFormatChanged, &UnitContext::timeFormat, &UnitContext::setTimeFormat);
  bindPrecision_(form_->timePrecision, &UnitContext::timePrecisionChanged, &UnitContext::timePrecision,
    &UnitContext::setTimePrecision);
  bindCombo_(form_->geodeticCombo, &UnitContext::geodeticUnitsChanged, &UnitContext::geodeticUnits,
    &UnitContext::setGeodeticUnits);
  bindPrecision_(form_->geodeticPrecision, &UnitContext::geodeticPrecisionChanged, &UnitContext::geodeticPrecision,
    &UnitContext::setGeodeticPrecision);
  bindCombo_(form_->distanceCombo, &UnitContext::distanceUnitsChanged, &UnitContext::distanceUnits,
    &UnitContext::setDistanceUnits);
  bindPrecision_(form_->distancePrecision, &UnitContext::distancePrecisionChanged, &UnitContext::distancePrecision,
    &UnitContext::setDistancePrecision);
  bindCombo_(form_->altitudeCombo, &UnitContext::altitudeUnitsChanged, &UnitContext::altitudeUnits,
    &UnitContext::setAltitudeUnits);
  bindPrecision_(form_->altitudePrecision, &UnitContext::altitudePrecisionChanged, &UnitContext::altitudePrecision,
    &UnitContext::setAltitudePrecision);
  bindCombo_(form_->angleCombo, &UnitContext::angleUnitsChanged, &UnitContext::angleUnits, &UnitContext::setAngleUnits);
  bindPrecision_(form_->anglePrecision, &UnitContext::anglePrecisionChanged, &UnitContext::anglePrecision,
    &UnitContext::setAnglePrecision);
  bindCombo_(form_->speedCombo, &UnitContext::speedUnitsChanged, &UnitContext::speedUnits, &UnitContext::setSpeedUnits);
  bindPrecision_(form_->speedPrecision, &UnitContext::speedPrecisionChanged, &UnitContext::speedPrecision,
    &UnitContext::setSpeedPrecision);
  bindPrecision_(form_->genericPrecision, &UnitContext::genericPrecisionChanged, &UnitContext::genericPrecision,
    &UnitContext::setGenericPrecision);
  bindCombo_(form_->coordCombo, &UnitContext::coordinateSystemChanged, &UnitContext::coordinateSystem,
    &UnitContext::setCoordinateSystem);
  bindCombo_(form_->magVarCombo, &UnitContext::magneticVarianceChanged, &UnitContext::magneticVariance,
    &UnitContext::setMagneticVariance);
  bindCombo_(form_->timeZoneCombo, &UnitContext::timeZoneChanged, &UnitContext::timeZone, &UnitContext::setTimeZone);
  bindCombo_(form_->vertDatumCombo, &UnitContext::verticalDatumChanged, &UnitContext::verticalDatum,
    &UnitContext::setVerticalDatum);

  // The time-zone rule follows every time format selected in the panel, bound or not.
  connect(form_->timeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
    applyTimeZoneRule_(static_cast<kelCore::TimeFormat>(form_->timeCombo->itemData(index).toInt()));
  });
  connect(form_->useGlobalCheck, &QCheckBox::toggled, this, &UnitSelectionWidget::setUseGlobalSettings_);
}

UnitSelectionWidget::~UnitSelectionWidget() = default;

// Ties a combo box to one setting in both directions. The edit handler looks up context_ at each
// call, so a single connection serves whichever context is bound and does nothing while there is
// none.
template <typename Value>
void UnitSelectionWidget::bindCombo_(QComboBox* box, void (UnitContext::*changed)(Value),
  Value (UnitContext::*get)() const, void (UnitContext::*set)(Value))
{
  connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, box, set](int index) {
    if (context_)
      (context_->*set)(static_cast<Value>(box->itemData(index).toInt()));
  });
  // Showing a format that is already selected emits no index change, so the show function applies
  // the time-zone rule itself.
  const bool timeFormat = box == form_->timeCombo;
  const auto show = [this, box, timeFormat](Value value) {
    UnitsComboBox::setCurrentValue(box, static_cast<int>(value));
    if (timeFormat)
      applyTimeZoneRule_(static_cast<kelCore::TimeFormat>(value));
  };
  bindings_.push_back({[show, get](UnitContext* context) { show((context->*get)()); },
    [this, show, changed](UnitContext* context) { return connect(context, changed, this, show); }});
}

// Does for digit counts what bindCombo_ does for choices. The limit is applied before the cast to
// int, so a value too large for int shows as 15 and not as a negative number.
void UnitSelectionWidget::bindPrecision_(QSpinBox* spin, void (UnitContext::*changed)(unsigned int),
  unsigned int (UnitContext::*get)() const, void (UnitContext::*set)(unsigned int))
{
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

// Disables the zone box and puts it on UTC for a format without local time. A later format that
// allows local time enables the box again but does not bring back an earlier choice.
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
  // The old context's signals are cut before the new values are shown, or a change in it would
  // still move the controls.
  for (const QMetaObject::Connection& connection : contextConnections_)
    disconnect(connection);
  contextConnections_.clear();

  // Nothing is written to any context while the controls show the new one.
  context_ = nullptr;
  if (context)
  {
    // Spin boxes emit valueChanged as they are set, but with context_ null their handlers skip the
    // setter, so a precision of 20 shown as 15 is not written back as 15.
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
    // If this toggles the box, setGlobalMirror is asked for the state the context already has and
    // returns without effect.
    form_->useGlobalCheck->setChecked(mirrored);
    form_->useGlobalCheck->setEnabled(context_ != registry_->globalContext());
  }
}

void UnitSelectionWidget::showGlobalMirror_(UnitContext* context, bool mirrored)
{
  if (context != context_)
    return;
  form_->unitsWidget->setEnabled(!mirrored);
  // The toggle this may cause asks the registry for the state it has just set, so setGlobalMirror
  // returns without another signal and no loop arises.
  form_->useGlobalCheck->setChecked(mirrored);
}

void UnitSelectionWidget::setUseGlobalSettings_(bool useGlobal)
{
  // The controls are not touched here: the proxy emits the values that differ, which the follow
  // connections show, and contextGlobalMirrorChanged enables or disables the units.
  if (registry_ && context_)
    registry_->setGlobalMirror(context_, useGlobal);
}

// Gives the button a pop-up menu that holds a new panel, and returns the panel, or null without a
// button. The menu has the button as parent because setMenu takes no ownership; the action owns
// the panel once setDefaultWidget is called, so the caller must not delete it.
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
