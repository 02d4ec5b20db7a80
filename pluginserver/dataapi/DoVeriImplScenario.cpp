// Scenario-wide properties kept in the store and the calls that drive the scenario's clock.

#include <cfloat>
#include <cmath>
#include <osgEarth/Viewpoint>
#include "core/time/Clock.h"
#include "core/time/Angle.h"
#include "core/time/VisualizationClock.h"
#include "kelVis/EyePositionManager.h"
#include "kelVis/View.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/DoVeriImpl.h"
#include "pluginserver/dataapi/EntityStatusManager.h"
#include "pluginserver/dataapi/PluginEventAnnouncer.h"
#include "pluginserver/dataapi/PluginUtils.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"

namespace PIServer
{

namespace
{

/// The unit context of the time format plug-ins read and set.
const char HUD_CONTEXT[] = "HUD";
/// The unit context whose units new entities' labels take.
const char ENTITY_DEFAULTS_CONTEXT[] = "Entity Defaults";

/// Sets the field of the message to the value unless it is set already.
template <class Message, class Value>
void fillUnset(Message& message, bool (Message::*has)() const, void (Message::*set)(Value), Value value)
{
  // Value is deduced from the setter and from the argument alike, so the two types must match
  // exactly. A mismatch fails to compile, so callers cast the argument where needed.
  if (!(message.*has)())
    (message.*set)(value);
}

}

// Null when there is no scenario, so each clock call tests the result before using it.
kelCore::Clock* DoVeriImpl::clock_() const
{
  return scenario_ ? scenario_->clock() : nullptr;
}

// Seconds exchanged with plug-ins count from the start of the store's reference year: with 2020 as
// that year, 60.0 is one minute into 2020. seconds_ is the inverse, and both read the year anew on
// each call.
kelCore::TimeStamp DoVeriImpl::stamp_(double seconds) const
{
  return kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(seconds));
}

double DoVeriImpl::seconds_(const kelCore::TimeStamp& stamp) const
{
  return stamp.secondsSinceRefYear(store_.referenceYear()).toDouble();
}

// Scenario properties

std::string DoVeriImpl::getDescription()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->description();
}

void DoVeriImpl::setDescription(std::string const& description)
{
  kelData::DataStore::Transaction txn;
  store_.mutable_scenarioProperties(&txn)->set_description(description);
  txn.commit();
}

std::string DoVeriImpl::getClassification()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->classification().label();
}

void DoVeriImpl::setClassification(std::string const& label)
{
  // Unlike the description, the classification can be changed only once a scenario is present and
  // loaded. Until then the call reports an error and leaves the store alone.
  if (!scenario_)
    return errorMsg_("setClassification(): NULL Data Store or Scenario.\n");
  if (!scenario_->isScenarioInitialized())
    return errorMsg_("setClassification(): Scenario not loaded.\n");
  kelData::DataStore::Transaction txn;
  store_.mutable_scenarioProperties(&txn)->mutable_classification()->set_label(label);
  txn.commit();
}

unsigned int DoVeriImpl::getClassificationColor()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->classification().fontcolor();
}

void DoVeriImpl::setClassificationColor(unsigned int color)
{
  if (!scenario_)
    return errorMsg_("setClassificationColor(): NULL Data Store or Scenario.\n");
  if (!scenario_->isScenarioInitialized())
    return errorMsg_("setClassificationColor(): Scenario not loaded.\n");
  kelData::DataStore::Transaction txn;
  store_.mutable_scenarioProperties(&txn)->mutable_classification()->set_fontcolor(color);
  txn.commit();
}

int DoVeriImpl::getReferenceYear()
{
  return store_.referenceYear();
}

void DoVeriImpl::setReferenceYear(int year)
{
  // Setting the same year again must do nothing, because the steps below would throw the clock
  // back to the start of the year.
  if (year == store_.referenceYear())
    return;
  kelData::DataStore::Transaction txn;
  store_.mutable_scenarioProperties(&txn)->set_referenceyear(static_cast<uint32_t>(year));
  txn.commit();
  // The clock moves after the commit, when the store already counts from the new year. Going from
  // 2020 to 2021 puts the clock at the start of 2021, and clockGetTime then reads 0.
  if (kelCore::Clock* clock = clock_())
    clock->setTime(kelCore::TimeStamp(year, kelCore::Seconds(0.0)));
}

