#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include "plugins/filereader/csv/CSVUniqueId.h"

// The event records of a range CSV file: the platform as an event reports it, the part every
// event line shares (tokens 1 to 20) and one record per event kind. Plain records with public
// fields, in radians, metres and metres per second; text fields hold their tokens as written.
// The dump operators write a record for debugging, one labelled line per field.

/// One platform as an event reports it; latitude and longitude 0 stand for no position.
struct PlatData
{
  UniqueID id;
  double lat = 0.0;     ///< radians
  double lon = 0.0;     ///< radians
  double xTp = 0.0;     ///< metres
  double yTp = 0.0;     ///< metres
  double zTp = 0.0;     ///< metres, height
  double course = 0.0;  ///< radians
  double speed = 0.0;   ///< metres per second
  std::string callsign;
};

/// What every event line holds: its date and time, the reporting platform, serial number, kind
/// word, mode and flag.
struct CommonEventPart
{
  int32_t year = 0;   ///< the reference year of the file, which `time` counts from
  double time = 0.0;  ///< seconds since 00:00 of 1 January of `year`
  PlatData platform;
  std::string serialNum;
  std::string type;  ///< the kind word of the line
  std::string mode;
  int32_t flag = 0;
};

/// A buoy deployment; life and depth (feet as written) are -1 when absent.
struct DeploymentEvent
{
  CommonEventPart common;
  std::string annotation;
  std::string secondCallsign;
  double life = -1.0;
  double depth = -1.0;
};

struct DopplerEvent
{
  CommonEventPart common;
  PlatData firstPlatform;
  PlatData secondPlatform;
  std::string doppler;
  std::string actDoppler;
};

/// A closest point of approach between two platforms.
struct CPAEvent
{
  CommonEventPart common;
  PlatData firstPlatform;
  PlatData secondPlatform;
  std::string cpa;
  std::string activeCpa;
  std::string actCpaTime;
};

struct NoteEvent
{
  CommonEventPart common;
  std::string noteText;
};

/// A contact report; its kind word (`common.type`) says which texts matter.
struct ContactEvent
{
  CommonEventPart common;
  PlatData firstPlatform;
  PlatData secondPlatform;
  std::string bearing;
  std::string range;
  std::string actBear;
  std::string actRng;
  std::string angle;
  std::string speed;
  std::string initRng;
};

struct MinexEvent
{
  CommonEventPart common;
};

struct GeometryEvent
{
  CommonEventPart common;
};

struct FixedPointEvent
{
  CommonEventPart common;
};

/// An NTDS report: its XML fragment and the elements read from it.
struct NTDSEvent
{
  std::string xmlText;
  CommonEventPart common;
  PlatData lnch;
  PlatData tgt;
  std::string stamp;
  std::string rptType;
  std::string cntType;
  std::string cls;
  std::string pickNo;
  std::string radius;
  std::string dbrg;
  std::string width;
  std::string length;
  std::string safeTime;
  std::string wType;
  std::string wNo;
  std::string excSpd;
};

/// An attack: its XML fragment (impact point renamed, update time added when cleared) and the
/// elements and calls read from it.
struct AttackEvent
{
  std::string xmlText;
  CommonEventPart common;
  PlatData lnch;
  PlatData tgt;
  PlatData aswWeapon;
  std::string stamp;
  std::string title;
  std::string impactPt;
  std::string no;
  std::string displayOption;  ///< "C" cleared, "A" final
  std::string weapon;
  std::string atk;
  std::string rn;
  std::string depthP;
  std::string ceilingP;
  std::string aswCallType;
  std::string stab;
  std::string gyro;
  std::string firingBrg;
  std::string firingRng;
  std::string leadLag;
  std::string tube;
  std::string callBrg;
  std::string callRng;
  std::string callCrs;
  std::string callSpd;
  std::string actualBrg;
  std::string actualRng;
  std::string actualCrs;
  std::string actualSpd;
  std::string deltaBrg;
  std::string deltaRng;
  std::string deltaCrs;
  std::string deltaSpd;
};

std::ostream& operator<<(std::ostream& out, const PlatData& record);
std::ostream& operator<<(std::ostream& out, const CommonEventPart& record);
std::ostream& operator<<(std::ostream& out, const AttackEvent& record);
std::ostream& operator<<(std::ostream& out, const MinexEvent& record);
std::ostream& operator<<(std::ostream& out, const GeometryEvent& record);
std::ostream& operator<<(std::ostream& out, const FixedPointEvent& record);
std::ostream& operator<<(std::ostream& out, const NoteEvent& record);
std::ostream& operator<<(std::ostream& out, const CPAEvent& record);
std::ostream& operator<<(std::ostream& out, const DopplerEvent& record);
std::ostream& operator<<(std::ostream& out, const ContactEvent& record);
std::ostream& operator<<(std::ostream& out, const DeploymentEvent& record);

/// The pointer forms write the record the pointer designates (never null).
std::ostream& operator<<(std::ostream& out, const PlatData* record);
std::ostream& operator<<(std::ostream& out, const CommonEventPart* record);
std::ostream& operator<<(std::ostream& out, const AttackEvent* record);
std::ostream& operator<<(std::ostream& out, const MinexEvent* record);
std::ostream& operator<<(std::ostream& out, const GeometryEvent* record);
std::ostream& operator<<(std::ostream& out, const FixedPointEvent* record);
std::ostream& operator<<(std::ostream& out, const NoteEvent* record);
std::ostream& operator<<(std::ostream& out, const CPAEvent* record);
std::ostream& operator<<(std::ostream& out, const DopplerEvent* record);
std::ostream& operator<<(std::ostream& out, const ContactEvent* record);
std::ostream& operator<<(std::ostream& out, const DeploymentEvent* record);
