#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PICoordReferenceFrame.h"

/**
 * The descriptive data of each entity kind, given at creation and read back
 * with the header calls. Angles are radians. Each constructor takes its
 * arguments in the order shown, which is not always the field order.
 */
namespace DOVeri
{

/// A platform's name, icon and original identifier.
struct PIPlatformHeader
{
  std::string callsign; ///< the platform's name
  std::string iconName; ///< the model or icon the host draws it with
  uint64_t originalID;  ///< the identifier the data source gave it; 0 for none

  PIPlatformHeader(const std::string& platCallsign = "Unknown", uint64_t origID = 0,
                   const std::string& platIconname = "UnknownV.png")
    : callsign(platCallsign), iconName(platIconname), originalID(origID)
  {
  }
};

/// A beam's name, offsets and widths relative to its host platform, target and kind.
struct PIBeamHeader
{
  std::string description;    ///< the beam's name
  double azimuthOffset;       ///< relative to the host platform
  double elevationOffset;
  double horizontalBeamWidth;
  double verticalBeamWidth;
  UniqueID_t targetPlatform;  ///< platform a target beam points at; 0 for none
  PIBeamType_t beamType;
  bool missileOffset;         ///< draw the beam from the host's missile offset point
  uint64_t originalID;

  PIBeamHeader(const std::string& callsign = "UNKNOWN", uint64_t origId = 0, double azimOffset = PI_INVALID_DOUBLE,
               double elevOffset = PI_INVALID_DOUBLE, double hbw = PI_INVALID_DOUBLE, double vbw = PI_INVALID_DOUBLE,
               UniqueID_t targetPlat = 0, PIBeamType_t type = PI_BEAMTYPE_UNKNOWN, bool missOffset = false)
    : description(callsign),
      azimuthOffset(azimOffset),
      elevationOffset(elevOffset),
      horizontalBeamWidth(hbw),
      verticalBeamWidth(vbw),
      targetPlatform(targetPlat),
      beamType(type),
      missileOffset(missOffset),
      originalID(origId)
  {
  }
};

/// A gate's name and kind.
struct PIGateHeader
{
  std::string description;
  PIGateType_t gateType;
  uint64_t originalID;

  PIGateHeader(const std::string& desc = "UNKNOWN", uint64_t origId = 0, PIGateType_t type = PI_GATETYPE_UNKNOWN)
    : description(desc), gateType(type), originalID(origId)
  {
  }
};

/// A line-of-bearing group's name and whether its bearings are relative to the host's orientation.
struct PILobHeader
{
  std::string description;
  uint64_t originalID;
  PILobType_t type;

  PILobHeader(const std::string& desc = "", uint64_t origId = 0, PILobType_t angType = PI_LOB_TYPE_ABSOLUTE)
    : description(desc), originalID(origId), type(angType)
  {
  }
};

/// A laser's name, the frame of its orientation data and whether azimuth and elevation are body-relative.
struct PILaserHeader
{
  std::string name;
  PICoordReferenceFrame coordFrame;
  bool azElBodyFlag;

  /// An empty name, a default frame and world-relative angles.
  PILaserHeader() : azElBodyFlag(false) {}
  PILaserHeader(const std::string& nameGiven, const PICoordReferenceFrame& coordFrameGiven, bool azElBodyFlagGiven)
    : name(nameGiven), coordFrame(coordFrameGiven), azElBodyFlag(azElBodyFlagGiven)
  {
  }
};

/// A projector's name and original identifier.
struct PIProjectorHeader
{
  std::string name;
  uint64_t originalId;

  PIProjectorHeader(const std::string& inName = "Unknown", uint64_t inOringinalId = 0)
    : name(inName), originalId(inOringinalId)
  {
  }
};

/// A custom rendering's name, the renderer that draws it and its original identifier.
struct PICustomRenderingHeader
{
  std::string description;
  std::string renderer;
  uint64_t originalId;

  PICustomRenderingHeader(const std::string& inDescription = "Unknown", const std::string& inRenderer = "",
                          uint64_t inOriginalId = 0)
    : description(inDescription), renderer(inRenderer), originalId(inOriginalId)
  {
  }
};

}