double DoVeriImpl::getLatitudeOrigin()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->coordinateframe().referencella().lat();
}

double DoVeriImpl::getLongitudeOrigin()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->coordinateframe().referencella().lon();
}

double DoVeriImpl::getAltitudeOrigin()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->coordinateframe().referencella().alt();
}

// A null argument leaves that coordinate as stored, which lets the single setters and setOriginLLA
// share one path and one commit.
void DoVeriImpl::setOrigin_(const double* latitude, const double* longitude, const double* altitude)
{
  kelData::DataStore::Transaction txn;
  kelData::CoordinateFrame::ReferencePosition* origin =
    store_.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->mutable_referencella();
  if (latitude)
    origin->set_lat(*latitude);
  if (longitude)
    origin->set_lon(*longitude);
  if (altitude)
    origin->set_alt(*altitude);
  // The values are read back from the edited origin, so the view gets a complete position even if
  // one coordinate changed. Setting latitude 0.5 with 0.2 and 0 stored for the others centers on
  // 0.5, 0.2, 0.
  centerOrigin_(origin->lat(), origin->lon(), origin->alt());
  txn.commit();
}

// Moves the main view to the new origin, but only while no eye positions are saved; with saved
// ones the camera stays where it is. Latitude and longitude come in radians.
void DoVeriImpl::centerOrigin_(double latitude, double longitude, double altitude) const
{
  osg::ref_ptr<kelVis::View> view;
  // The view is held by an observer that does not keep it alive. Locking it into a ref_ptr does so
  // for the length of this call, and fails if the view is gone.
  if (!mainView_.lock(view) || !eyePositions_)
    return;
  std::vector<kelVis::EyePosition*> saved;
  eyePositions_->getEyePositions(saved);
  if (!saved.empty())
    return;
  // The tether is released first, since a camera that follows an entity would not stay at the
  // point set below.
  view->tetherCamera(nullptr);
  const osgEarth::Viewpoint now = view->getViewpoint();
  // Heading, pitch and range are carried over from the present viewpoint, so the view shifts to
  // the origin without turning or zooming. The angles of the position are converted to degrees for
  // it.
  view->lookAt(latitude * kelCore::RAD2DEG, longitude * kelCore::RAD2DEG, altitude,
               now.heading()->as(osgEarth::Units::DEGREES), now.pitch()->as(osgEarth::Units::DEGREES),
               now.range()->as(osgEarth::Units::METERS), 0.0);
}

void DoVeriImpl::setLatitudeOrigin(double latitude)
{
  setOrigin_(&latitude, nullptr, nullptr);
}

void DoVeriImpl::setLongitudeOrigin(double longitude)
{
  setOrigin_(nullptr, &longitude, nullptr);
}

void DoVeriImpl::setAltitudeOrigin(double altitude)
{
  setOrigin_(nullptr, nullptr, &altitude);
}

void DoVeriImpl::setOriginLLA(double latitude, double longitude, double altitude)
{
  // One call with all three values makes one edit and one camera move, where the single setters
  // would make three and pass through mixed positions.
  setOrigin_(&latitude, &longitude, &altitude);
}

void DoVeriImpl::setTangentPlaneOffsets(double x, double y, double angle)
{
  kelData::DataStore::Transaction txn;
  kelData::CoordinateFrame::TangentPlaneOffset* plane =
    store_.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->mutable_tangentplaneoffset();
  plane->set_tx(x);
  plane->set_ty(y);
  plane->set_angle(angle);
  txn.commit();
}

double DoVeriImpl::getTangentPlaneOffsetX()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->coordinateframe().tangentplaneoffset().tx();
}

double DoVeriImpl::getTangentPlaneOffsetY()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->coordinateframe().tangentplaneoffset().ty();
}

double DoVeriImpl::getTangentPlaneAngle()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->coordinateframe().tangentplaneoffset().angle();
}

