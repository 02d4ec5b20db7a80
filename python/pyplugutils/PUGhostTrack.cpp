/*
 * Copies the incoming points of one followed platform onto a combined platform that is made when
 * first needed. A pre-authorize call-back registered with the host brings each new point to
 * saveDataPoint_, which adds it to the combined platform or creates that platform from it.
 * followedName_ outlives closing a file and losing the platform, so load and add events can take
 * the name up again; following by id leaves it empty and does not resume. The call-back holds a
 * raw pointer to this object, so it must be removed before the object goes.
 */
#include "python/pyplugutils/PUGhostTrack.h"

#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PILintraDataObjects.h"

namespace PUGhostTrack
{

namespace
{

/// The frame that points of the followed platform are read in.
DOVeri::PICoordReferenceFrame readingFrame()
{
  return DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA);
}

/// The platform's header; false when the host has none.
bool readHeader(DOVeri::UniqueID_t id, DOVeri::PIPlatformHeader& header)
{
  return DOVeri::getHeader(id, &header) == 0;
}

}

PUGhostTrack::PUGhostTrack(const std::string& trackName, DOVeri::UniqueID_t originalId, const std::string& iconName)
  : trackName_(trackName), iconName_(iconName), originalId_(originalId)
{
  loadFileEvent_();
}

PUGhostTrack::~PUGhostTrack()
{
  // The host holds this object as the call-back's user data and would call into a destroyed object
  // if the registration stayed.
  removeCallback_();
}

void PUGhostTrack::listenToEvents(int eventType, void* data)
{
  switch (eventType)
  {
  case PI_APPEVENT_LOADFILE:
    loadFileEvent_();
    break;
  case PI_APPEVENT_CLOSEFILE:
    closeFileEvent_();
    break;
  case PI_APPEVENT_REMOVEOBJECT:
    if (data)
      removeObjectEvent_(*static_cast<const DOVeri::UniqueID_t*>(data));
    break;
  case PI_APPEVENT_ADDPLATFORM:
    if (data)
      addPlatformEvent_(*static_cast<const DOVeri::UniqueID_t*>(data));
    break;
  default:
    break;
  }
}

// The switch is recorded before the lookup result is tested, so an existing combined track gets
// its entry even while the name is still waited for. No point is copied here: a track not yet made
// appears with the next incoming point.
void PUGhostTrack::ghost(const std::string& name)
{
  followedName_ = name;
  followedId_ = DOVeri::findPlatform(name);
  recordSwitch_(name);
  if (followedId_ == 0)
    return;
  registerCallback_();
}

void PUGhostTrack::ghost(DOVeri::UniqueID_t id)
{
  // Clearing the name keeps later load and add events from switching back to a platform followed
  // by name.
  followedName_.clear();
  followedId_ = id;
  DOVeri::PIPlatformHeader header;
  if (!readHeader(id, header))
    return;
  // This runs before the current point is saved, so the call that creates the combined track adds
  // no entry; a later switch does.
  recordSwitch_(header.callsign);
  registerCallback_();
  DOVeri::PIPlatformPoint point;
  if (DOVeri::getDataPoint(id, DOVeri::clockGetTime(), &point, DOVeri::PI_RETRIEVE_PREVIOUS_INCLUSIVE,
                           readingFrame()) == 0)
    saveDataPoint_(point);
}

void PUGhostTrack::stopGhosting()
{
  followedName_.clear();
  followedId_ = 0;
  removeCallback_();
}

int PUGhostTrack::preAuthCallbackStatic_(DOVeri::UniqueID_t id, DOVeri::PIPlatformPoint* point, void* userData)
{
  return static_cast<PUGhostTrack*>(userData)->preAuthCallback_(id, point);
}

int PUGhostTrack::preAuthCallback_(DOVeri::UniqueID_t id, DOVeri::PIPlatformPoint* point)
{
  // The id test is needed because a switch to an unknown name or an unreadable id returns before
  // the old call-back is replaced. Points of the former platform still arrive here and must not be
  // copied.
  if (id == followedId_ && point)
    saveDataPoint_(*point);
  return 0;
}

void PUGhostTrack::initializeCombinedTrack_(const DOVeri::PIPlatformPoint* point)
{
  // At most one combined track exists at a time. Without a scenario the id stays 0, and the next
  // saved point tries again.
  if (combinedId_ != 0 || !DOVeri::isScenarioInitialized())
    return;
  const DOVeri::PIPlatformPoint first = point ? *point : DOVeri::PIPlatformPoint();
  const DOVeri::PIPlatformHeader header(trackName_, originalId_, iconName_);
  combinedId_ = DOVeri::createPlatform(&header, &first);
  PILintra::setDataObjectIcon(combinedId_, "missile.bmp");
}

void PUGhostTrack::saveDataPoint_(const DOVeri::PIPlatformPoint& point)
{
  if (combinedId_ != 0)
    DOVeri::addDataPoint(combinedId_, &point);
  else
    initializeCombinedTrack_(&point);
}

void PUGhostTrack::recordSwitch_(const std::string& followedName)
{
  if (combinedId_ == 0)
    return;
  // A track named "combined" that switches to "hotel" gets the category "combined Ghost" with the
  // value "hotel".
  const DOVeri::PICategoryDataPoint entry(DOVeri::clockGetTime(), trackName_ + " Ghost", followedName);
  DOVeri::addCategoryData(combinedId_, &entry);
}

void PUGhostTrack::registerCallback_()
{
  // callback_ holds a single handle; overwriting it first would leave the old registration with no
  // way to remove it.
  removeCallback_();
  callback_ = DOVeri::regCBPreAuthorizePlatformData(followedId_, preAuthCallbackStatic_, this);
}

void PUGhostTrack::removeCallback_()
{
  if (!callback_)
    return;
  DOVeri::removeCBPreAuthorize(callback_);
  callback_ = nullptr;
}

void PUGhostTrack::loadFileEvent_()
{
  if (!DOVeri::isScenarioInitialized() || followedName_.empty())
    return;
  // The track is made before ghost runs, because recordSwitch_ writes nothing while combinedId_ is
  // 0.
  initializeCombinedTrack_(nullptr);
  ghost(std::string(followedName_));
}

void PUGhostTrack::closeFileEvent_()
{
  removeCallback_();
  // Zeroing the id lets the next load make a new track instead of writing to one of the closed
  // scenario.
  combinedId_ = 0;
  followedId_ = 0;
}

void PUGhostTrack::removeObjectEvent_(DOVeri::UniqueID_t id)
{
  if (id != followedId_)
    return;
  // The name is kept, so a platform added later under the same callsign is followed again.
  followedId_ = 0;
  removeCallback_();
}

void PUGhostTrack::addPlatformEvent_(DOVeri::UniqueID_t id)
{
  if (followedId_ != 0 || followedName_.empty())
    return;
  DOVeri::PIPlatformHeader header;
  if (!readHeader(id, header) || header.callsign != followedName_)
    return;
  // registerCallback_ registers for followedId_, so the id has to be set before that call.
  followedId_ = id;
  DOVeri::PIPlatformPoint point;
  DOVeri::getDataPoint(id, 0.0, &point, DOVeri::PI_RETRIEVE_LAST, readingFrame());
  saveDataPoint_(point);
  registerCallback_();
}

}
