/*
 * Turns stored event records into tagged texts. Each overload of eventText follows the same
 * course: eventStream opens the text with the kind, appendField_ and appendPosition_ add to that
 * one stream, and the finished string is returned. The order of the calls is therefore the order
 * of the fields in the text. The records are only read; radians and metres become degrees and feet
 * on the way out. Two helpers stand apart from this path, one numbering tags and one escaping
 * quotes in an XML fragment.
 */
#include <cmath>
#include <locale>
#include "plugins/filereader/csv/CSVEvt.h"
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVUnits.h"

// The event texts that the published generic data of range events carry: "EVT=", the kind and one
// field per item, each a grave accent, the tag, "=" and the value. Texts are written as stored,
// numbers in the stream's default notation (six significant digits), angles in degrees and
// altitudes in feet.

namespace
{

/// A text stream for one event text, independent of the process locale.
std::ostringstream eventStream(const char* kind)
{
  std::ostringstream out;
  // A new stream takes the global C++ locale, so the classic one has to be set before the first
  // number goes in. Under a locale with a decimal comma, 33.5 would come out as 33,5.
  out.imbue(std::locale::classic());
  out << SCOREPLUGIN_TAG_EVENT << "=" << kind;
  return out;
}

}

std::string formUniqueTag(std::string text)
{
  // One counter serves all texts for the life of the process: first calls with "A" and then "B"
  // give "A_1" and "B_2". It does not start again for another file.
  static int32_t counter = 0;
  return text + "_" + std::to_string(++counter);
}

void CSVEvt::appendField_(std::ostringstream& out, std::string tag, const std::string& value)
{
  out << SCOREPLUGIN_ELEMENT_SEP << tag << "=" << value;
}

void CSVEvt::appendField_(std::ostringstream& out, std::string tag, double value)
{
  // With the default notation 118.578636 is written as 118.579 and 1234567 as 1.23457e+06.
  out << SCOREPLUGIN_ELEMENT_SEP << tag << "=" << value;
}

void CSVEvt::appendPosition_(std::ostringstream& out, const std::string& tag, const PlatData& platform)
{
  // A latitude and longitude of 0 stand for a platform without position (a NaN counts as one).
  if (platform.lat == 0.0 || platform.lon == 0.0)
    return;
  // The tag is a prefix here, which keeps the positions of several platforms in one text apart. A
  // latitude of 0.5 rad is written as 28.6479, an altitude of 100 m as 328.084.
  appendField_(out, tag + "LAT", platform.lat * kelCore::RAD2DEG);
  appendField_(out, tag + "LON", platform.lon * kelCore::RAD2DEG);
  appendField_(out, tag + "ALT", platform.zTp * CSVUnits::METRES_TO_FEET);
}

std::string CSVEvt::eventText(const DeploymentEvent& record)
{
  std::ostringstream out = eventStream(SCOREPLUGIN_EVENT_DEPLOYMENT);
  appendField_(out, SCOREPLUGIN_TAG_ID, record.common.serialNum);
  appendField_(out, SCOREPLUGIN_TAG_CSO, record.annotation);
  appendField_(out, SCOREPLUGIN_TAG_CSB, record.common.platform.callsign);
  appendField_(out, SCOREPLUGIN_TAG_CSR, record.secondCallsign);
  // A life or depth of 0 is written. A negative value or a NaN fails the comparison, and the field
  // is left out.
  if (record.life >= 0.0)
    appendField_(out, SCOREPLUGIN_TAG_LIFE, record.life);
  if (record.depth >= 0.0)
    appendField_(out, SCOREPLUGIN_TAG_DEPTH, record.depth);
  appendPosition_(out, SCOREPLUGIN_TAG_CSB, record.common.platform);
  return out.str();
}

std::string CSVEvt::eventText(const NoteEvent& record)
{
  std::ostringstream out = eventStream(SCOREPLUGIN_EVENT_NOTE);
  appendField_(out, SCOREPLUGIN_TAG_ID, record.common.serialNum);
  appendField_(out, SCOREPLUGIN_TAG_CSO, record.common.platform.callsign);
  appendPosition_(out, SCOREPLUGIN_TAG_CSO, record.common.platform);
  appendField_(out, SCOREPLUGIN_TAG_NOTE, record.noteText);
  return out.str();
}

