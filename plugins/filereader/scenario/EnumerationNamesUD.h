#pragma once

#include <string>
#include "pluginapi/GenericDataKeys.h"
#include "core/extras/PolarityType.h"

// The texts that name the enumeration values of the scenario model in ASI text: beam, gate and
// line-of-bearing group types, datums and the generic-data fonts. Readers compare tokens with
// them (each with its own case rule); writers print them through the *String functions, which
// give the unknown text for any value not listed. The antenna polarities are the core
// library's, and the reserved generic-data keys the generic-data commands' own.

namespace UTILS
{

/// Beam types of the ASI "BeamType" keyword.
enum ScanPattern_t : int
{
  SP_UNKNOWN = 0,
  SP_STEADY = 1,
  SP_CONICAL_SPIRAL = 2,
  SP_HORZ_BIDIR = 3,
  SP_VERT_BIDIR = 4,
  SP_HORZ_UNIDIR = 5,
  SP_VERT_UNIDIR = 6,
  SP_HORZ_RASTER = 7,
  SP_VERT_RASTER = 8,
  SP_LINEAR = 9,
  SP_BODY_AXIS = 10
};

inline constexpr char SP_STRING_UNKNOWN[] = "UNKNOWN";
inline constexpr char SP_STRING_STEADY[] = "TARGET";
inline constexpr char SP_STRING_CONICAL_SPIRAL[] = "CONICAL_SPIRAL";
inline constexpr char SP_STRING_HORZ_BIDIR[] = "HORZ_BIDIR";
inline constexpr char SP_STRING_VERT_BIDIR[] = "VERT_BIDIR";
inline constexpr char SP_STRING_HORZ_UNIDIR[] = "HORZ_UNIDIR";
inline constexpr char SP_STRING_VERT_UNIDIR[] = "VERT_UNIDIR";
inline constexpr char SP_STRING_HORZ_RASTER[] = "HORZ_RASTER";
inline constexpr char SP_STRING_VERT_RASTER[] = "VERT_RASTER";
inline constexpr char SP_STRING_LINEAR[] = "ABSOLUTE";
inline constexpr char SP_STRING_BODY_AXIS[] = "BODY";

/// Gate types of the ASI "GateType" keyword.
enum GateType_t : int
{
  GT_UNKNOWN = 0,
  GT_RANGE = 1,
  GT_GUARD = 2,
  GT_TARGET = 3,
  GT_ANGLE = 4,
  GT_RAIN = 5,
  GT_CLUTTER = 6,
  GT_FOOTPRINT = 7,
  GT_SECTOR = 8,
  GT_PUSH = 9,
  GT_COVERAGE = 10,
  GT_BODY = 11
};

inline constexpr char GT_STRING_UNKNOWN[] = "UNKNOWN";
inline constexpr char GT_STRING_RANGE[] = "RANGE";
inline constexpr char GT_STRING_GUARD[] = "GUARD";
inline constexpr char GT_STRING_TARGET[] = "TARGET";
inline constexpr char GT_STRING_ANGLE[] = "ANGLE";
inline constexpr char GT_STRING_RAIN[] = "RAIN";
inline constexpr char GT_STRING_CLUTTER[] = "CLUTTER";
inline constexpr char GT_STRING_FOOTPRINT[] = "FOOTPRINT";
inline constexpr char GT_STRING_SECTOR[] = "SECTOR";
inline constexpr char GT_STRING_PUSH[] = "PUSH";
inline constexpr char GT_STRING_COVERAGE[] = "COVERAGE";
inline constexpr char GT_STRING_BODY[] = "BODY";

/// Line-of-bearing group types.
enum LOBGroupType_t : int
{
  LGT_UNKNOWN = 0,
  LGT_RELATIVE = 1,
  LGT_ABSOLUTE = 2
};

inline constexpr char LGT_STRING_UNKNOWN[] = "UNKNOWN";
inline constexpr char LGT_STRING_RELATIVE[] = "RELATIVE";
inline constexpr char LGT_STRING_ABSOLUTE[] = "ABSOLUTE";

/// Vertical datums (kelCore::VerticalDatum 0 to 2) and magnetic variances (kelCore::MagneticVariance 1 to 3).
inline constexpr char VERTDATUM_STR_WGS84[] = "WGS84";
inline constexpr char VERTDATUM_STR_MSL[] = "MSL";
inline constexpr char VERTDATUM_STR_USER[] = "USER";
inline constexpr char MAGDATUM_STR_TRUE[] = "TRUE";
inline constexpr char MAGDATUM_STR_WMM[] = "WMM";
inline constexpr char MAGDATUM_STR_USER[] = "USER";

/// The text of a beam type; "UNKNOWN" for any value not listed.
std::string scanPatternString(int type);
/// The text of a gate type; "UNKNOWN" for any value not listed.
std::string gateTypeString(int type);
/// The text of a line-of-bearing group type; "UNKNOWN" for any value not listed.
std::string lobGroupTypeString(int type);

}

