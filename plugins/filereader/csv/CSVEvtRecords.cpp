/*
 * Writes event records as labelled text for debugging. The operators build on each other: a kind's
 * operator prints its heading, then streams the common part, which in turn streams the reporting
 * platform, and last adds the kind's own fields. Angles held as radians are shown in degrees,
 * while other numbers appear in the units the records store. The pointer forms at the end only
 * forward to the reference forms, so a change of layout is made in one place.
 */
#include "plugins/filereader/csv/CSVEvtRecords.h"

#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVUnits.h"

namespace
{

/// One labelled line of a dump, flushed.
template <typename Value>
void dumpLine(std::ostream& out, const char* label, const Value& value)
{
  // Flushing each line means that a dump cut short by a crash still shows the fields before it.
  // Numbers follow the stream's own format: at the default precision of six digits, 1234567.8
  // prints as 1.23457e+06.
  out << label << value << std::endl;
}

// Neither platform gets a heading, so only their order tells the first from the second.
void dumpPlatforms(std::ostream& out, const PlatData& first, const PlatData& second)
{
  out << first << second;
}

}

// Lengths and speed stay in metres and metres per second, although the file gives yards, feet and
// knots: a speed written as 10 knots appears as about 5.14. A latitude and longitude of 0 mean
// that the platform has no position.
std::ostream& operator<<(std::ostream& out, const PlatData& record)
{
  out << record.id;
  dumpLine(out, "Lat      : ", record.lat * kelCore::RAD2DEG);
  dumpLine(out, "Lon      : ", record.lon * kelCore::RAD2DEG);
  dumpLine(out, "XTp      : ", record.xTp);
  dumpLine(out, "YTp      : ", record.yTp);
  dumpLine(out, "ZTp      : ", record.zTp);
  dumpLine(out, "Course   : ", record.course * kelCore::RAD2DEG);
  dumpLine(out, "Speed    : ", record.speed);
  dumpLine(out, "Callsign : ", record.callsign);
  return out;
}

// The time is only meaningful together with the year printed above it: 86400 is 00:00 on 2 January
// of that year.
std::ostream& operator<<(std::ostream& out, const CommonEventPart& record)
{
  dumpLine(out, "Year     : ", record.year);
  dumpLine(out, "Time     : ", record.time);
  out << record.platform;
  dumpLine(out, "SerialNum: ", record.serialNum);
  dumpLine(out, "Type     : ", record.type);
  dumpLine(out, "Mode     : ", record.mode);
  dumpLine(out, "Flag     : ", record.flag);
  return out;
}

// Only the common part is shown; the XML fragment, the launcher and target platforms and the calls
// are left out.
std::ostream& operator<<(std::ostream& out, const AttackEvent& record)
{
  out << "AttackEvent : " << std::endl << record.common;
  return out;
}

// This kind holds nothing beyond the common part, so the dump is complete, as it is for the
// geometry and fixed-point kinds below.
std::ostream& operator<<(std::ostream& out, const MinexEvent& record)
{
  out << "MinexEvent : " << std::endl << record.common;
  return out;
}

std::ostream& operator<<(std::ostream& out, const GeometryEvent& record)
{
  out << "GeometryEvent : " << std::endl << record.common;
  return out;
}

std::ostream& operator<<(std::ostream& out, const FixedPointEvent& record)
{
  out << "FixedPointEvent : " << std::endl << record.common;
  return out;
}

std::ostream& operator<<(std::ostream& out, const NoteEvent& record)
{
  out << "NoteEvent : " << std::endl << record.common;
  dumpLine(out, "NoteText : ", record.noteText);
  return out;
}

// The three CPA values are file tokens printed as written, so the unit conversions of the platform
// blocks do not apply to them.
std::ostream& operator<<(std::ostream& out, const CPAEvent& record)
{
  out << "CPAEvent : " << std::endl << record.common;
  dumpPlatforms(out, record.firstPlatform, record.secondPlatform);
  dumpLine(out, "CPA      : ", record.cpa);
  dumpLine(out, "ActiveCPA: ", record.activeCpa);
  dumpLine(out, "ActCPATime: ", record.actCpaTime);
  return out;
}

std::ostream& operator<<(std::ostream& out, const DopplerEvent& record)
{
  out << "DopplerEvent : " << std::endl << record.common;
  dumpPlatforms(out, record.firstPlatform, record.secondPlatform);
  dumpLine(out, "Doppler  : ", record.doppler);
  dumpLine(out, "ActDoppler: ", record.actDoppler);
  return out;
}

// A contact read from a PMRF line has only the id of its first platform filled in, so the other
// platform values print as 0 and the texts as empty.
std::ostream& operator<<(std::ostream& out, const ContactEvent& record)
{
  out << "ContactEvent : " << std::endl << record.common;
  dumpPlatforms(out, record.firstPlatform, record.secondPlatform);
  dumpLine(out, "Bearing  : ", record.bearing);
  dumpLine(out, "Range    : ", record.range);
  dumpLine(out, "ActBear  : ", record.actBear);
  dumpLine(out, "ActRng   : ", record.actRng);
  dumpLine(out, "Angle    : ", record.angle);
  dumpLine(out, "Speed    : ", record.speed);
  dumpLine(out, "InitRng  : ", record.initRng);
  return out;
}

// Life, depth and the second call sign do not appear in this dump.
std::ostream& operator<<(std::ostream& out, const DeploymentEvent& record)
{
  out << "DeploymentEvent : " << std::endl << record.common;
  dumpLine(out, "Annotation: ", record.annotation);
  return out;
}

// Without these overloads, streaming a record pointer would still compile but print its address,
// through the stream's own void pointer form. Each one dereferences its argument unchecked.
std::ostream& operator<<(std::ostream& out, const PlatData* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const CommonEventPart* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const AttackEvent* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const MinexEvent* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const GeometryEvent* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const FixedPointEvent* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const NoteEvent* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const CPAEvent* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const DopplerEvent* record) { return out << *record; }
std::ostream& operator<<(std::ostream& out, const ContactEvent* record) { return out << *record; }
// A further record kind needs both a reference form and a pointer form to be dumped in the same
// way.
std::ostream& operator<<(std::ostream& out, const DeploymentEvent* record) { return out << *record; }
