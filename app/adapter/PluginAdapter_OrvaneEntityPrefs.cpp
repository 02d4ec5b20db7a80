// Typed shortcuts to the common entity preferences and the platform preferences: labels, draw flags,
// alias, override colours, circle highlight and the track history.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/Support.h"
#include "kelData/DataStore.h"
#include "kelData/kelData.pb.h"

namespace Orvane::Plugin {

namespace {

/// The report of an entity without the preferences an operation touches.
std::string noPrefs(const char* operation)
{
  return std::string(operation) + "(): cannot access NULL preferences.\n";
}

}

kelData::DataStore* PluginAdapter_Orvane::dataStore_() const
{
  return support_ ? support_->dataStore() : nullptr;
}

template <typename Work>
bool PluginAdapter_Orvane::commonPrefs_(const char* operation, uint64_t id, bool commit, Work&& work) const
{
  kelData::DataStore* store = dataStore_();
  kelData::DataStore::Transaction txn;
  kelData::CommonPrefs* prefs = store ? store->mutable_commonPrefs(id, &txn) : nullptr;
  if (!prefs)
  {
    errorMsg_(noPrefs(operation));
    return false;
  }
  work(*prefs);
  if (commit)
    txn.commit();
  return true;
}

template <typename Work>
bool PluginAdapter_Orvane::platformPrefs_(const char* operation, uint64_t id, bool commit, Work&& work) const
{
  kelData::DataStore* store = dataStore_();
  kelData::DataStore::Transaction txn;
  kelData::PlatformPrefs* prefs = store ? store->mutable_platformPrefs(id, &txn) : nullptr;
  if (!prefs)
  {
    if (operation)
      errorMsg_(noPrefs(operation));
    return false;
  }
  work(*prefs);
  if (commit)
    txn.commit();
  return true;
}

bool PluginAdapter_Orvane::getLabelVisibility(unsigned long id)
{
  bool visible = false;
  commonPrefs_("getLabelVisibility", id, false, [&](const kelData::CommonPrefs& p) { visible = p.labelprefs().draw(); });
  return visible;
}

void PluginAdapter_Orvane::setLabelVisibility(unsigned long id, bool visible, bool)
{
  commonPrefs_("setLabelVisibility", id, true, [&](kelData::CommonPrefs& p) { p.mutable_labelprefs()->set_draw(visible); });
}

bool PluginAdapter_Orvane::getPrefDrawFlag(unsigned long id)
{
  bool draw = false;
  commonPrefs_("getPrefDrawFlag", id, false, [&](const kelData::CommonPrefs& p) { draw = p.draw(); });
  return draw;
}

void PluginAdapter_Orvane::setPrefDrawFlag(unsigned long id, bool draw, bool)
{
  commonPrefs_("setPrefDrawFlag", id, true, [&](kelData::CommonPrefs& p) { p.set_draw(draw); });
}

bool PluginAdapter_Orvane::getUseAlias(unsigned long id)
{
  bool useAlias = false;
  commonPrefs_("getUseAlias", id, false, [&](const kelData::CommonPrefs& p) { useAlias = p.usealias(); });
  return useAlias;
}

int PluginAdapter_Orvane::setUseAlias(unsigned long id, bool useAlias)
{
  return commonPrefs_("setUseAlias", id, true, [&](kelData::CommonPrefs& p) { p.set_usealias(useAlias); }) ? 0 : 1;
}

unsigned int PluginAdapter_Orvane::getOverrideColor(unsigned long id)
{
  unsigned int color = 0;
  commonPrefs_("getOverrideColor", id, false, [&](const kelData::CommonPrefs& p) { color = p.overridecolor(); });
  return color;
}

bool PluginAdapter_Orvane::getUseOverrideColor(unsigned long id)
{
  bool use = false;
  commonPrefs_("getUseOverrideColor", id, false, [&](const kelData::CommonPrefs& p) { use = p.useoverridecolor(); });
  return use;
}

void PluginAdapter_Orvane::setOverrideColor(unsigned long id, unsigned int color, bool useOverride)
{
  commonPrefs_("setOverrideColor", id, true, [&](kelData::CommonPrefs& p) {
    p.set_useoverridecolor(useOverride);
    p.set_overridecolor(color);
  });
}

bool PluginAdapter_Orvane::getCircleHighlightEnabled(unsigned long id)
{
  bool enabled = false;
  platformPrefs_("getCircleHighlightEnabled", id, false,
    [&](const kelData::PlatformPrefs& p) { enabled = p.drawcirclehilight(); });
  return enabled;
}

unsigned int PluginAdapter_Orvane::getCircleHighlightColor(unsigned long id)
{
  unsigned int color = 0;
  platformPrefs_("getCircleHighlightColor", id, false,
    [&](const kelData::PlatformPrefs& p) { color = p.circlehilightcolor(); });
  return color;
}

int PluginAdapter_Orvane::setCircleHighlight(unsigned long id, bool enable, unsigned int color, bool)
{
  return platformPrefs_("setCircleHighlight", id, true, [&](kelData::PlatformPrefs& p) {
    p.set_drawcirclehilight(enable);
    if (color != 0)
      p.set_circlehilightcolor(color);
  }) ? 0 : 1;
}

int PluginAdapter_Orvane::getTrackHistory(unsigned long id)
{
  int length = 0;
  platformPrefs_("getTrackHistory", id, false,
    [&](const kelData::PlatformPrefs& p) { length = p.trackprefs().tracklength(); });
  return length;
}

void PluginAdapter_Orvane::setTrackHistory(unsigned long id, int length)
{
  platformPrefs_("setTrackHistory", id, true,
    [&](kelData::PlatformPrefs& p) { p.mutable_trackprefs()->set_tracklength(length); });
}

unsigned int PluginAdapter_Orvane::getTrackOverrideColor(unsigned long id)
{
  unsigned int color = 0;
  platformPrefs_("getTrackOverrideColor", id, false,
    [&](const kelData::PlatformPrefs& p) { color = p.trackprefs().trackoverridecolor(); });
  return color;
}

bool PluginAdapter_Orvane::getUseTrackOverrideColor(unsigned long id)
{
  bool use = false;
  platformPrefs_("getUseTrackOverrideColor", id, false,
    [&](const kelData::PlatformPrefs& p) { use = p.trackprefs().usetrackoverridecolor(); });
  return use;
}

void PluginAdapter_Orvane::setTrackOverrideColor(unsigned long id, unsigned int color, bool useOverride)
{
  platformPrefs_("setTrackOverrideColor", id, true, [&](kelData::PlatformPrefs& p) {
    p.mutable_trackprefs()->set_trackoverridecolor(color);
    p.mutable_trackprefs()->set_usetrackoverridecolor(useOverride);
  });
}

int PluginAdapter_Orvane::setPlatformTrackDrawMode(unsigned long id, DOVeri::PITrackStyle_t style)
{
  // A style the track preferences do not declare is refused rather than stored as a mode nothing draws.
  if (!kelData::TrackPrefs::Mode_IsValid(style))
    return 1;
  return platformPrefs_(nullptr, id, true, [&](kelData::PlatformPrefs& p) {
    p.mutable_trackprefs()->set_trackdrawmode(static_cast<kelData::TrackPrefs::Mode>(style));
  }) ? 0 : 1;
}

}
