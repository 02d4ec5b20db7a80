/*
 * Parses one POINT line into a point. The date, time, latitude and longitude must be present; the
 * remaining fields are read in file order until the line ends, and a shorter line is still
 * accepted. The reading is purely positional, through one iterator that both parsing methods
 * share, so adding, removing or reordering a read shifts the members after it. Single-letter codes
 * become enumerators through small tables with a fallback value. Along the way positionText
 * collects the raw position and attitude texts.
 */
#include "plugins/filereader/wam/WAMPoint.h"

#include <cstdlib>
#include <iostream>
#include <utility>
#include "plugins/filereader/wam/WAMFields.h"

namespace WAMLib
{

namespace
{

using FieldIterator = std::vector<std::string>::const_iterator;

/// The value of the text in the table, compared exactly, or `other`.
template <typename E, size_t N>
E lookUp(const std::pair<const char*, E> (&table)[N], const std::string& text, E other)
{
  // The comparison is exact, so a lower-case letter, a longer word or an empty field gives the
  // fallback.
  for (const auto& entry : table)
    if (text == entry.first)
      return entry.second;
  return other;
}

}

int WAMPoint::getDataType() const
{
  return POINT;
}

int WAMPoint::parseLine(const std::vector<std::string>& fields)
{
  // Eight tokens are the keyword and the seven required fields, which is why the results of the
  // seven parseField calls below can be ignored.
  if (fields.size() < 8)
  {
    std::cerr << "\nError parsing POINT, expected at least 8 tokens, received " << fields.size() << std::endl;
    return 1;
  }
  auto field = fields.cbegin();
  std::string date, hhmmss, milliseconds, latitudeText, latitudeHemisphere, longitudeText, longitudeHemisphere;
  parseField(field, fields, date);
  parseField(field, fields, hhmmss);
  parseField(field, fields, milliseconds);
  dateTime = date + hhmmss + milliseconds;
  // Taken from the date text because parseTime reads just the month and day from it. An empty date
  // gives year 0, and parseTime then returns before any calendar call.
  year = static_cast<int32_t>(std::strtol(date.substr(0, 4).c_str(), nullptr, 10));
  time = parseTime(year, date, hhmmss, milliseconds);

  parseField(field, fields, latitudeText);
  parseField(field, fields, latitudeHemisphere);
  latitude = parseLatLon(latitudeText, latitudeHemisphere);
  parseField(field, fields, longitudeText);
  parseField(field, fields, longitudeHemisphere);
  longitude = parseLatLon(longitudeText, longitudeHemisphere);
  // Holds texts, not numbers, so "10.0" and "10.00" make different position texts. The optional
  // fields append altitude, course, pitch, heading and roll, but not speed.
  positionText = latitudeText + latitudeHemisphere + longitudeText + longitudeHemisphere;

  // The result is ignored on purpose: false just means that the line ended early, which is no
  // error.
  parseOptionalFields_(field, fields);
  return 0;
}

// Returns false at the first missing field, leaving the members from there on as they were. Each
// read must stop the chain on failure, since parseField may not be called again once it has
// reached the end; the short-circuiting || and && see to that.
bool WAMPoint::parseOptionalFields_(FieldIterator& field, const std::vector<std::string>& fields)
{
  std::string text;
  // All three helpers read through the same text buffer, so after nextReal the raw field is still
  // there for positionText.
  const auto next = [&]() { return !parseField(field, fields, text); };
  const auto nextText = [&](std::string& member) {
    if (!next())
      return false;
    member = text;
    return true;
  };
  const auto nextReal = [&](double& member) {
    if (!next())
      return false;
    member = readReal(text);
    return true;
  };

  if (!nextReal(altitude))
    return false;
  positionText += text;
  if (!next())
    return false;
  // The text is tested, not the number, because an empty field and a real course of 0 both read as
  // 0.
  if (!text.empty())
    hasOrientation = true;
  course = readReal(text);
  // Stands in until a heading field is read, so a line that ends before it still has a heading.
  heading = course;
  positionText += text;
  if (!next())
    return false;
  if (!text.empty())
    hasSpeed = true;
  speed = readReal(text);

  // The number in a member such as field11 is its index in the fields, with the keyword at 0; it
  // helps to check that the reads are still aligned.
  if (!nextText(field11) || !nextText(field12) || !nextReal(field13) || !nextReal(field14) ||
      !nextText(dataSource) || !nextText(field16))
    return false;
  if (!next())
    return false;
  category = parseCategory_(text);
  if (!nextText(raidSize) || !next())
    return false;
  fhn = parseFHN_(text);
  if (!nextText(idMarker) || !nextText(idAmplification) || !next())
    return false;
  threat = parseThreat_(text);
  if (!next())
    return false;
  color = parseColor_(text);
  if (!nextText(field24) || !nextText(stn) || !nextText(ltn) || !nextText(field27) || !nextText(mode2) ||
      !nextText(mode3) || !next())
    return false;
  mode4 = parseMode4_(text);
  if (!nextText(field31) || !nextText(field32) || !nextText(localTrackQuality) || !nextText(remoteTrackQuality) ||
      !nextText(field35) || !nextText(reportingUnit) || !nextText(field37))
    return false;

  // Pitch, heading and roll: each given one marks the attitude as known.
  double* const attitude[] = {&pitch, &heading, &roll};
  // An empty heading falls back to the course, an empty pitch or roll to 0: course "090" with no
  // heading gives 90, with heading "085" it gives 85.
  for (double* angle : attitude)
  {
    if (!next())
      return false;
    if (!text.empty())
    {
      hasOrientation = true;
      *angle = readReal(text);
    }
    else
      *angle = angle == &heading ? course : 0.0;
    positionText += text;
  }

  if (!nextText(field41) || !nextText(originSource))
    return false;
  for (std::string& member : fields43to50)
    if (!nextText(member))
      return false;
  return nextText(otherTrackNumType) && nextText(otherTrackNum) && nextText(platform) && nextText(activity) &&
    nextText(specificType) && nextText(field56);
}

WAMCategory WAMPoint::parseCategory_(const std::string& text) const
{
  // The letters have meaning just within their own table: "S" is Surface here but Suspect in
  // parseFHN_.
  static const std::pair<const char*, WAMCategory> table[] = {{"A", WAMCategory::Air}, {"S", WAMCategory::Surface},
    {"U", WAMCategory::Subsurface}, {"L", WAMCategory::Land}, {"C", WAMCategory::Space}, {"O", WAMCategory::Other}};
  return lookUp(table, text, WAMCategory::Unknown);
}

WAMFHN WAMPoint::parseFHN_(const std::string& text) const
{
  // "X" and "O" have enumerators of their own, distinct from the Unknown given to empty or
  // unlisted text.
  static const std::pair<const char*, WAMFHN> table[] = {{"F", WAMFHN::Friend}, {"H", WAMFHN::Hostile},
    {"O", WAMFHN::Other}, {"P", WAMFHN::Pending}, {"S", WAMFHN::Suspect}, {"A", WAMFHN::AssumedFriend},
    {"N", WAMFHN::Neutral}, {"X", WAMFHN::Undefined}};
  return lookUp(table, text, WAMFHN::Unknown);
}

WAMThreat WAMPoint::parseThreat_(const std::string& text) const
{
  static const std::pair<const char*, WAMThreat> table[] = {
    {"B", WAMThreat::B}, {"M", WAMThreat::M}, {"S", WAMThreat::S}, {"F", WAMThreat::F}};
  return lookUp(table, text, WAMThreat::NoThreat);
}

WAMColor WAMPoint::parseColor_(const std::string& text) const
{
  static const std::pair<const char*, WAMColor> table[] = {
    {"O", WAMColor::O}, {"P", WAMColor::P}, {"W", WAMColor::W}, {"B", WAMColor::B}};
  return lookUp(table, text, WAMColor::NoColor);
}

WAMMode4 WAMPoint::parseMode4_(const std::string& text) const
{
  static const std::pair<const char*, WAMMode4> table[] = {{"V", WAMMode4::V}, {"I", WAMMode4::I},
    {"N", WAMMode4::N}, {"U", WAMMode4::U}, {"X", WAMMode4::X}, {"D", WAMMode4::D}, {"C", WAMMode4::C}};
  // An empty field and an unlisted letter both end up as NoReply and cannot be told apart
  // afterwards.
  return lookUp(table, text, WAMMode4::NoReply);
}

}
