/*
 * Spells out the generic-data key strings as constants so that writer and reader share one
 * spelling. Most entries are complete keys that start with the seven characters ORVANE_, while a
 * few are bare prefixes or stand outside that scheme. Changing a string's text changes the key
 * itself, so data already written under the old text no longer matches. The constants are char
 * arrays: compare their contents, because == between two of them compares addresses.
 */
#pragma once

// The reserved generic-data keys: a key that begins with "ORVANE_" names a command of the main
// program and its value carries the command's argument. They are protocol: the plug-ins write
// them into scenario data and the main program reads them.

namespace Orvane::Plugin {

// Seven characters, but sizeof gives 8 because it counts the terminating zero; a prefix comparison
// must use 7. ORVANE_GD_KEYWORD repeats the same text, so the two have to change together.
inline constexpr char GENERIC_DATA_COMMAND_PREFIX[] = "ORVANE_";
inline constexpr char ORVANE_GD_KEYWORD[] = "ORVANE_";
inline constexpr char ORVANE_PLUGIN_GD_KEYWORD[] = "PluginData_";
// Lacks the ORVANE_ start, so a prefix test alone misses it; it has to be compared by its own
// text.
inline constexpr char ORVANE_GD_CLEAR[] = "ClearGenData";
inline constexpr char ORVANE_GD_CHANGEICON[] = "ORVANE_ChangeIcon";
inline constexpr char ORVANE_GD_FONTCOLOR[] = "ORVANE_FontColor";
inline constexpr char ORVANE_GD_TRACKCOLOR[] = "ORVANE_TrackColor";
inline constexpr char ORVANE_GD_CALLSIGN[] = "ORVANE_Callsign";
inline constexpr char ORVANE_GD_OVERRIDECOLOR[] = "ORVANE_OverrideColor";
inline constexpr char ORVANE_GD_DYNAMICSCALE[] = "ORVANE_DynamicScale";
inline constexpr char ORVANE_GD_SCALELEVEL[] = "ORVANE_ScaleLevel";
inline constexpr char ORVANE_GD_DRAWMODE[] = "ORVANE_DrawMode";
inline constexpr char ORVANE_GD_DROPTRACK[] = "ORVANE_DropTrack";
inline constexpr char ORVANE_GD_ALPHA_VOLUME[] = "ORVANE_AlphaVolume";
inline constexpr char ORVANE_GD_CULL_FACE[] = "ORVANE_CullFace";
inline constexpr char ORVANE_GD_POLYGON_MODE[] = "ORVANE_PolygonMode";
inline constexpr char ORVANE_GD_POLYGON_STIPPLE[] = "ORVANE_PolygonStipple";
inline constexpr char ORVANE_GD_HBW[] = "ORVANE_HBW";
inline constexpr char ORVANE_GD_VBW[] = "ORVANE_VBW";
inline constexpr char ORVANE_GD_SERVERSTATE[] = "ORVANE_ServerState";
inline constexpr char ORVANE_GD_WIND_SPEED[] = "ORVANE_WindSpeed";
inline constexpr char ORVANE_GD_WIND_DIRECTION[] = "ORVANE_WindDirection";
inline constexpr char ORVANE_GD_SCALEXYZ[] = "ORVANE_ScaleXYZ";
inline constexpr char ORVANE_GD_INFOTEXT[] = "ORVANE_InfoText";
inline constexpr char ORVANE_GD_SCREENTEXT[] = "ORVANE_ScreenText";
inline constexpr char ORVANE_GD_TITLETEXT[] = "ORVANE_TitleText";
// From here to the plume entry, _TEXT belongs to the constant's name only; the key ends without
// it.
inline constexpr char ORVANE_GD_ANIMATEDLINE_TEXT[] = "ORVANE_AnimatedLine";
inline constexpr char ORVANE_GD_BEARINGLINE_TEXT[] = "ORVANE_BearingLine";
inline constexpr char ORVANE_GD_CYLINDER_TEXT[] = "ORVANE_Cylinder";
inline constexpr char ORVANE_GD_ROCKETBURN_TEXT[] = "ORVANE_RocketBurn";
inline constexpr char ORVANE_GD_VAPORTRAIL_TEXT[] = "ORVANE_VaporTrail";
inline constexpr char ORVANE_GD_PLUME_TEXT[] = "ORVANE_Plume";
inline constexpr char VRAQALERT_GD_KEYWORD[] = "ORVANE_VRAQAlert";

}
