/*
 * Switches a platform's circle highlight on by overwriting two of its preferences, and puts the
 * old values back afterwards. findValidPlatformId_ resolves the stored name and time to an id
 * afresh on each call, so validity, editor and display follow the scenario as it stands.
 * displayHighlight saves the two preferences before overwriting them; clearHighlight writes them
 * back, and so has to run before another platform is saved into the same two strings. highlighted_
 * ties the pair together: 0 means that nothing waits to be restored.
 */
#include "extensions/bookmarks/events/KelHighlightChange.h"

#include <vector>
#include <QColor>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/HighlightFrame.h"
#include "kelData/DataStore.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

const std::string DRAW_CIRCLE = "drawCircleHilight";
const std::string CIRCLE_COLOR = "circleHilightColor";

}

std::string circleHighlightColorText(uint32_t color)
{
  // Opaque green, 0xFF00FF00, gives 0 | 0x00FF0000 | 0 | 0xFF, which is 0x00FF00FF and is written
  // as "16711935".
  const uint32_t reversed = ((color & 0xffu) << 24) | ((color & 0xff00u) << 8) | ((color >> 8) & 0xff00u) |
    (color >> 24);
  return std::to_string(reversed);
}

KelHighlightChange::KelHighlightChange(const Orvane::Extensions::ServiceProvider& services)
  : services_(services)
{
}

// highlighted_ and the saved strings stay at their defaults. If they were copied, destroying the
// copy would end a highlight that the original still shows.
KelHighlightChange::KelHighlightChange(const KelHighlightChange& other)
  : HighlightChange(other),
    services_(other.services_)
{
}

KelHighlightChange::~KelHighlightChange()
{
  clearHighlight();
}

Ternelo2::BookmarkEvents::BMEvent* KelHighlightChange::clone() const
{
  return new KelHighlightChange(*this);
}

bool KelHighlightChange::isEventValid() const
{
  return findValidPlatformId_() != 0;
}

void KelHighlightChange::constructFrame(QWidget* parent,
  Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new HighlightFrame(parent, services_, provider);
  populateFrame(parent);
}

void KelHighlightChange::populateFrame(QWidget* parent) const
{
  HighlightFrame* frame = frameOf<HighlightFrame>(parent);
  if (!frame)
    return;
  frame->setSetPlatformId(findValidPlatformId_());
  // color_ holds red in its lowest byte and alpha in its highest: 0xFF0080FF is shown as red 255,
  // green 128, blue 0, alpha 255.
  frame->setColor(QColor(color_ & 0xff, (color_ >> 8) & 0xff, (color_ >> 16) & 0xff, color_ >> 24));
  frame->setDuration(duration_);
  frame->setUseWallClock(useWallClock_);
  frame->setAlwaysShow(alwaysShow_);
}

void KelHighlightChange::updateFromFrame(QWidget* parent)
{
  const HighlightFrame* frame = frameOf<HighlightFrame>(parent);
  if (!frame)
    return;
  DOVeri::PIPlatformHeader header("Unknown", 0, "UnknownV.png");
  if (const std::shared_ptr<PIServer::PluginApi> api = services_.pluginApi())
  {
    PIServer::ScopedApiToken token(*api, "KelHighlightChange::updateFromFrame");
    api->getHeader(frame->platformId(), &header);
  }
  // The name is replaced whether or not there is a plug-in API; without one it becomes the
  // callsign of the placeholder header, not the earlier name.
  platformName_ = header.callsign;
  const QColor color = frame->color();
  // The casts come before the shifts because an alpha of 255 moved up by 24 bits does not fit a
  // signed int.
  color_ = static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8 |
    static_cast<uint32_t>(color.blue()) << 16 | static_cast<uint32_t>(color.alpha()) << 24;
  duration_ = frame->duration();
  useWallClock_ = frame->useWallClock();
  alwaysShow_ = frame->alwaysShow();
}

bool KelHighlightChange::isGuiValid(QWidget* parent) const
{
  HighlightFrame* frame = frameOf<HighlightFrame>(parent);
  if (!frame)
    return false;
  frame->signalCurrentEventTimeOverride();
  return frame->platformId() != 0;
}

uint64_t KelHighlightChange::findValidPlatformId_() const
{
  const std::shared_ptr<PIServer::PluginApi> api = services_.pluginApi();
  if (!api)
    return 0;
  PIServer::ScopedApiToken token(*api, "KelHighlightChange::findValidPlatformId_");
  if (!api->isScenarioInitialized())
    return 0;
  std::vector<unsigned long> candidates;
  api->findObject(DOVeri::PI_OBJECT_PLATFORM, platformName_, &candidates);
  const kelData::DataStore* store = services_.dataStore();
  const double t = store ? time_.secondsSinceRefYear(store->referenceYear()).toDouble()
                         : time_.secondsSinceRefYear().toDouble();
  for (unsigned long id : candidates)
  {
    const double earliest = api->getEarliestTime(id);
    // With two platforms of the name, one with data from 0 to 100 and one from 200 to 300, a time
    // of 250 picks the second. At 150 neither matches and the lookup by name below decides.
    if (earliest == -1.0 || (earliest <= t && t <= api->getLatestTime(id)))
      return id;
  }
  return api->findPlatform(platformName_);
}

bool KelHighlightChange::displayHighlight()
{
  const uint64_t id = findValidPlatformId_();
  // This also covers a platform that is gone: id is then 0, and the one highlighted before gets
  // its values back ahead of the early return.
  if (id != highlighted_)
    clearHighlight();
  // The platform's own values are saved once while it stays highlighted: a second display
  // would save the highlight itself, and clearing would then leave the circle on.
  const bool alreadyHighlighted = id == highlighted_;
  highlighted_ = id;
  if (id == 0)
    return false;
  const std::shared_ptr<PIServer::PluginApi> api = services_.pluginApi();
  PIServer::ScopedApiToken token(*api, "KelHighlightChange::displayHighlight");
  if (!alreadyHighlighted)
  {
    api->getPreference(id, DRAW_CIRCLE, &savedCircleSwitch_);
    api->getPreference(id, CIRCLE_COLOR, &savedCircleColor_);
  }
  api->setPreference(id, DRAW_CIRCLE, "true");
  api->setPreference(id, CIRCLE_COLOR, circleHighlightColorText(color_));
  return true;
}

bool KelHighlightChange::clearHighlight()
{
  if (highlighted_ == 0)
    return false;
  if (const std::shared_ptr<PIServer::PluginApi> api = services_.pluginApi())
  {
    PIServer::ScopedApiToken token(*api, "KelHighlightChange::clearHighlight");
    api->setPreference(highlighted_, DRAW_CIRCLE, savedCircleSwitch_);
    api->setPreference(highlighted_, CIRCLE_COLOR, savedCircleColor_);
  }
  highlighted_ = 0;
  return true;
}

} }