namespace kelCore
{
/// The text of an antenna polarity; "UNKNOWN" for any value not listed.
std::string polarityString(int polarity);
}

using Orvane::Plugin::ORVANE_GD_KEYWORD;
using Orvane::Plugin::ORVANE_PLUGIN_GD_KEYWORD;
using Orvane::Plugin::VRAQALERT_GD_KEYWORD;
using Orvane::Plugin::ORVANE_GD_CLEAR;
using Orvane::Plugin::ORVANE_GD_DROPTRACK;
using Orvane::Plugin::ORVANE_GD_CHANGEICON;
using Orvane::Plugin::ORVANE_GD_CALLSIGN;
using Orvane::Plugin::ORVANE_GD_FONTCOLOR;
using Orvane::Plugin::ORVANE_GD_TRACKCOLOR;
using Orvane::Plugin::ORVANE_GD_OVERRIDECOLOR;
using Orvane::Plugin::ORVANE_GD_SCALELEVEL;
using Orvane::Plugin::ORVANE_GD_DYNAMICSCALE;
using Orvane::Plugin::ORVANE_GD_INFOTEXT;
using Orvane::Plugin::ORVANE_GD_SCREENTEXT;
using Orvane::Plugin::ORVANE_GD_TITLETEXT;
using Orvane::Plugin::ORVANE_GD_SCALEXYZ;
using Orvane::Plugin::ORVANE_GD_POLYGON_MODE;
using Orvane::Plugin::ORVANE_GD_POLYGON_STIPPLE;
using Orvane::Plugin::ORVANE_GD_CULL_FACE;
using Orvane::Plugin::ORVANE_GD_ALPHA_VOLUME;
using Orvane::Plugin::ORVANE_GD_SERVERSTATE;
using Orvane::Plugin::ORVANE_GD_DRAWMODE;
using Orvane::Plugin::ORVANE_GD_WIND_SPEED;
using Orvane::Plugin::ORVANE_GD_WIND_DIRECTION;
using Orvane::Plugin::ORVANE_GD_HBW;
using Orvane::Plugin::ORVANE_GD_VBW;
using Orvane::Plugin::ORVANE_GD_BEARINGLINE_TEXT;
using Orvane::Plugin::ORVANE_GD_CYLINDER_TEXT;
using Orvane::Plugin::ORVANE_GD_ROCKETBURN_TEXT;
using Orvane::Plugin::ORVANE_GD_VAPORTRAIL_TEXT;
using Orvane::Plugin::ORVANE_GD_ANIMATEDLINE_TEXT;
using Orvane::Plugin::ORVANE_GD_PLUME_TEXT;

/// The fonts of the title, information and screen texts that generic data shows.
inline constexpr char GENDATA_TITLEFONT[] = "arialbd.ttf 50";
inline constexpr char GENDATA_INFOFONT[] = "arialbd.ttf 35";
inline constexpr char GENDATA_SCREENFONT[] = "arialbd.ttf 20";