int DoVeriImpl::getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame* frame)
{
  if (!frame)
  {
    errorMsg_("getScenarioCoordReferenceFrame(): reference frame is NULL.\n");
    return 1;
  }
  kelData::DataStore::Transaction txn;
  *frame = PluginUtils::convert(store_.scenarioProperties(&txn)->coordinateframe());
  return 0;
}

double DoVeriImpl::getWindSpeed()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->windspeed();
}

void DoVeriImpl::setWindSpeed(double speed)
{
  kelData::DataStore::Transaction txn;
  store_.mutable_scenarioProperties(&txn)->set_windspeed(speed);
  txn.commit();
}

double DoVeriImpl::getWindDirection()
{
  kelData::DataStore::Transaction txn;
  return store_.scenarioProperties(&txn)->windangle();
}

void DoVeriImpl::setWindDirection(double direction)
{
  kelData::DataStore::Transaction txn;
  store_.mutable_scenarioProperties(&txn)->set_windangle(direction);
  txn.commit();
}

// The clock

DOVeri::PIClockMode_t DoVeriImpl::clockGetMode()
{
  const kelCore::Clock* clock = clock_();
  // Modes 0 to 3 pass through unchanged. A higher one, or a missing clock, is reported as 0.
  const int mode = clock ? clock->mode() : 0;
  return DOVeri::PIClockMode_t(mode > 3 ? 0 : mode);
}

// What the change may destroy is noted first: whether the clock was live, and the logging service.
// The mode is then set, and only afterwards is the live session wound up or the new one announced.
void DoVeriImpl::clockSetMode(DOVeri::PIClockMode_t newMode, double startTime)
{
  kelCore::Clock* clock = clock_();
  if (!clock)
    return errorMsg_("clockSetMode(): NULL Clock or Data Store.\n");
  const bool wasLive = clock->isLiveMode();
  // The service of the live session this change may end.
  PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_();
  const int mode = newMode > 3 ? int(kelCore::Clock::MODE_STEP) : int(newMode);
  // Only a change from simulation to step or real time counts here; the other changes leave the
  // clock's begin and end alone.
  const bool leavingSimulation = (mode == kelCore::Clock::MODE_STEP || mode == kelCore::Clock::MODE_REALTIME) &&
                                 clock->mode() == kelCore::Clock::MODE_SIMULATION;
  // Closes the simulated span at the moment reached, while the clock is still in its old mode and
  // its time has not yet been moved by startTime.
  if (leavingSimulation)
    clockSetEnd(clockGetTime());
  // A negative start time means none was given, so the mode changes without setting a time.
  if (startTime < 0.0)
    clock->setMode(kelCore::Clock::Mode(mode));
  else
    clock->setMode(kelCore::Clock::Mode(mode), stamp_(startTime));
  // Done after the mode change, because the bounds are handled differently for a live clock and
  // the new mode has to be the one consulted.
  if (leavingSimulation)
    clockAutoConfigureBeginEnd();
  // The scenario still counts as live while its clock no longer runs in real time: the change has
  // ended the session, so live mode and then logging are stopped.
  if (inLiveMode_() && !clock->realTime())
  {
    scenario_->stopLiveMode();
    if (logging)
      logging->stopLogging();
  }
  // Plug-ins hear of the step into live mode only. Going from one live mode to another raises no
  // event.
  if (!wasLive && clock->isLiveMode())
    announce_(PI_APPEVENT_TOLIVE, nullptr);
}

double DoVeriImpl::clockGetTime()
{
  const kelCore::Clock* clock = clock_();
  // Without a clock the answer is 0.0, which cannot be told from a clock standing at the start of
  // the reference year.
  return clock ? seconds_(clock->currentTime()) : 0.0;
}

void DoVeriImpl::clockSetTime(double time, double freewheelThreshold)
{
  kelCore::Clock* clock = clock_();
  if (!clock)
    return errorMsg_("clockSetTime(): NULL Clock or Data Store.\n");
  const double now = clockGetTime();
  // A negative time stands for the present one, so such a call leads to the repeated announcement
  // below and not to a jump.
  if (time < 0.0)
    time = now;
  // In freewheel mode small corrections are dropped. With the clock at 100 and a threshold of 0.5,
  // a request for 100.3 is ignored and one for 100.5 is carried out; a threshold of 0 drops
  // nothing.
  if (clockGetMode() == DOVeri::PI_CLOCKMODE_FREEWHEEL && std::fabs(time - now) < freewheelThreshold)
    return;
  // Still negative here means that the clock itself stands before the reference year, so there is
  // no usable time to set.
  if (time < 0.0)
    return;
  // The same time again announces the data at that time once more.
  if (time == now)
    store_.setCurrentTime(time);
  else
    clock->setTime(stamp_(time));
}

