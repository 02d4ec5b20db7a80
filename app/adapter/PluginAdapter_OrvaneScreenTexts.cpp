// Screen texts through the screen-text format service, the time format of the time overlay, and
// the sphere calls, which this program does not support.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/Support.h"
#include "pluginapi/ServiceProvider.h"
#include "app/extensions/SstFormatManager.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "utils/qt/UnitContext.h"

namespace Orvane::Plugin {

namespace {

/// The overlay's time formats and the clock's, in the plug-in's order; the year format prints as the
/// ordinal one, so it reads back as the Julian format.
constexpr kelCore::TimeFormat OVERLAY_TIME_FORMATS[] = {kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_MINUTES,
  kelCore::TIMEFORMAT_HOURS, kelCore::TIMEFORMAT_MONTHDAY, kelCore::TIMEFORMAT_ORDINAL, kelCore::TIMEFORMAT_ORDINAL,
  kelCore::TIMEFORMAT_DTG};

/// The unit context of the HUD's values.
constexpr const char* HUD_UNIT_CONTEXT = "HUD";

}

// Does nothing without the plug-in API object. Otherwise the plug-in's format is turned into the
// clock's own one through OVERLAY_TIME_FORMATS and set on the clock, so the overlay keeps no
// format of its own here.
void PluginAdapter_Orvane::setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t format)
{
  if (!pluginApi_)
    return;
  // The format becomes an index into the table, so it is range-checked first. A value outside the
  // range, such as PI_TIMEOVERLAY_DTG + 1, sets seconds instead of reading past the array. A
  // format added to the enumeration needs an entry at the same place in the table.
  const bool known = format >= PIORVANE::PI_TIMEOVERLAY_SECONDS && format <= PIORVANE::PI_TIMEOVERLAY_DTG;
  pluginApi_->clockSetTimeFormat(known ? OVERLAY_TIME_FORMATS[format] : kelCore::TIMEFORMAT_SECONDS);
}

// The inverse of setSimOverlayTimeFormat(), but read from the HUD's unit context and not from the
// plug-in API object. Seconds is the answer both when there is no such context and when its format
// has no plug-in counterpart.
PIORVANE::PISimOverlayTimeFormat_t PluginAdapter_Orvane::getSimOverlayTimeFormat()
{
  const UTILS::UnitContext* hud = support_ ? support_->unitContext(HUD_UNIT_CONTEXT) : nullptr;
  if (!hud)
    return PIORVANE::PI_TIMEOVERLAY_SECONDS;
  // The first plug-in format of the clock's format: the year format is never read back.
  for (int format = PIORVANE::PI_TIMEOVERLAY_SECONDS; format <= PIORVANE::PI_TIMEOVERLAY_DTG; ++format)
  {
    // For the ordinal format the loop stops at index 4 and does not reach the equal entry at index
    // 5, so a plug-in that set the year format reads back the format before it.
    if (OVERLAY_TIME_FORMATS[format] == hud->timeFormat())
      return static_cast<PIORVANE::PISimOverlayTimeFormat_t>(format);
  }
  // The clock can hold a format that is not in the table; it is reported as seconds, without a
  // message.
  return PIORVANE::PI_TIMEOVERLAY_SECONDS;
}

Orvane::Extensions::SstFormatManager* PluginAdapter_Orvane::sstFormatManager_() const
{
  return support_ ? support_->sstFormatManager() : nullptr;
}

// Hands the text to the format service, which fills in the ID and decides the result. A missing ID
// pointer is refused with a message before the service is looked up; a missing service gives 1
// silently.
int PluginAdapter_Orvane::addScreenText(const std::string& text, unsigned int* id)
{
  if (!id)
  {
    errorMsg_("addScreenText(): a pointer for the new screen text ID must be given.\n");
    return 1;
  }
  Orvane::Extensions::SstFormatManager* formats = sstFormatManager_();
  if (!formats)
    return 1;
  // The entry's name carries the calling plug-in's name: for a plug-in called Demo it is "SST
  // String [Demo]".
  return formats->addSstFormat(text, id, "SST String [" + senderPluginName_() + "]");
}

// Passes on the service's own result; without a service it returns 1 and prints nothing.
int PluginAdapter_Orvane::removeScreenText(unsigned int id)
{
  Orvane::Extensions::SstFormatManager* formats = sstFormatManager_();
  return formats ? formats->removeSstFormat(id) : 1;
}

// The service, the file name and the ID list are checked in that order, each with its own message,
// so the search for the file starts only when its result can be used.
int PluginAdapter_Orvane::loadScreenTextFile(const std::string& file, std::vector<unsigned int>* ids)
{
  Orvane::Extensions::SstFormatManager* formats = sstFormatManager_();
  if (!formats)
  {
    errorMsg_("loadScreenTextFile(): cannot access NULL support or sstFormat manager.\n");
    return 1;
  }
  if (file.empty())
  {
    errorMsg_("loadScreenTextFile(): ScreenText filename is empty.\n");
    return 1;
  }
  if (!ids)
  {
    errorMsg_("loadScreenTextFile(): need to specify newIDs.\n");
    return 1;
  }
  return guardedLabel_("loading SST file", 1, [&] {
    const std::string found = foundOrWarn_(file, kelCore::FileSearch::FILE_SCREEN_TEXT,
      "loadScreenTextFile(): cannot find screen text file: " + kelCore::toNativeSeparators(file));
    // An empty path means the search found nothing; the warning text was already given to
    // foundOrWarn_(), so just the failure code is returned.
    if (found.empty())
      return 1;
    return formats->loadSstFormatFile(found, ids, senderPluginName_());
  });
}

// The common answer of calls without an implementation: for "createSphere" it prints
// "createSphere(): not supported." and returns the failure code, which callers return directly.
int PluginAdapter_Orvane::notSupported_(const char* operation) const
{
  errorMsg_(std::string(operation) + "(): not supported.\n");
  return 1;
}

// The ID pointer is left unwritten, so a caller must look at the result before it uses the ID.
int PluginAdapter_Orvane::createSphere(const std::string&, int*)
{
  return notSupported_("createSphere");
}

// There are never spheres: deleting them leaves the map as it is.
int PluginAdapter_Orvane::deleteSphere(int)
{
  return 0;
}

int PluginAdapter_Orvane::deleteAllSpheres()
{
  return 0;
}

// Succeeds for any name and writes 0 as the ID, so a caller learns that there is no such sphere
// from the ID, not from the result.
int PluginAdapter_Orvane::findSphere(const std::string&, int* sphereId)
{
  if (!sphereId)
  {
    errorMsg_("findSphere(): sphereId argument is NULL.\n");
    return 1;
  }
  *sphereId = 0;
  return 0;
}

int PluginAdapter_Orvane::setSphereRadius(int, double)
{
  return notSupported_("setSphereRadius");
}

int PluginAdapter_Orvane::setSphereHorizonCullingRadius(int, double)
{
  return notSupported_("setSphereHorizonCullingRadius");
}

int PluginAdapter_Orvane::setSphereFacingMode(int, PIORVANE::PISphereFacingMode_t)
{
  return notSupported_("setSphereFacingMode");
}

int PluginAdapter_Orvane::setSphereSemiTransparent(int, bool)
{
  return notSupported_("setSphereSemiTransparent");
}

int PluginAdapter_Orvane::addSphereToViewport(const std::string&, int)
{
  return notSupported_("addSphereToViewport");
}

int PluginAdapter_Orvane::removeSphereFromViewport(const std::string&, int)
{
  return notSupported_("removeSphereFromViewport");
}

}
