#pragma once

#include <memory>
#include "core/time/Clock.h"
#include "kelData/DataStore.h"
#include "qttoolkit/entitytree/EntityFilter.h"

namespace kelQt {

/**
 * Accepts entities that are active, not active, or either, at the clock's
 * current time. Outside "either" it re-filters at every clock time change.
 * Its widget is a three-entry combo box kept in step with the filter. The
 * clock must outlive the filter.
 */
class EntityStateFilter : public EntityFilter
{
  Q_OBJECT

public:
  /// The states; an entry's row in the combo box is its value.
  enum State : int
  {
    ACTIVE = 0,
    NOT_ACTIVE = 1,
    BOTH = 2
  };

  /// Starts in BOTH; `showWidget` says whether widget() builds the combo box.
  EntityStateFilter(const kelData::DataStore& dataStore, kelCore::Clock& clock, bool showWidget);
  ~EntityStateFilter() override;

  bool acceptEntity(uint64_t id) const override;
  QWidget* widget(QWidget* newWidgetParent) const override;
  /// Writes "EntityStateFilter" with the state as int.
  void getFilterSettings(QMap<QString, QVariant>& settings) const override;
  /// Applies "EntityStateFilter" when present; a value outside the states is taken as BOTH.
  void setFilterSettings(const QMap<QString, QVariant>& settings) override;

  State stateFilter() const;
  /// Moves a connected combo box, which passes the change back; without one applies it directly.
  void setStateFilter(State state);

signals:
  /// Moves the connected combo boxes.
  void entityStateChanged(int state);

private slots:
  /// Takes a new state and re-filters when it differs.
  void entityStateChanged_(int state);

private:
  class TimeObserver;

  /// Re-filters unless the state is BOTH.
  void newTime_();

  const kelData::DataStore& dataStore_;
  kelCore::Clock& clock_;
  bool showWidget_;
  State state_;
  std::shared_ptr<TimeObserver> clockAdapter_;
};

}
