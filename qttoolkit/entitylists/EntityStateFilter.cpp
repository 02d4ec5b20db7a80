/*
 * Judges entities by whether they are active at the clock's current time and announces when that
 * judgement may have changed. A new state arrives from a combo box, from saved settings or from a
 * direct call, and ends in entityStateChanged_(), which stores it and raises filterUpdated(). Time
 * changes take a second path, from the observer registered with the clock to newTime_(), and raise
 * the same signal.
 */
#include "qttoolkit/entitylists/EntityStateFilter.h"

#include <QComboBox>
#include <QMetaMethod>
#include "core/time/TimeStamp.h"
#include "kelData/DataStoreHelpers.h"

namespace kelQt {

namespace {

const QString STATE_SETTINGS_KEY = "EntityStateFilter";

}

/// Tells the filter of every time change of the clock.
class EntityStateFilter::TimeObserver : public kelCore::Clock::TimeObserver
{
public:
  explicit TimeObserver(EntityStateFilter* filter) : filter_(filter) {}

  void onSetTime(const kelCore::TimeStamp&, bool) override { filter_->newTime_(); }
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

private:
  EntityStateFilter* filter_;
};

EntityStateFilter::EntityStateFilter(const kelData::DataStore& dataStore, kelCore::Clock& clock, bool showWidget)
  : dataStore_(dataStore),
    clock_(clock),
    showWidget_(showWidget),
    state_(BOTH),
    clockAdapter_(std::make_shared<TimeObserver>(this))
{
  clock_.registerTimeCallback(clockAdapter_);
}

EntityStateFilter::~EntityStateFilter()
{
  // The observer keeps a bare pointer to this filter, so it leaves the clock here; a time change
  // arriving later could otherwise reach a destroyed object.
  clock_.removeTimeCallback(clockAdapter_);
}

bool EntityStateFilter::acceptEntity(uint64_t id) const
{
  if (state_ == BOTH)
    return true;
  const double time = clock_.currentTime().secondsSinceRefYear(dataStore_.referenceYear()).toDouble();
  const bool active = kelData::DataStoreHelpers::isEntityActive(dataStore_, id, time);
  return state_ == ACTIVE ? active : !active;
}

QWidget* EntityStateFilter::widget(QWidget* newWidgetParent) const
{
  if (!showWidget_)
    return nullptr;
  auto* box = new QComboBox(newWidgetParent);
  box->setWindowTitle("Entity State Filter:");
  box->addItem(tr("Active"));
  box->addItem(tr("Not Active"));
  box->addItem(tr("Active and Not Active"));
  box->setCurrentIndex(state_);
  // Connected only after the box is filled and set: the first addItem() moves the index from -1 to
  // 0, which would otherwise switch the filter to ACTIVE.
  connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EntityStateFilter::entityStateChanged_);
  connect(this, &EntityStateFilter::entityStateChanged, box, &QComboBox::setCurrentIndex);
  return box;
}

void EntityStateFilter::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  settings.insert(STATE_SETTINGS_KEY, static_cast<int>(state_));
}

void EntityStateFilter::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  const auto found = settings.find(STATE_SETTINGS_KEY);
  if (found == settings.end())
    return;
  const int value = found.value().toInt();
  setStateFilter(value < ACTIVE || value > BOTH ? BOTH : static_cast<State>(value));
}

EntityStateFilter::State EntityStateFilter::stateFilter() const
{
  return state_;
}

void EntityStateFilter::setStateFilter(State state)
{
  if (isSignalConnected(QMetaMethod::fromSignal(&EntityStateFilter::entityStateChanged)))
    emit entityStateChanged(state);
  else
    entityStateChanged_(state);
}

void EntityStateFilter::entityStateChanged_(int state)
{
  // With several boxes connected, each one that moves reports the same index. The first report
  // stores the state and the others stop here, so filterUpdated() goes out once.
  if (state == state_)
    return;
  state_ = static_cast<State>(state);
  emit filterUpdated();
}

void EntityStateFilter::newTime_()
{
  // Under BOTH the answer does not depend on time, so clock changes cost no filtering.
  if (state_ != BOTH)
    emit filterUpdated();
}

}
