#pragma once

#include <cstdint>
#include <memory>
#include <QList>
#include <QObject>
#include <osg/observer_ptr>
#include "core/time/TimeFormatter.h"
#include "kelData/DataStore.h"
#include "kelVis/CentroidManager.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"

namespace kelCore {
class Clock;
class TimeFormatterRegistry;
}

namespace kelVis {
class EntityNode;
}

namespace kelQt {

class EntityTreeComposite;

/// Centres the focused 3-D view on entities: its camera is tethered to one entity, or aimed at the
/// centroid of several. The managers are only observed; once they are gone every call does nothing.
class CenterEntity : public QObject
{
  Q_OBJECT

public:
  CenterEntity(kelVis::FocusManager& focusManager, kelVis::ScenarioManager& scenarioManager, QObject* parent = nullptr);
  ~CenterEntity() override;

  /// The centroid manager that centres on several entities; null clears it.
  void setCentroidManager(kelVis::CentroidManager* centroidManager);
  /// The entity node that the focused view would centre on, or null.
  kelVis::EntityNode* getViewCenterableNode(uint64_t id) const;

public slots:
  /// Tethers the focused view to the entity; without force only while it is active and visible.
  void centerOnEntity(uint64_t id, bool force);
  /// The same without force.
  void centerOnEntity(uint64_t id);
  /// Centres on one entity, or on the centroid of several (active or not).
  void centerOnSelection(const QList<uint64_t>& ids);

private:
  osg::observer_ptr<kelVis::FocusManager> focusManager_;
  osg::observer_ptr<kelVis::ScenarioManager> scenarioManager_;
  osg::observer_ptr<kelVis::CentroidManager> centroidManager_;
};

/**
 * Connects an entity list to a CenterEntity. Each time the list's context
 * menu opens it enables or disables the centre entry. For one selected
 * platform or custom rendering that is not active now, while the store's
 * bound clock may be moved, it offers the nearest time at which the entity
 * can be shown (its nearest update, or its nearest data-draw time); the
 * centre entry then moves the clock there first.
 */
class BindCenterEntityToEntityTreeComposite : public QObject
{
  Q_OBJECT

public:
  BindCenterEntityToEntityTreeComposite(CenterEntity& centerEntity, EntityTreeComposite& composite,
    kelData::DataStore& dataStore, QObject* parent = nullptr);
  ~BindCenterEntityToEntityTreeComposite() override;

  /// Connects the list's menu and centre requests; with centerOnDoubleClick a double click centres too.
  void bind(bool centerOnDoubleClick);

public slots:
  /// Format of the time shown in the centre entry.
  void setTimeFormat(kelCore::TimeFormat timeFormat);
  /// Decimal places of the time shown in the centre entry.
  void setTimePrecision(unsigned int precision);

private slots:
  /// Enables or disables the centre entry for the list's selection.
  void updateCenterEnable_();
  /// Moves the clock to the offered time, if any, then centres with force.
  void centerOnEntity_(uint64_t id);

private:
  /// The store's bound clock when the user may move it (not disabled, not live), else null.
  kelCore::Clock* movableClock_() const;
  /// The time of the platform's update nearest to the data time; -1 when it cannot be shown.
  double getPlatformNearestTime_(uint64_t id) const;
  /// The nearest time at which the custom rendering draws; -1 when none.
  double getCustomRenderingNearestTime_(uint64_t id) const;
  /// The last time at or before `time` at which the custom rendering draws; -1 when none.
  static double getCustomRenderingEarlierTime_(double time, const kelData::DataStore::CustomRenderingCommandSlice& slice);
  /// The first time at or after `time` at which the custom rendering draws; -1 when none.
  static double getCustomRenderingLaterTime_(double time, const kelData::DataStore::CustomRenderingCommandSlice& slice);

  CenterEntity& centerEntity_;
  EntityTreeComposite& composite_;
  kelData::DataStore& dataStore_;
  std::unique_ptr<kelCore::TimeFormatterRegistry> timeFormatter_;
  kelCore::TimeFormat timeFormat_;
  unsigned int timePrecision_;
  double newTime_;
};

}
