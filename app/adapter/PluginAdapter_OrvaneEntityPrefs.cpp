// Typed shortcuts to the common entity preferences and the platform preferences: labels, draw flags,
// alias, override colours, circle highlight, the track history and the alpha volume.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/PrefsTransaction.h"
#include "app/adapter/Support.h"
#include "pluginapi/ServiceProvider.h"
#include "kelData/DataStore.h"
#include "kelData/kelData.pb.h"
#include "pluginapi/PIORVANEValueTypes.h"
#include "pluginserver/dataapi/PluginUtils.h"

namespace Orvane::Plugin {

namespace {

/// The report of an entity without the preferences an operation touches.
std::string noPrefs(const char* operation)
{
  return std::string(operation) + "(): cannot access NULL preferences.\n";
}

}

// Null without a service provider. Code that uses the store directly tests for that, while the
// preference helpers below pass the pointer on to editPrefs().
kelData::DataStore* PluginAdapter_Orvane::dataStore_() const
{
  return serviceProvider_ ? serviceProvider_->dataStore() : nullptr;
}

// `work` is handed to editPrefs() for the entity's common preferences, and `missing` is reported
// when that returns false. Readers pass `commit` as false and writers as true. As a template
// defined in this .cpp, it can be instantiated only where this definition is visible; a caller in
// another .cpp would need it moved to a header.
template <typename Work>
bool PluginAdapter_Orvane::commonPrefs_(const std::string& missing, uint64_t id, bool commit, Work&& work) const
{
  if (editPrefs(dataStore_(), &kelData::DataStore::mutable_commonPrefs, id, commit, std::forward<Work>(work)))
    return true;
  errorMsg_(missing);
  return false;
}

// The counterpart for platform preferences takes the operation's name instead of a finished
// message. A null name suppresses the report, and the caller then has only the false result to go
// by.
template <typename Work>
bool PluginAdapter_Orvane::platformPrefs_(const char* operation, uint64_t id, bool commit, Work&& work) const
{
  if (editPrefs(dataStore_(), &kelData::DataStore::mutable_platformPrefs, id, commit, std::forward<Work>(work)))
    return true;
  if (operation)
    errorMsg_(noPrefs(operation));
  return false;
}

// The typed getters share one pattern: a local starts at a neutral value, the lambda overwrites it
// and the local is returned. A failed lookup therefore answers false or 0, and only the reported
// error tells it from a stored false or 0.
bool PluginAdapter_Orvane::getLabelVisibility(unsigned long id)
{
  bool visible = false;
  commonPrefs_(noPrefs("getLabelVisibility"), id, false, [&](const kelData::CommonPrefs& p) { visible = p.labelprefs().draw(); });
  return visible;
}

void PluginAdapter_Orvane::setLabelVisibility(unsigned long id, bool visible, bool)
{
  // The mutable accessor creates the nested label message when it is not yet there, so the flag
  // can be set on an entity that has no label preferences of its own. The setter's unnamed last
  // flag has no effect.
  commonPrefs_(noPrefs("setLabelVisibility"), id, true, [&](kelData::CommonPrefs& p) { p.mutable_labelprefs()->set_draw(visible); });
}

bool PluginAdapter_Orvane::getPrefDrawFlag(unsigned long id)
{
  bool draw = false;
  commonPrefs_(noPrefs("getPrefDrawFlag"), id, false, [&](const kelData::CommonPrefs& p) { draw = p.draw(); });
  return draw;
}

void PluginAdapter_Orvane::setPrefDrawFlag(unsigned long id, bool draw, bool)
{
  commonPrefs_(noPrefs("setPrefDrawFlag"), id, true, [&](kelData::CommonPrefs& p) { p.set_draw(draw); });
}

bool PluginAdapter_Orvane::getUseAlias(unsigned long id)
{
  bool useAlias = false;
  commonPrefs_(noPrefs("getUseAlias"), id, false, [&](const kelData::CommonPrefs& p) { useAlias = p.usealias(); });
  return useAlias;
}

int PluginAdapter_Orvane::setUseAlias(unsigned long id, bool useAlias)
{
  // The helper's true becomes 0 and its false 1, the result convention of the int setters here.
  return commonPrefs_(noPrefs("setUseAlias"), id, true, [&](kelData::CommonPrefs& p) { p.set_usealias(useAlias); }) ? 0 : 1;
}

unsigned int PluginAdapter_Orvane::getOverrideColor(unsigned long id)
{
  unsigned int color = 0;
  commonPrefs_(noPrefs("getOverrideColor"), id, false, [&](const kelData::CommonPrefs& p) { color = p.overridecolor(); });
  return color;
}

bool PluginAdapter_Orvane::getUseOverrideColor(unsigned long id)
{
  bool use = false;
  commonPrefs_(noPrefs("getUseOverrideColor"), id, false, [&](const kelData::CommonPrefs& p) { use = p.useoverridecolor(); });
  return use;
}

void PluginAdapter_Orvane::setOverrideColor(unsigned long id, unsigned int color, bool useOverride)
{
  // Flag and colour change in one edit and are committed together. Switching the override off
  // still stores the colour passed with it.
  commonPrefs_(noPrefs("setOverrideColor"), id, true, [&](kelData::CommonPrefs& p) {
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
    // A colour of 0 means "keep the stored one": with `enable` true and `color` 0, the highlight
    // comes on in the colour it had before. A highlight colour of 0 can therefore not be set
    // through this method.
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
    // Both calls reach the same nested track message, so colour and flag are changed in one edit.
    p.mutable_trackprefs()->set_trackoverridecolor(color);
    p.mutable_trackprefs()->set_usetrackoverridecolor(useOverride);
  });
}

void PluginAdapter_Orvane::setAlphaVolume(unsigned long id, bool alphaVolume)
{
  platformPrefs_("setAlphaVolume", id, true, [&](kelData::PlatformPrefs& p) { p.set_alphavolume(alphaVolume); });
}

bool PluginAdapter_Orvane::getAlphaVolume(unsigned long id)
{
  bool alphaVolume = false;
  platformPrefs_("getAlphaVolume", id, false, [&](const kelData::PlatformPrefs& p) { alphaVolume = p.alphavolume(); });
  return alphaVolume;
}

int PluginAdapter_Orvane::setPlatformTrackDrawMode(unsigned long id, DOVeri::PITrackStyle_t style)
{
  // A style the track preferences do not declare is refused rather than stored as a mode nothing draws.
  if (!kelData::TrackPrefs::Mode_IsValid(style))
    return 1;
  // The null operation name keeps the helper silent, so a platform without preferences shows only
  // as the result 1, just like a refused style.
  return platformPrefs_(nullptr, id, true, [&](kelData::PlatformPrefs& p) {
    // The cast relies on the Mode_IsValid() test above, which has already turned away values
    // outside the enumeration.
    p.mutable_trackprefs()->set_trackdrawmode(static_cast<kelData::TrackPrefs::Mode>(style));
  }) ? 0 : 1;
}

}