bool DoVeriImpl::clockIsPlaying()
{
  const kelCore::Clock* clock = clock_();
  return clock && clock->isPlaying();
}

void DoVeriImpl::clockStop()
{
  if (kelCore::Clock* clock = clock_())
    clock->stop();
}

void DoVeriImpl::clockPlay()
{
  if (kelCore::Clock* clock = clock_())
    clock->playForward();
}

void DoVeriImpl::clockDisableUserControls(bool disable)
{
  if (kelCore::Clock* clock = clock_())
    clock->setControlsDisabled(disable);
}

bool DoVeriImpl::clockGetUserControlsDisabled()
{
  const kelCore::Clock* clock = clock_();
  // With no clock there is nothing for the user to control, so the controls count as disabled.
  return !clock || clock->controlsDisabled();
}

void DoVeriImpl::clockSetBegin(double seconds)
{
  kelCore::Clock* clock = clock_();
  if (!clock)
    return errorMsg_("clockSetBegin(): NULL Clock or Data Store.\n");
  clock->setStartTime(stamp_(seconds));
}

double DoVeriImpl::clockGetBegin()
{
  const kelCore::Clock* clock = clock_();
  if (!clock)
  {
    errorMsg_("clockGetBegin(): NULL Clock or Data Store.\n");
    return 0.0;
  }
  // MIN_TIME_STAMP marks a begin that has not been set. It is reported as 0.0, since converting it
  // would give a huge negative number.
  return clock->startTime() == kelCore::MIN_TIME_STAMP ? 0.0 : seconds_(clock->startTime());
}

void DoVeriImpl::clockSetEnd(double seconds)
{
  kelCore::Clock* clock = clock_();
  if (!clock)
    return errorMsg_("clockSetEnd(): NULL Clock or Data Store.\n");
  clock->setEndTime(stamp_(seconds));
  // A file scenario announces its loading once, when its time span first becomes valid.
  if (autoBeginEnd_ && !clock->isLiveMode() && clock->endTime() > clock->startTime())
  {
    // Cleared before the announcement, so a plug-in that sets the end again while handling the
    // event does not cause a second one.
    autoBeginEnd_ = false;
    announceFileLoaded_();
  }
}

// Relies on the scenario being present: both callers hold a clock, which clock_ gives only with a
// scenario. The file name is a local handed over by address, so it lasts just for the
// announcement.
void DoVeriImpl::announceFileLoaded_()
{
  std::string fileName = scenario_->scenarioFilename();
  announce_(PI_APPEVENT_LOADFILE, &fileName);
  if (EntityStatusManager* statuses = statusManager_())
    statuses->updateStatuses();
}

double DoVeriImpl::clockGetEnd()
{
  const kelCore::Clock* clock = clock_();
  if (!clock)
  {
    errorMsg_("clockGetEnd(): NULL Clock or Data Store.\n");
    return 0.0;
  }
  // An open end is reported as 0.0 like an unset begin, so callers cannot tell it from an end at
  // second 0.
  return clock->endTime() == kelCore::INFINITE_TIME_STAMP ? 0.0 : seconds_(clock->endTime());
}

