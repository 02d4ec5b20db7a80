/*
 * Connects the entity list's signals to the host's camera. Opening the context menu runs
 * updateCenterEnable_, which sets the state of the centre entry and may leave an offered time in
 * pendingTime_. Choosing the entry for one entity uses that time up, moving the clock before the
 * camera. Double clicks and group centring change no time and refuse inactive entities with a
 * toast. Except for the offered-time path, which relies on the menu's check, activity is decided
 * by isActive_.
 */
#include "plugins/scenarioeditor/shell/QtCenterEntity.h"

#include <string>
#include <vector>
#include <QMenu>
#include "core/text/NumberUtils.h"
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANEView.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace PluginUtils
{

namespace
{

/// Reads an entity preference; false when the host cannot answer it.
bool readPreference(uint64_t id, const std::string& path, std::string* value)
{
  return PIORVANE::getPreference(id, path, value) == 0;
}

}

QtCenterEntity::QtCenterEntity(kelQt::EntityTreeComposite& entityList, QObject* parent)
  : QObject(parent), entityList_(entityList), timeFormats_(std::make_unique<kelCore::TimeFormatterRegistry>(false))
{
  connect(&entityList_, &kelQt::EntityTreeComposite::rightClickMenuRequested, this,
    &QtCenterEntity::updateCenterEnable_);
  connect(&entityList_, &kelQt::EntityTreeComposite::centerOnEntityRequested, this,
    &QtCenterEntity::centerOnEntityAndAdjustTime_);
  connect(&entityList_, &kelQt::EntityTreeComposite::centerOnSelectionRequested, this,
    &QtCenterEntity::centerOnSelection_);
  connect(&entityList_, &kelQt::EntityTreeComposite::itemDoubleClicked, this, &QtCenterEntity::centerOnEntity_);
  // A double click centres instead of expanding.
  entityList_.setExpandsOnDoubleClick(false);
}

QtCenterEntity::~QtCenterEntity() = default;

void QtCenterEntity::setTimeFormat(kelCore::TimeFormat format)
{
  timeFormat_ = format;
}

void QtCenterEntity::setTimePrecision(unsigned int precision)
{
  timePrecision_ = static_cast<uint16_t>(precision);
}

void QtCenterEntity::updateCenterEnable_()
{
  // Drops the offer of an earlier menu, so that a later centring cannot jump to a time meant for
  // another selection.
  pendingTime_ = -1.0;
  const QList<uint64_t> ids = entityList_.selectedItems();
  if (ids.isEmpty())
  {
    entityList_.setUseCenterAction(false, tr("No entities selected"));
    return;
  }
  // Id 0 is the scenario, which has no position to centre on. Among several ids it is merely
  // skipped below.
  if (ids.size() == 1 && ids.front() == 0)
  {
    entityList_.setUseCenterAction(false, tr("Scenario selected"));
    return;
  }
  for (uint64_t id : ids)
  {
    double firstTime = -1.0;
    double lastTime = -1.0;
    if (id == 0 || isActive_(id, &firstTime, &lastTime))
      continue;
    // A time is offered only for a single entity with a known range, and only while the clock may
    // be moved. An entity that its draw preference switches off comes back with both times at -1,
    // so it gets no offer: moving the clock would not make it visible.
    if (ids.size() == 1 && QtSep::hasTime(firstTime) && !isLiveMode_() && !DOVeri::clockGetUserControlsDisabled())
    {
      const double visualTime = DOVeri::clockGetVisualTime();
      // Picks the nearer end of the range. For a range of 10 to 20 s, a visual time of 5 offers 10
      // and a visual time of 25 offers 20.
      if (firstTime > visualTime)
        pendingTime_ = firstTime;
      else if (visualTime > lastTime)
        pendingTime_ = lastTime;
      if (pendingTime_ != -1.0)
      {
        const int referenceYear = DOVeri::getReferenceYear();
        // The pending time counts seconds from the reference year, so the year is needed to turn
        // it into a time stamp for display.
        const std::string time = timeFormats_->toString(timeFormat_,
          kelCore::TimeStamp(referenceYear, kelCore::Seconds(pendingTime_)), referenceYear, timePrecision_);
        entityList_.setUseCenterAction(true, tr("Time ") + QString::fromStdString(time));
        // Returns with pendingTime_ still set; centerOnEntityAndAdjustTime_ picks it up if the
        // user chooses the entry.
        return;
      }
    }
    // The first inactive entity settles the matter: one is enough to disable the entry for the
    // whole selection.
    entityList_.setUseCenterAction(false, tr("Inactive entity selected"));
    return;
  }
  entityList_.setUseCenterAction(true);
}

void QtCenterEntity::centerOnEntityAndAdjustTime_(uint64_t id)
{
  if (id == 0)
    return;
  if (pendingTime_ != -1.0)
  {
    // The clock moves first, so that the entity is inside its time range when the camera is
    // tethered. Clearing the offer afterwards makes it good for one use.
    DOVeri::clockSetVisualTime(pendingTime_);
    pendingTime_ = -1.0;
  }
  PIORVANE::tetherCamera(PIORVANE::getCurrentViewport(), id);
}

void QtCenterEntity::centerOnEntity_(uint64_t id)
{
  if (id == 0)
    return;
  double firstTime = -1.0;
  double lastTime = -1.0;
  if (isActive_(id, &firstTime, &lastTime))
    PIORVANE::tetherCamera(PIORVANE::getCurrentViewport(), id);
  else
    showInactiveToast_();
}

void QtCenterEntity::centerOnSelection_(QList<uint64_t> ids)
{
  std::vector<DOVeri::UniqueID_t> active;
  for (uint64_t id : ids)
  {
    if (id == 0)
      continue;
    double firstTime = -1.0;
    double lastTime = -1.0;
    if (!isActive_(id, &firstTime, &lastTime))
    {
      // One inactive entity refuses the whole group, and the camera stays where it is.
      showInactiveToast_();
      return;
    }
    active.push_back(id);
  }
  // If only the scenario was selected the list is empty, and neither branch runs.
  if (active.size() == 1)
    PIORVANE::tetherCamera(PIORVANE::getCurrentViewport(), active.front());
  else if (active.size() > 1)
    PIORVANE::tetherCamera(PIORVANE::getCurrentViewport(), active);
}

bool QtCenterEntity::isActive_(uint64_t id, double* firstTime, double* lastTime) const
{
  *firstTime = -1.0;
  *lastTime = -1.0;
  const bool tenSeries = PIORVANE::runningInORVANE10();
  std::string value;
  // A preference that cannot be read counts as drawn; only a readable value that is not a true
  // token hides the entity.
  if (tenSeries && readPreference(id, "commonPrefs.draw", &value) && !kelCore::stringIsTrueToken(value))
    return false;
  if (isLiveMode_())
  {
    std::string dataDraw;
    // In live mode the time range plays no part: the data-draw preference decides, and without an
    // answer the entity counts as active.
    if (tenSeries && readPreference(id, "commonPrefs.dataDraw", &dataDraw))
      return kelCore::stringIsTrueToken(dataDraw);
    return true;
  }
  *firstTime = DOVeri::getEarliestTime(id);
  *lastTime = DOVeri::getLatestTime(id);
  // The host's "no data" answer counts like -1: an entity without a time range is active.
  if (!QtSep::hasTime(*firstTime))
    return true;
  const double visualTime = DOVeri::clockGetVisualTime();
  // Both ends belong to the range: for 10 to 20 s the entity is active at exactly 10 and exactly
  // 20.
  return *firstTime <= visualTime && visualTime <= *lastTime;
}

bool QtCenterEntity::isLiveMode_() const
{
  // An active visual time rules out live mode, whatever the clock mode says.
  if (DOVeri::clockIsVisualTimeActive())
    return false;
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  return mode == DOVeri::PI_CLOCKMODE_FREEWHEEL || mode == DOVeri::PI_CLOCKMODE_SIMULATION;
}

void QtCenterEntity::showInactiveToast_() const
{
  ZADezuri::showToastNotification(tr("Cannot center on inactive entity.").toStdString(), ZADezuri::TOASTDURATION_SHORT);
}

}