namespace Orvane::Plugin {

namespace {

/// The label's display flags and the bits that stand for them in a plug-in's label settings.
struct DisplayFlag
{
  // Getter and setter are kept as member pointers so that one loop can serve all the flags.
  bool (kelData::DisplayFields::*get)() const;
  void (kelData::DisplayFields::*set)(bool);
  uint64_t bit;
};

// Both getLabelSettings() and setLabelSettings() walk this table. The getter, setter and bit of a
// row have to belong to the same flag, or reading settings and writing them back would change the
// label. The order of the rows does not matter to the loops, and a further flag needs only a row
// of its own.
const DisplayFlag DISPLAY_FLAGS[] = {
  {&kelData::DisplayFields::xlat, &kelData::DisplayFields::set_xlat, PIORVANE::PI_LABELSETTINGS_X},
  {&kelData::DisplayFields::ylon, &kelData::DisplayFields::set_ylon, PIORVANE::PI_LABELSETTINGS_Y},
  {&kelData::DisplayFields::zalt, &kelData::DisplayFields::set_zalt, PIORVANE::PI_LABELSETTINGS_Z},
  {&kelData::DisplayFields::genericdata, &kelData::DisplayFields::set_genericdata,
    PIORVANE::PI_LABELSETTINGS_GENERICDATA},
  {&kelData::DisplayFields::yaw, &kelData::DisplayFields::set_yaw, PIORVANE::PI_LABELSETTINGS_YAW},
  {&kelData::DisplayFields::pitch, &kelData::DisplayFields::set_pitch, PIORVANE::PI_LABELSETTINGS_PITCH},
  {&kelData::DisplayFields::roll, &kelData::DisplayFields::set_roll, PIORVANE::PI_LABELSETTINGS_ROLL},
  {&kelData::DisplayFields::speed, &kelData::DisplayFields::set_speed, PIORVANE::PI_LABELSETTINGS_SPEED},
  {&kelData::DisplayFields::displayvx, &kelData::DisplayFields::set_displayvx, PIORVANE::PI_LABELSETTINGS_VELOCITY_VX},
  {&kelData::DisplayFields::displayvy, &kelData::DisplayFields::set_displayvy, PIORVANE::PI_LABELSETTINGS_VELOCITY_VY},
  {&kelData::DisplayFields::displayvz, &kelData::DisplayFields::set_displayvz, PIORVANE::PI_LABELSETTINGS_VELOCITY_VZ},
  {&kelData::DisplayFields::course, &kelData::DisplayFields::set_course, PIORVANE::PI_LABELSETTINGS_VELVECAZIM},
  {&kelData::DisplayFields::flightpathelevation, &kelData::DisplayFields::set_flightpathelevation,
    PIORVANE::PI_LABELSETTINGS_VELVECELEV},
  {&kelData::DisplayFields::angleofattack, &kelData::DisplayFields::set_angleofattack,
    PIORVANE::PI_LABELSETTINGS_ANGLEOFATTACK},
  {&kelData::DisplayFields::sideslip, &kelData::DisplayFields::set_sideslip, PIORVANE::PI_LABELSETTINGS_SIDESLIP_ANGLE},
  {&kelData::DisplayFields::late, &kelData::DisplayFields::set_late, PIORVANE::PI_LABELSETTINGS_TIME_LATE},
  {&kelData::DisplayFields::totalangleofattack, &kelData::DisplayFields::set_totalangleofattack,
    PIORVANE::PI_LABELSETTINGS_TOTAL_AOA},
  {&kelData::DisplayFields::solarazimuth, &kelData::DisplayFields::set_solarazimuth, PIORVANE::PI_LABELSETTINGS_SOLAR_AZ},
  {&kelData::DisplayFields::solarelevation, &kelData::DisplayFields::set_solarelevation,
    PIORVANE::PI_LABELSETTINGS_SOLAR_EL},
  {&kelData::DisplayFields::solarilluminance, &kelData::DisplayFields::set_solarilluminance,
    PIORVANE::PI_LABELSETTINGS_SOLAR_ILL},
  {&kelData::DisplayFields::lunarazimuth, &kelData::DisplayFields::set_lunarazimuth, PIORVANE::PI_LABELSETTINGS_LUNAR_AZ},
  {&kelData::DisplayFields::lunarelevation, &kelData::DisplayFields::set_lunarelevation,
    PIORVANE::PI_LABELSETTINGS_LUNAR_EL},
  {&kelData::DisplayFields::lunarilluminance, &kelData::DisplayFields::set_lunarilluminance,
    PIORVANE::PI_LABELSETTINGS_LUNAR_ILL},
  {&kelData::DisplayFields::categorydata, &kelData::DisplayFields::set_categorydata,
    PIORVANE::PI_LABELSETTINGS_CATEGORY_DATA},
  {&kelData::DisplayFields::mach, &kelData::DisplayFields::set_mach, PIORVANE::PI_LABELSETTINGS_MACH},
};

/// The stored unit as the plug-in's unit type when it lies in [first, last] and is not `excluded`; 0 otherwise.
UTILS::UnitType_t storedUnit(int unit, int first, int last, int excluded = -1)
{
  // With the distance range of 20 to 32, a stored 25 passes and 33 gives 0. The default `excluded`
  // of -1 drops nothing, since the ranges used below start at 10 or higher.
  return static_cast<UTILS::UnitType_t>(unit >= first && unit <= last && unit != excluded ? unit : 0);
}

/// The report of an entity without label preferences for the label settings.
std::string labelObjectMissing(const char* operation, uint64_t id)
{
  return std::string(operation) + "(): Object ID " + std::to_string(id) + " not found.\n";
}

}

int PluginAdapter_Orvane::getTextSettings(unsigned long id, PIORVANE::PISimTextSettings* settings)
{
  // One text serves both failures, a null `settings` and an entity without preferences.
  const std::string missing = "getTextSettings(): settings or cannot access NULL preferences.\n";
  if (!settings)
  {
    errorMsg_(missing);
    return 1;
  }
  return commonPrefs_(missing, id, false, [&](const kelData::CommonPrefs& p) {
    const kelData::LabelPrefs& label = p.labelprefs();
    // The plug-in's font string is built from the label's font name and its point size together.
    settings->fontName = PIServer::PluginUtils::getPluginFontString(label.overlayfontname(),
      static_cast<int>(label.overlayfontpointsize()));
    settings->use3DFont = false;
    settings->color = label.color();
    settings->xOffset = label.offsetx();
    settings->yOffset = label.offsety();
    // `scale` carries the point size: a label of 14 points gives 14 here, and setTextSettings()
    // stores a scale of 14 as 14 points again.
    settings->scale = label.overlayfontpointsize();
  }) ? 0 : 1;
}

int PluginAdapter_Orvane::setTextSettings(unsigned long id, const PIORVANE::PISimTextSettings* settings, bool)
{
  const std::string missing = "setTextSettings(): settings or cannot access NULL preferences.\n";
  if (!settings)
  {
    errorMsg_(missing);
    return 1;
  }
  return commonPrefs_(missing, id, true, [&](kelData::CommonPrefs& p) {
    kelData::LabelPrefs* label = p.mutable_labelprefs();
    label->set_overlayfontname(settings->fontName);
    label->set_color(settings->color);
    // The label keeps whole offsets, so a fraction is cut off towards zero: 12.7 is stored as 12
    // and -12.7 as -12.
    label->set_offsetx(static_cast<int32_t>(settings->xOffset));
    label->set_offsety(static_cast<int32_t>(settings->yOffset));
    // The step through a signed 64-bit integer matters for a negative scale, because converting a
    // negative floating-point number straight to an unsigned type is undefined. Fractions are cut
    // off, so 14.9 becomes 14 points.
    label->set_overlayfontpointsize(static_cast<uint32_t>(static_cast<int64_t>(settings->scale)));
  }) ? 0 : 1;
}

int PluginAdapter_Orvane::getLabelSettings(unsigned long id, PIORVANE::PISimLabelSettings* settings)
{
  if (!settings)
  {
    errorMsg_("getLabelSettings(): NULL argument for settings.\n");
    return 1;
  }
  return commonPrefs_(labelObjectMissing("getLabelSettings", id), id, false, [&](const kelData::CommonPrefs& p) {
    const kelData::LabelPrefs& label = p.labelprefs();
    // The loop only adds bits, so the mask has to start at 0; otherwise bits left in the caller's
    // structure would show as flags of this label.
    settings->valuesToDisplay = 0;
    for (const DisplayFlag& flag : DISPLAY_FLAGS)
    {
      // The inner parentheses are needed because a call binds more tightly than `.*`, and the
      // getter has to be joined to its object before it is called.
      if ((label.displayfields().*flag.get)())
        settings->valuesToDisplay |= flag.bit;
    }
    settings->coordSystem = PIServer::PluginUtils::convert(label.coordinatesystem());
    // The stored numbers are passed on as unit types without translation, so a number outside the
    // range for its kind becomes 0 rather than a unit of another kind.
    settings->distanceUnits = storedUnit(label.distanceunits(), 20, 32);
    settings->angleUnits = storedUnit(label.angleunits(), 10, 17);
    // The speed range has a gap: 44 and 46 pass, but 45 gives 0.
    settings->speedUnits = storedUnit(label.speedunits(), 40, 48, 45);
    settings->precision = static_cast<uint32_t>(label.precision());
    settings->characterLimit = label.namelength();
  }) ? 0 : 1;
}

// The fields written below are replaced as a whole, not merged. To change one of them, fill the
// structure with getLabelSettings(), alter it and pass it back; a structure filled only in part
// would overwrite the other settings too.
int PluginAdapter_Orvane::setLabelSettings(unsigned long id, const PIORVANE::PISimLabelSettings* settings, bool)
{
  if (!settings)
  {
    errorMsg_("setLabelSettings(): NULL argument for settings.\n");
    return 1;
  }
  return commonPrefs_(labelObjectMissing("setLabelSettings", id), id, true, [&](kelData::CommonPrefs& p) {
    kelData::LabelPrefs* label = p.mutable_labelprefs();
    label->set_namelength(settings->characterLimit);
    label->set_precision(static_cast<int32_t>(settings->precision));
    // In this direction the units go through the PluginUtils conversions, one for each kind of
    // unit, instead of the range test that getLabelSettings() applies.
    label->set_speedunits(PIServer::PluginUtils::unitTypeToSpeedUnits(settings->speedUnits));
    label->set_distanceunits(PIServer::PluginUtils::unitTypeToDistanceUnits(settings->distanceUnits));
    label->set_angleunits(PIServer::PluginUtils::unitTypeToAngleUnits(settings->angleUnits));
    label->set_coordinatesystem(
      static_cast<kelData::CoordinateSystem>(PIServer::PluginUtils::convert(settings->coordSystem)));
    kelData::DisplayFields* fields = label->mutable_displayfields();
    // Flags are written both ways, so a bit that is clear in the mask switches its flag off. With
    // only the X and MACH bits set, `xlat` and `mach` end up on and the other flags of the table
    // off. Bits without a row are ignored.
    for (const DisplayFlag& flag : DISPLAY_FLAGS)
      (fields->*flag.set)((settings->valuesToDisplay & flag.bit) != 0);
  }) ? 0 : 1;
}

}