// Fits the clock's span to the data in the store: take the store's bounds, let the helper adjust
// them, deal with a store without timed data, then set begin and end. The announcement of a loaded
// file hangs on the last steps.
void DoVeriImpl::clockAutoConfigureBeginEnd()
{
  const kelCore::Clock* clock = clock_();
  // This looks at the span the clock has on entry, before the new bounds are set.
  if (server_ && autoBeginEnd_ && clock && !clock->isLiveMode() && clock->endTime() > clock->startTime())
    server_->fireLoadFilePending();
  std::pair<double, double> bounds = store_.timeBounds(0);
  if (timeBoundsHelper_)
  {
    timeBoundsHelper_->adjustBegin(0, bounds.first);
    timeBoundsHelper_->adjustEnd(0, bounds.second);
  }
  // The untouched starting values, DBL_MAX for the begin and -DBL_MAX for the end, mean that no
  // timed data were found.
  if (bounds.first == DBL_MAX || bounds.second == -DBL_MAX)
  {
    // A live clock runs with the feed, whose data are still to come: its begin and end stay.
    const bool keepBounds = !clock || clock->isLiveMode();
    // Every read and every edit of the scenario asks again: the console says it once until timed data comes.
    if (!toldNoTimedData_)
      warningMsg_(std::string(keepBounds ? LIVE_CLOCK_BOUNDS_NOT_FOUND : CLOCK_BOUNDS_NOT_FOUND) + "\n");
    toldNoTimedData_ = true;
    if (keepBounds)
      return;
    // A file's clock gets an empty span at 0, so no begin or end of earlier data lingers.
    bounds = {0.0, 0.0};
  }
  else
    toldNoTimedData_ = false;
  // Begin goes first, because clockSetEnd compares the new end with the begin in force to decide
  // whether the file's loading is announced. Against an old begin that decision could go wrong.
  clockSetBegin(bounds.first);
  clockSetEnd(bounds.second);
  // If clockSetEnd has made the announcement, autoBeginEnd_ is already false and this does
  // nothing.
  announceLoadWithoutSpan_();
}

void DoVeriImpl::announceLoadWithoutSpan_()
{
  // A file read whose data give the clock no span (none timed, or all at one time) is loaded all the same: the
  // plug-ins hear of it once. The note stays, so that a span edited in later is still announced.
  const kelCore::Clock* clock = clock_();
  // With all data at time 50 the span is 50 to 50, so clockSetEnd stays silent and the
  // announcement falls to this method. announcedWithoutSpan_ keeps later calls from repeating it.
  if (!autoBeginEnd_ || announcedWithoutSpan_ || !clock || clock->isLiveMode())
    return;
  announcedWithoutSpan_ = true;
  announceFileLoaded_();
}

void DoVeriImpl::clockSetStep(double step)
{
  kelCore::Clock* clock = clock_();
  if (!clock)
    return errorMsg_("clockSetStep: NULL Clock\n");
  // A step of 0 stops the clock but leaves its time scale alone.
  if (step == 0.0)
    return clockStop();
  // Remembered because choosing a direction below goes through the play calls, which set the clock
  // running.
  const bool wasPlaying = clock->isPlaying();
  if (step < 0.0)
    clock->playReverse();
  else
    clock->playForward();
  // Only the direction changes on a stopped clock.
  if (!wasPlaying)
    clock->stop();
  // The sign went into the direction, so the scale takes the size alone: -2 plays backwards at
  // scale 2, and clockGetStep puts the sign back to give -2.
  clock->setTimeScale(std::fabs(step));
}

double DoVeriImpl::clockGetStep()
{
  const kelCore::Clock* clock = clock_();
  if (!clock)
  {
    errorMsg_("clockGetStep: NULL Clock\n");
    return 1.0;
  }
  return clock->timeDirection() == kelCore::REVERSE ? -clock->timeScale() : clock->timeScale();
}

bool DoVeriImpl::clockIsVisualTimeActive()
{
  const kelCore::VisualizationClock* visual = scenario_ ? scenario_->visualizationClock() : nullptr;
  // Visual time counts as active while its clock runs apart from the data clock. Live reads of
  // current points depend on this answer to choose between the clock's time and the caller's.
  return visual && !visual->isLockedToDataClock();
}

double DoVeriImpl::clockGetVisualTime()
{
  const kelCore::VisualizationClock* visual = scenario_ ? scenario_->visualizationClock() : nullptr;
  return visual ? seconds_(visual->currentTime()) : 0.0;
}

void DoVeriImpl::clockSetVisualTime(double time)
{
  if (kelCore::VisualizationClock* visual = scenario_ ? scenario_->visualizationClock() : nullptr)
    visual->setTime(stamp_(time));
}