std::string CSVEvt::eventText(const ContactEvent& record)
{
  // The record's type itself is the kind, and it also decides below which fields follow the two
  // platforms.
  std::ostringstream out = eventStream(record.common.type.c_str());
  appendField_(out, SCOREPLUGIN_TAG_ID, record.common.serialNum);
  appendField_(out, SCOREPLUGIN_TAG_CSO, record.firstPlatform.callsign);
  appendPosition_(out, SCOREPLUGIN_TAG_CSO, record.firstPlatform);
  appendField_(out, SCOREPLUGIN_TAG_CSR, record.secondPlatform.callsign);
  appendPosition_(out, SCOREPLUGIN_TAG_CSR, record.secondPlatform);
  const std::string& type = record.common.type;
  if (type == "C/S")
  {
    // For this type the bearing, range and angle members hold course, speed and actual course. All
    // four fields are written without a test for empty values, unlike the measurements further
    // down.
    appendField_(out, SCOREPLUGIN_TAG_COURSE, record.bearing);
    appendField_(out, SCOREPLUGIN_TAG_SPEED, record.range);
    appendField_(out, SCOREPLUGIN_TAG_ACTUALCRS, record.angle);
    appendField_(out, SCOREPLUGIN_TAG_ACTUALSPD, record.speed);
    return out.str();
  }
  if (type == "MOT")
    return out.str();
  if (type == "CON")
  {
    appendField_(out, SCOREPLUGIN_TAG_CSB, record.common.platform.callsign);
    appendPosition_(out, SCOREPLUGIN_TAG_CSB, record.common.platform);
  }
  else if (type == "ESM")
  {
    // Only the call sign of the common platform is used for this type; its position is not
    // written.
    appendField_(out, SCOREPLUGIN_TAG_DESIGNATION, record.common.platform.callsign);
  }
  // The table points at the record's own strings, and its order is the order in the text. With a
  // bearing of "045" and the other three empty, only the bearing field is added.
  const std::pair<const char*, const std::string*> measured[] = {{SCOREPLUGIN_TAG_BEARING, &record.bearing},
    {SCOREPLUGIN_TAG_RANGE, &record.range}, {SCOREPLUGIN_TAG_ACTUALBRG, &record.actBear},
    {SCOREPLUGIN_TAG_ACTUALRNG, &record.actRng}};
  for (const auto& [tag, value] : measured)
  {
    if (!value->empty())
      appendField_(out, tag, *value);
  }
  return out.str();
}

void CSVEvt::appendThreePlatforms_(std::ostringstream& out, const CommonEventPart& common, const PlatData& first,
  const PlatData& second)
{
  appendField_(out, SCOREPLUGIN_TAG_ID, common.serialNum);
  appendField_(out, SCOREPLUGIN_TAG_CSO, first.callsign);
  appendPosition_(out, SCOREPLUGIN_TAG_CSO, first);
  appendField_(out, SCOREPLUGIN_TAG_CSR, second.callsign);
  appendPosition_(out, SCOREPLUGIN_TAG_CSR, second);
  appendField_(out, SCOREPLUGIN_TAG_CSB, common.platform.callsign);
  appendPosition_(out, SCOREPLUGIN_TAG_CSB, common.platform);
}

std::string CSVEvt::eventText(const DopplerEvent& record)
{
  std::ostringstream out = eventStream(SCOREPLUGIN_EVENT_DOPPLER);
  appendThreePlatforms_(out, record.common, record.firstPlatform, record.secondPlatform);
  appendField_(out, SCOREPLUGIN_TAG_DOPPLER, record.doppler);
  return out.str();
}

std::string CSVEvt::eventText(const CPAEvent& record)
{
  std::ostringstream out = eventStream(SCOREPLUGIN_EVENT_CPA);
  appendThreePlatforms_(out, record.common, record.firstPlatform, record.secondPlatform);
  appendField_(out, SCOREPLUGIN_TAG_RANGE, record.cpa);
  return out.str();
}

std::string CSVEvt::eventText(const FixedPointEvent& record)
{
  std::ostringstream out = eventStream(SCOREPLUGIN_EVENT_FIXEDPOINT);
  const PlatData& platform = record.common.platform;
  appendField_(out, SCOREPLUGIN_TAG_ID, record.common.serialNum);
  appendField_(out, SCOREPLUGIN_TAG_CSO, platform.callsign);
  // The three values are written directly instead of through appendPosition_, so a fixed point
  // with latitude 0 still gets its position fields.
  appendField_(out, SCOREPLUGIN_TAG_LATITUDE, platform.lat * kelCore::RAD2DEG);
  appendField_(out, SCOREPLUGIN_TAG_LONGITUDE, platform.lon * kelCore::RAD2DEG);
  appendField_(out, SCOREPLUGIN_TAG_ALTITUDE, platform.zTp * CSVUnits::METRES_TO_FEET);
  return out.str();
}

std::string CSVEvt::eventText(const MinexEvent& record)
{
  std::ostringstream out = eventStream(SCOREPLUGIN_EVENT_MINEX);
  appendField_(out, SCOREPLUGIN_TAG_ID, record.common.serialNum);
  appendField_(out, SCOREPLUGIN_TAG_CSO, record.common.platform.callsign);
  appendPosition_(out, SCOREPLUGIN_TAG_CSO, record.common.platform);
  return out.str();
}

std::string CSVEvt::rawXmlText(const std::string& xmlText)
{
  std::string text;
  // Going through c_str() ends the text at its first null character, if it has one.
  for (const char c : std::string(xmlText.c_str()))
  {
    // Only the double quote is replaced: a="1" becomes a=&quot;1&quot;, while ampersands and angle
    // brackets pass through unchanged.
    if (c == '"')
      text += "&quot;";
    else
      text += c;
  }
  return text;
}
