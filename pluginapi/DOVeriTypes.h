#pragma once

#include <cstdint>

/**
 * The plain value types and enumerations of the scenario data calls: entity
 * identifiers, the unset marker and the enumerations whose values cross the
 * plug-in boundary as 32-bit signed integers. The values are fixed; several
 * names share a value.
 */
namespace DOVeri
{

/// An entity identifier; 0 names no entity.
typedef uint64_t UniqueID_t;

/// The unset marker of scenario values.
inline constexpr double PI_INVALID_DOUBLE = -999999999.0;

enum PIScenarioObjectType_t : int32_t
{
  PI_OBJECT_NONE = 0,
  PI_OBJECT_PLATFORM = 1,
  PI_OBJECT_BEAM = 2,
  PI_OBJECT_GATE = 4,
  PI_OBJECT_ALL = 8,
  PI_OBJECT_GENERICDATA = 16,
  PI_OBJECT_LASER = 32,
  PI_OBJECT_LOB = 64,
  PI_OBJECT_PROJECTOR = 128,
  PI_OBJECT_CUSTOM_RENDERING = 256
};

enum PICoordSystem_t : int32_t
{
  PI_COORDSYS_NED = 0,
  PI_COORDSYS_NWU = 1,
  PI_COORDSYS_ENU = 2,
  PI_COORDSYS_LLA = 3,
  PI_COORDSYS_ECEF = 4,
  PI_COORDSYS_XEAST = 5,
  PI_COORDSYS_GTP = 8,
  PI_COORDSYS_ECI = 9
};

enum PIVerticalDatum_t : int32_t
{
  PI_VERTDATA_WGS84 = 1,
  PI_VERTDATA_MSL = 2,
  PI_VERTDATA_USER = 13
};

enum PIMagneticVariance_t : int32_t
{
  PI_MAGVAR_TRUE = 1,
  PI_MAGVAR_WMM = 2,
  PI_MAGVAR_USER = 3
};

enum PIBeamType_t : int32_t
{
  PI_BEAMTYPE_UNKNOWN = 0,
  PI_BEAMTYPE_TARGET = 1,
  PI_BEAMTYPE_STEADY = 1,
  PI_BEAMTYPE_CONICAL_SPIRAL = 2,
  PI_BEAMTYPE_HORZ_BIDIR = 3,
  PI_BEAMTYPE_VERT_BIDIR = 4,
  PI_BEAMTYPE_HORZ_UNIDIR = 5,
  PI_BEAMTYPE_VERT_UNIDIR = 6,
  PI_BEAMTYPE_HORZ_RASTER = 7,
  PI_BEAMTYPE_VERT_RASTER = 8,
  PI_BEAMTYPE_ABSOLUTE = 9,
  PI_BEAMTYPE_LINEAR = 9,
  PI_BEAMTYPE_BODY_AXIS = 10
};

enum PIGateType_t : int32_t
{
  PI_GATETYPE_UNKNOWN = 0,
  PI_GATETYPE_RANGE = 1,
  PI_GATETYPE_GUARD = 2,
  PI_GATETYPE_TARGET = 3,
  PI_GATETYPE_ANGLE = 4,
  PI_GATETYPE_RAIN = 5,
  PI_GATETYPE_CLUTTER = 6,
  PI_GATETYPE_FOOTPRINT = 7,
  PI_GATETYPE_SECTOR = 8,
  PI_GATETYPE_PUSH = 9,
  PI_GATETYPE_COVERAGE = 10,
  PI_GATETYPE_BODY = 11
};

enum PILobType_t : int32_t
{
  PI_LOB_TYPE_UNKNOWN = 0,
  PI_LOB_TYPE_RELATIVE = 1,
  PI_LOB_TYPE_ABSOLUTE = 2
};

enum PIVisibilityStatus_t : int32_t
{
  PI_STATUS_HIDDEN = 0,
  PI_STATUS_VISIBLE = 1
};

enum PITrackingStatus_t : int32_t
{
  PI_TRACKING_STATUS_INVALID = 0,
  PI_TRACKING_STATUS_VALID = 1
};

enum PITrackStyle_t : int32_t
{
  PI_TRACKSTYLE_OFF = 0,
  PI_TRACKSTYLE_POINT = 1,
  PI_TRACKSTYLE_LINE = 2,
  PI_TRACKSTYLE_RIBBON = 3,
  PI_TRACKSTYLE_BRIDGE = 4
};

enum DOVeriRetrievalMethod_t : int32_t
{
  PI_RETRIEVE_INTERPOLATE = 0,
  PI_RETRIEVE_NEXT = 1,
  PI_RETRIEVE_PREVIOUS = 2,
  PI_RETRIEVE_NEXT_INCLUSIVE = 3,
  PI_RETRIEVE_PREVIOUS_INCLUSIVE = 4,
  PI_RETRIEVE_FIRST = 5,
  PI_RETRIEVE_LAST = 6,
  PI_RETRIEVE_CURRENT = 7,
  PI_RETRIEVE_CONDITIONAL = 8
};

enum PINetworkProtocol_t : int32_t
{
  PI_NETWORK_PROTOCOL_MULTICAST = 0,
  PI_NETWORK_PROTOCOL_BROADCAST = 1,
  PI_NETWORK_PROTOCOL_UNICAST = 2
};

enum PIClockMode_t : int32_t
{
  PI_CLOCKMODE_STEP = 0,
  PI_CLOCKMODE_REALTIME = 1,
  PI_CLOCKMODE_FREEWHEEL = 2,
  PI_CLOCKMODE_SIMULATION = 3
};

enum PITimeFormat_t : int32_t
{
  PI_TIMEFORMAT_SECONDS = 1,
  PI_TIMEFORMAT_MINUTES = 2,
  PI_TIMEFORMAT_HOURS = 3,
  PI_TIMEFORMAT_ORDINAL = 4,
  PI_TIMEFORMAT_MONTHDAY = 5,
  PI_TIMEFORMAT_DTG = 6
};

enum FlushType : int32_t
{
  FLUSH_RECURSIVE = 0,
  FLUSH_TSPI = 1,
  FLUSH_DATA = 2
};

/// What the host worked out from the positions at a platform's point, as the point came without it (getWorkedOutMarks).
enum WorkedOut : int32_t
{
  WORKED_OUT_VELOCITY = 1,
  WORKED_OUT_ORIENTATION = 2  ///< while Generate Orientation was on
};

}