void DoVeriImpl::clockSetTimeFormat(kelCore::TimeFormat format)
{
  if (unitRegistry_)
    unitRegistry_->getOrCreateContext(HUD_CONTEXT)->setTimeFormat(format);
}

kelCore::TimeFormat DoVeriImpl::clockGetTimeFormat()
{
  return unitRegistry_ ? unitRegistry_->getOrCreateContext(HUD_CONTEXT)->timeFormat() : kelCore::TIMEFORMAT_ORDINAL;
}

// Gives new labels the user's default units without overriding a choice already made in them: a
// field that is set keeps its value.
void DoVeriImpl::setUnits_(kelData::LabelPrefs& labels) const
{
  if (!unitRegistry_)
    return;
  const UTILS::UnitContext& units = *unitRegistry_->getOrCreateContext(ENTITY_DEFAULTS_CONTEXT);
  using L = kelData::LabelPrefs;
  // A plain cast, without a conversion function as for the units below, so the numbers of the two
  // enumerations have to agree.
  fillUnset(labels, &L::has_coordinatesystem, &L::set_coordinatesystem,
            kelData::CoordinateSystem(units.coordinateSystem()));
  fillUnset(labels, &L::has_verticaldatum, &L::set_verticaldatum, PluginUtils::convertToKelData(units.verticalDatum()));
  fillUnset(labels, &L::has_magneticvariance, &L::set_magneticvariance,
            PluginUtils::convertToKelData(units.magneticVariance()));
  fillUnset(labels, &L::has_geodeticunits, &L::set_geodeticunits,
            PluginUtils::unitTypeToGeodeticUnits(units.geodeticUnits()));
  fillUnset(labels, &L::has_distanceunits, &L::set_distanceunits,
            PluginUtils::unitTypeToDistanceUnits(units.distanceUnits()));
  fillUnset(labels, &L::has_altitudeunits, &L::set_altitudeunits,
            PluginUtils::unitTypeToDistanceUnits(units.altitudeUnits()));
  fillUnset(labels, &L::has_angleunits, &L::set_angleunits, PluginUtils::unitTypeToAngleUnits(units.angleUnits()));
  fillUnset(labels, &L::has_speedunits, &L::set_speedunits, PluginUtils::unitTypeToSpeedUnits(units.speedUnits()));
  // The casts to int make the argument match the setters' parameter type, as fillUnset requires.
  fillUnset(labels, &L::has_geodeticprecision, &L::set_geodeticprecision, int(units.geodeticPrecision()));
  fillUnset(labels, &L::has_distanceprecision, &L::set_distanceprecision, int(units.distancePrecision()));
  fillUnset(labels, &L::has_altitudeprecision, &L::set_altitudeprecision, int(units.altitudePrecision()));
  fillUnset(labels, &L::has_angleprecision, &L::set_angleprecision, int(units.anglePrecision()));
  fillUnset(labels, &L::has_speedprecision, &L::set_speedprecision, int(units.speedPrecision()));
  fillUnset(labels, &L::has_timeprecision, &L::set_timeprecision, int(units.timePrecision()));
  fillUnset(labels, &L::has_precision, &L::set_precision, int(units.genericPrecision()));
}

double DoVeriImpl::convertTime(int refYear, double seconds, int toYear)
{
  // Exactly -1.0 is let through unchanged as a special value; any other negative time is INVALID.
  if (seconds == -1.0)
    return seconds;
  if (seconds < 0.0)
    return INVALID;
  const double converted =
    kelCore::TimeStamp(refYear, kelCore::Seconds(seconds)).secondsSinceRefYear(toYear).toDouble();
  // A moment before the target year has no valid form. Second 0 of 2021 is 31622400 counted from
  // 2020, but second 0 of 2020 counted from 2021 is negative and becomes INVALID.
  return converted < 0.0 ? INVALID : converted;
}

double DoVeriImpl::convertToScenarioTime(int refYear, double seconds)
{
  // Until a scenario is loaded there is no settled reference year to convert to, so even -1.0
  // gives INVALID then.
  return isScenarioInitialized() ? convertTime(refYear, seconds, getReferenceYear()) : INVALID;
}

}
