/*
 * Defines the content of the preference pages as plain tables. Each page function builds a fresh
 * PrefsPage by value, using addRun to list fields group by group in display order, and adds mode
 * sets and default collapsed groups where the page has them. PreferencesTabBase takes fields and
 * mode sets when a page is appended and asks again for the collapsed groups when the settings hold
 * none. Field names are full dictionary names with dotted paths, and the mode sets have to repeat
 * them exactly to take effect.
 */
#include "extensions/prefstool/tabs/PrefsFieldLists.h"

#include <initializer_list>

namespace Orvane::PrefsTool
{

namespace
{

/// Appends the names, each after the prefix, filed under the group.
void addRun(FieldList& list, const std::string& group, const std::string& prefix,
  std::initializer_list<const char*> names)
{
  // The prefix is joined as it stands, so it has to bring its own trailing dot: "trackPrefs." and
  // "lineWidth" give "trackPrefs.lineWidth". An empty prefix leaves the names unchanged. Nothing
  // is checked for duplicates.
  for (const char* name : names)
    list.emplace_back(prefix + name, group);
}

/// The fields a label, legend, hover or hook text can show, in display order.
const std::initializer_list<const char*> DISPLAY_ITEMS = {"useLabelCode", "labelCode", "xLat", "yLon", "zAlt",
  "genericData", "categoryData", "late", "yaw", "pitch", "roll", "course", "flightPathElevation", "displayVX",
  "displayVY", "displayVZ", "speed", "mach", "angleOfAttack", "sideSlip", "totalAngleOfAttack", "solarAzimuth",
  "solarElevation", "solarIlluminance", "lunarAzimuth", "lunarElevation", "lunarIlluminance"};

const char* APPEARANCE = "Appearance Settings:";
const char* DATA = "Data Settings:";
const char* OFFSETS = "Position and Orientation Offset Settings:";

// The platform page is the only one with fields reserved for rules mode. Its dotted names reach
// into nested messages, either through the prefix or written out in the name itself.
PrefsPage platformPage()
{
  PrefsPage page;
  FieldList& l = page.fields;
  addRun(l, APPEARANCE, "", {"icon", "lighted", "animateDofNodes", "drawCircleHilight", "circleHilightColor",
    "circleHilightShape", "scale", "brightness"});
  addRun(l, "Image Icon Settings:", "", {"rotateIcons", "noDepthIcons", "iconAlignment"});
  // This run carries the same group text as the first one, although the image icon fields stand
  // between the two in the list.
  addRun(l, APPEARANCE, "", {"drawMode", "dynamicScale", "dynamicScaleOffset", "dynamicScaleScalar", "addGog",
    "removeGog", "removeAllGog", "gogFile"});
  addRun(l, "Axis/Vector Settings:", "", {"drawBodyAxis", "drawSunVec", "drawMoonVec", "drawInertialAxis",
    "axisScale"});
  addRun(l, "Velocity Vector Settings:", "", {"drawVelocityVec", "velVecColor", "velVecUseStaticLength",
    "velVecStaticLen", "velVecStaticLenUnits", "velVecTime", "velVecTimeUnits"});
  addRun(l, "EM and EO Settings:", "", {"drawOpticLos", "drawRfLos", "visibleLosColor", "obstructedLosColor",
    "losAltitudeOffset", "losRangeResolution", "losAzimuthalResolution", "rcsFile", "drawRcs", "draw3dRcs",
    "rcsColor", "rcsColorScale", "rcsPolarity", "rcsElevation", "rcsFrequency", "rcsDetail"});
  addRun(l, DATA, "", {"interpolatePos", "eciDataMode"});
  addRun(l, "Clamping Settings:", "", {"useClampAlt", "clampValAltMin", "clampValAltMax", "surfaceClamping",
    "aboveSurfaceClamping", "useClampYaw", "clampValYaw", "useClampPitch", "clampValPitch", "useClampRoll",
    "clampValRoll", "clampOrientationAtLowVelocity"});
  addRun(l, "3D Model Offset Settings:", "", {"platPositionOffset.x", "platPositionOffset.y",
    "platPositionOffset.z", "orientationOffset.yaw", "orientationOffset.pitch", "orientationOffset.roll"});
  // Both track runs contain lineWidth. The prefixes keep them apart as "trackPrefs.lineWidth" and
  // "trackPrefs.timeTicks.lineWidth", which are different fields in different groups.
  addRun(l, "Track History Settings:", "trackPrefs.", {"trackDrawMode", "trackLength", "lineWidth",
    "multiTrackColor", "usePlatformColor", "useTrackOverrideColor", "trackOverrideColor", "altMode", "expireMode"});
  addRun(l, "Time Ticks:", "trackPrefs.timeTicks.", {"drawStyle", "interval", "labelIntervalFactor",
    "labelFontName", "labelFontPointSize", "labelTimeFormat", "lineLength", "lineWidth", "largeIntervalFactor",
    "largeSizeFactor", "color"});
  // These three replace gogFile in rules mode and give way to it otherwise. They are listed among
  // the fields above as well, because the sets only switch visibility and add no property by
  // themselves.
  page.rulesOnlyFields = {"addGog", "removeGog", "removeAllGog"};
  page.nonRulesFields = {"gogFile"};
  page.defaultCollapsed = QStringList{"Axis/Vector Settings:", DATA, "Velocity Vector Settings:", "EM and EO Settings:",
    "Track History Settings:", "Image Icon Settings:", OFFSETS};
  return page;
}

PrefsPage beamPage()
{
  PrefsPage page;
  FieldList& l = page.fields;
  addRun(l, APPEARANCE, "", {"shaded", "blended", "beamDrawMode", "beamScale", "drawType"});
  addRun(l, "Pulse Animation:", "", {"animate", "pulseLength", "pulseRate", "pulseStipple"});
  addRun(l, "3 dB Beam Settings:", "", {"capResolution", "coneResolution", "renderCone"});
  // Of the 17 antenna fields, 11 are in nonRulesFields below. Rules mode therefore leaves six:
  // sensitivity, fieldOfView, detail, verticalWidth, horizontalWidth and colorScale.
  addRun(l, "Antenna Pattern Settings:", "", {"sensitivity", "gain", "fieldOfView", "detail", "verticalWidth",
    "horizontalWidth", "power", "frequency", "polarity", "colorScale", "antennaPattern.type",
    "antennaPattern.fileFormat", "antennaPattern.fileName", "antennaPattern.algorithm", "arepsFile", "channel",
    "weighting"});
  addRun(l, DATA, "", {"interpolateBeamPos"});
  addRun(l, OFFSETS, "", {"useOffsetIcon", "useOffsetBeam", "azimuthOffset", "elevationOffset", "rollOffset",
    "beamPositionOffset.x", "beamPositionOffset.y", "beamPositionOffset.z"});
  // A field added to the antenna group stays visible in rules mode unless it is named here too.
  page.nonRulesFields = {"gain", "power", "frequency", "polarity", "antennaPattern.type", "antennaPattern.fileFormat",
    "antennaPattern.fileName", "antennaPattern.algorithm", "arepsFile", "channel", "weighting"};
  page.defaultCollapsed = QStringList{"Pulse Animation:", OFFSETS, "3 dB Beam Settings:", "Antenna Pattern Settings:", DATA};
  return page;
}

// No mode sets are filled, so switching rules mode changes nothing on this page.
PrefsPage gatePage()
{
  PrefsPage page;
  addRun(page.fields, APPEARANCE, "", {"fillPattern", "drawCentroid", "drawOutline", "gateLighting", "gateDrawMode"});
  addRun(page.fields, DATA, "", {"interpolateGatePos"});
  addRun(page.fields, "Orientation Offset Settings:", "", {"gateAzimuthOffset", "gateElevationOffset",
    "gateRollOffset"});
  page.defaultCollapsed = QStringList{DATA, OFFSETS};
  return page;
}

PrefsPage projectorPage()
{
  PrefsPage page;
  addRun(page.fields, APPEARANCE, "", {"showFrustum", "projectorAlpha", "rasterFile"});
  addRun(page.fields, DATA, "", {"interpolateProjectorFov", "overrideFov", "overrideFovAngle"});
  page.defaultCollapsed = QStringList{DATA};
  return page;
}

PrefsPage lobGroupPage()
{
  PrefsPage page;
  addRun(page.fields, APPEARANCE, "", {"maxDataSeconds", "maxDataPoints"});
  addRun(page.fields, "Clamping", "", {"lobUseClampAlt"});
  addRun(page.fields, "Range Override", "", {"useRangeOverride", "rangeOverrideValue"});
  // The two group names have no colon, and they are spelled here just as in the runs above.
  page.defaultCollapsed = QStringList{"Clamping", "Range Override"};
  return page;
}

// defaultCollapsed stays empty, so both groups start expanded until the settings hold a choice.
PrefsPage customRenderingPage()
{
  PrefsPage page;
  addRun(page.fields, APPEARANCE, "", {"outline", "centerAxis", "showLighted", "persistence"});
  addRun(page.fields, "Display History:", "", {"secondsHistory", "pointsHistory", "useHistoryOverrideColor",
    "historyOverrideColor"});
  return page;
}

}

// The default case returns a page with nothing in it, which callers can use without a test:
// appending it adds no fields, and its collapsed list is empty. A new entity type needs its case
// here as well as in defaultMessage and prefsProviderFor.
PrefsPage objectTypePage(kelData::ObjectType type)
{
  switch (type)
  {
  case kelData::PLATFORM: return platformPage();
  case kelData::BEAM: return beamPage();
  case kelData::GATE: return gatePage();
  case kelData::PROJECTOR: return projectorPage();
  case kelData::LOB_GROUP: return lobGroupPage();
  case kelData::CUSTOM_RENDERING: return customRenderingPage();
  default: return PrefsPage();
  }
}

// Collapsed groups set on this page would have no effect by themselves, since
// defaultCollapsedPrefs returns an empty list for the viewing tree without asking this function.
PrefsPage viewingPage()
{
  PrefsPage page;
  addRun(page.fields, APPEARANCE, "", {"draw"});
  addRun(page.fields, "Color Settings:", "", {"useOverrideColor", "overrideColor"});
  addRun(page.fields, DATA, "", {"dataLimitTime", "dataLimitPoints"});
  return page;
}

// One list of display items is used four times, for label, legend, hover and hook text, and the
// prefix alone selects the nested message. With 27 items that makes 108 fields, and a name added
// to DISPLAY_ITEMS has to exist in all four messages.
PrefsPage labelPage()
{
  PrefsPage page;
  FieldList& l = page.fields;
  addRun(l, APPEARANCE, "labelPrefs.", {"draw", "color", "textOutline", "backdropType", "outlineColor",
    "overlayFontName", "overlayFontPointSize", "offsetX", "offsetY", "alignment", "priority"});
  // The prefix is empty because the group mixes levels: name, useAlias and alias belong to the
  // common message itself, while nameLength sits in labelPrefs and spells out its path.
  addRun(l, "Name and Alias:", "", {"name", "useAlias", "alias", "labelPrefs.nameLength"});
  addRun(l, "Display Fields:", "labelPrefs.displayFields.", DISPLAY_ITEMS);
  // This field lies outside labelPrefs and so needs its own run; coming first, it heads the legend
  // group ahead of the items it shares the group with.
  addRun(l, "Legend Display Fields:", "", {"includeInLegend"});
  addRun(l, "Legend Display Fields:", "labelPrefs.legendDisplayFields.", DISPLAY_ITEMS);
  addRun(l, "Hover Text:", "labelPrefs.hoverDisplayFields.", DISPLAY_ITEMS);
  addRun(l, "Hook Text:", "labelPrefs.hookDisplayFields.", DISPLAY_ITEMS);
  addRun(l, "Units and Formatting:", "labelPrefs.", {"coordinateSystem", "verticalDatum", "altitudeUnits",
    "altitudePrecision", "distanceUnits", "distancePrecision", "speedUnits", "speedPrecision", "magneticVariance",
    "angleUnits", "anglePrecision", "geodeticUnits", "geodeticPrecision", "timePrecision", "precision",
    "applyHeightAboveTerrain", "applyRoll", "useValues"});
  page.defaultCollapsed = QStringList{"Display Fields:", "Legend Display Fields:", "Hover Text:", "Hook Text:",
    "Units and Formatting:"};
  return page;
}

// Everything here lives under localGrid, and deeper levels are written in the names: "localGrid."
// and "speedRing.radius" give "localGrid.speedRing.radius". The type of the message is that of the
// common preferences, so this page is told from the label and viewing pages by its tree kind.
PrefsPage localGridPage()
{
  PrefsPage page;
  FieldList& l = page.fields;
  addRun(l, APPEARANCE, "localGrid.", {"drawGrid", "gridType", "gridColor", "size", "sizeUnits"});
  addRun(l, "Grid Settings:", "localGrid.", {"gridSettings.numDivisions", "gridSettings.numSubDivisions",
    "gridSettings.sectorAngle"});
  addRun(l, "Position/Orientation Settings:", "localGrid.", {"gridPositionOffset.x", "gridPositionOffset.y",
    "gridPositionOffset.z", "positionOffsetUnits", "gridOrientationOffset.yaw", "gridOrientationOffset.pitch",
    "gridOrientationOffset.roll", "followYaw", "followPitch", "followRoll"});
  addRun(l, "Speed Ring Settings:", "localGrid.", {"speedRing.useFixedTime", "speedRing.fixedTime",
    "speedRing.radius", "speedRing.timeFormat", "speedRing.displayTime", "speedRing.usePlatformSpeed",
    "speedRing.speedToUse", "speedRing.speedUnits"});
  addRun(l, "Text Settings:", "localGrid.", {"gridLabelDraw", "gridLabelColor", "gridLabelFontName",
    "gridLabelFontSize", "gridLabelTextOutline", "gridLabelOutlineColor", "gridLabelPrecision"});
  page.defaultCollapsed = QStringList{"Speed Ring Settings:", "Grid Settings:", "Position/Orientation Settings:"};
  return page;
}

}
