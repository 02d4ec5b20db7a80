#include "plugins/filereader/legacy/ParseGPXFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/legacy/GpxTime.h"
#include "plugins/filereader/legacy/TrackData.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/xml/XmlElementParser.h"
#include "utils/text/CLocale.h"

namespace
{

/// How deep elements may be nested. A GPX file nests its deepest values (a track point's extensions) some
/// eight elements deep; the parser holds every open element, so a document nested without end would take all
/// memory.
constexpr uint64_t MAX_DEPTH = 256;

/// A number as the C library reads one, in the "C" locale: the longest numeric prefix after white space; none where
/// the text begins with no number (an empty or blank text, "-") or its number is no finite one ("nan", "inf").
std::optional<double> readNumber(const std::string& text)
{
  char* end = nullptr;
  const double number = strtod_l(text.c_str(), &end, UTILS::cLocale());
  if (end == text.c_str() || !std::isfinite(number))
    return std::nullopt;
  return number;
}

/// The number of a value a point may leave out, none where it does; a value given that is no number is taken as
/// not given, and counted.
std::optional<double> readOptional(const std::optional<std::string>& text, uint64_t& unread)
{
  if (!text)
    return std::nullopt;
  const std::optional<double> number = readNumber(*text);
  if (!number)
    ++unread;
  return number;
}

/// The latitude and longitude of a point in radians, where both are given and are numbers.
std::optional<std::pair<double, double>> readPosition(const std::optional<std::string>& latitude,
  const std::optional<std::string>& longitude)
{
  const std::optional<double> lat = latitude ? readNumber(*latitude) : std::nullopt;
  const std::optional<double> lon = longitude ? readNumber(*longitude) : std::nullopt;
  if (!lat || !lon)
    return std::nullopt;
  return std::make_pair(*lat * kelCore::DEG2RAD, *lon * kelCore::DEG2RAD);
}

bool sameName(const char* name, const char* wanted)
{
  return kelCore::caseCompare(name, wanted) == 0;
}

/// How many children of the root that are no elements of a GPX file are reported and passed over before the
/// document is refused: far more than any GPX file holds, few enough that a document of nothing else does not
/// flood the standard error stream.
constexpr uint64_t MAX_FOREIGN_ELEMENTS = 10000;

/// Whether a child of the root that the reader does not read is an element of either version of the format (any
/// letter case, as the root's children are matched) or one of another namespace, which version 1.0 lets a file add
/// there: such an element is passed over without a word.
bool isElementOfTheRoot(const char* name)
{
  static const char* const elements[] = {"metadata", "extensions", "name", "desc", "author", "email", "url",
    "urlname", "time", "keywords", "bounds"};
  for (const char* element : elements)
    if (sameName(name, element))
      return true;
  return std::string(name).find(':') != std::string::npos;
}

/// The value of the first attribute of that name (exact), if any.
std::optional<std::string> findAttribute(const char** attributes, const char* name)
{
  for (const char** attribute = attributes; attribute != nullptr && attribute[0] != nullptr; attribute += 2)
    if (std::string(attribute[0]) == name)
      return std::string(attribute[1]);
  return std::nullopt;
}

/// The icon of a waypoint symbol; "x" for any text not in the table.
std::string symbolIcon(const std::string& symbol)
{
  static const struct
  {
    const char* symbol;
    const char* icon;
  } table[] = {
    {"Block, Blue", "blue-block.png"},
    {"Block, Green", "green-block.png"},
    {"Block, Red", "red-block.png"},
    {"Flag, Blue", "blue-flag.png"},
    {"Flag, Green", "green-flag.png"},
    {"Flag, Red", "red-flag.png"},
    {"Pin, Blue", "blue-pin.png"},
    {"Pin, Green", "green-pin.png"},
    {"Pin, Red", "red-pin.png"},
  };
  for (const auto& entry : table)
    if (symbol == entry.symbol)
      return entry.icon;
  return "x";
}

/// What the reader keeps of one track point or waypoint while it is read: its position's attributes and the
/// text of the last child of each name it reads.
struct PointValues
{
  std::optional<std::string> latitude;
  std::optional<std::string> longitude;
  std::optional<std::string> elevation;
  std::optional<std::string> time;
  std::optional<std::string> course;
  std::optional<std::string> speed;
  std::optional<std::string> description;
  std::optional<std::string> comment;
  std::optional<std::string> name;
  std::optional<std::string> symbol;
};

/// Reads one track point into the track, with no altitude, course or speed of its own where "ele", "course" or
/// "speed" is not given or is no number (counted in `unread`); false for a point without a "lat" and a "lon" that are
/// numbers or without "time", or whose time is not read or not in a year from 0 to 9999, which is skipped.
bool readTrackPoint(const PointValues& point, int currentYear, TrackData& track, uint64_t& unread)
{
  const std::optional<std::pair<double, double>> position = readPosition(point.latitude, point.longitude);
  if (!position || !point.time)
    return false;
  int year = currentYear;
  const double seconds = processTime_(*point.time, &year);
  // A year of more than four digits, or a negative one, is no calendar year: shifting the track onto it would
  // take billions of steps or fail.
  if (std::isnan(seconds) || year < 0 || year > 9999)
    return false;
  const std::optional<double> elevation = readOptional(point.elevation, unread);
  const std::optional<double> course = readOptional(point.course, unread);
  const std::optional<double> speed = readOptional(point.speed, unread);
  track.addData(seconds, year, position->first, position->second, elevation.value_or(0.0),
    course.value_or(0.0) * kelCore::DEG2RAD, speed.value_or(0.0), course.has_value(), speed.has_value(),
    elevation.has_value());
  return true;
}

/// The name a track's or a waypoint's element gives: none where it is empty or blank.
std::optional<std::string> nameOf(const std::optional<std::string>& text)
{
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos)
    return std::nullopt;
  return text;
}

/// Reads one waypoint into its track data, which stores its point with the year given, with no altitude of its own
/// where "ele" is not given or is no number (counted in `unread`); false for a waypoint without a "lat" and a "lon"
/// that are numbers, which stores nothing. It is named after its "desc", else its "cmt" (where devices write the
/// whole name they cut short in "name"), else its "name", else "wpt"; an empty or blank one names nothing.
bool readWaypoint(const PointValues& waypoint, int year, TrackData& track, uint64_t& unread)
{
  const std::optional<std::pair<double, double>> position = readPosition(waypoint.latitude, waypoint.longitude);
  if (!position)
    return false;
  const std::optional<double> elevation = readOptional(waypoint.elevation, unread);
  track.addData(-1.0, year, position->first, position->second, elevation.value_or(0.0), 0.0, 0.0, false, false,
    elevation.has_value());
  if (waypoint.symbol)
    track.setIconName(symbolIcon(*waypoint.symbol));
  track.setTrackName(nameOf(waypoint.description)
                       .value_or(nameOf(waypoint.comment).value_or(nameOf(waypoint.name).value_or("wpt"))));
  return true;
}

/**
 * Reads a GPX document as it is parsed, keeping only what becomes the scenario: the points of the track or
 * waypoint being read, the texts of the point's values being read, and the tracks and waypoints read whole,
 * which reach the scenario when the document has been read (so that a refused file leaves it untouched).
 * Everything else is passed over as it comes, with no more than a count of the elements open inside it.
 * A document is refused at its first start tag when its root is not "gpx", at the child of the root past
 * MAX_FOREIGN_ELEMENTS that no GPX file holds, at elements nested deeper than MAX_DEPTH and at a value's text longer
 * than kelCore::MAX_LINE_LENGTH.
 */
class GpxDocumentReader : public XML::XmlElementParser
{
public:
  GpxDocumentReader(ScenarioUD* scenario, bool append)
    : scenario_(scenario), append_(append), currentYear_(kelCore::currentYear())
  {
  }

  /// Whether a start tag was read.
  bool rootSeen() const { return rootSeen_; }
  /// Why the document was refused, after the file's name: ", line N: ..."; empty while it is not.
  const std::string& refusal() const { return refusal_; }
  /// What the refusal writes to the standard error stream.
  const std::string& refusalNotice() const { return refusalNotice_; }

  /// Ends the elements left open by a document that broke off, innermost first, as their end tags would; a value
  /// left open, whose text may have been cut short, is left out.
  void closeOpenElements()
  {
    passedOver_ = 0;
    if (!open_.empty() && open_.back() == Role::VALUE)
    {
      open_.pop_back();
      value_ = nullptr;
      text_.clear();
    }
    while (!open_.empty())
      endElementHandler_(nullptr);
  }

  /// Whether a track point or a waypoint was read.
  bool readAPoint() const { return !read_.empty(); }
  /// The routes of the root, which the reader passes over.
  uint64_t routes() const { return routes_; }
  /// The track points skipped, for want of a readable position or a readable time of a calendar year.
  uint64_t skippedPoints() const { return skippedPoints_; }
  /// The waypoints skipped, for want of a readable position.
  uint64_t skippedWaypoints() const { return skippedWaypoints_; }
  /// The heights, courses and speeds of the points read that were given and are no number, taken as not given.
  uint64_t unreadValues() const { return unreadValues_; }

  /// Adds the tracks and waypoints read to the scenario, in document order, each let go once added: the first
  /// sets the scenario up, unless it holds the platforms of a file read into it before, whose reference year then
  /// dates this file's tracks too. Its reference year is the earliest year of the track points, as waypoints carry
  /// the current year for want of a time of their own; the waypoints' only where no track has a point.
  void sendToScenario(const std::string& fileDescription)
  {
    for (std::unique_ptr<TrackData>& track : read_)
    {
      if (scenario_->desc != fileDescription && scenario_->platforms.empty())
      {
        double origin[3] = {0.0, 0.0, 0.0};
        track->getOriginLLA(origin);
        scenario_->setLatLonAlt(origin[0], origin[1], 0.0, true);
        scenario_->setCoordSystem(UTILS::CS_LLA);
        scenario_->dataFormat.degreeAngles = true;
        scenario_->setReferenceYear(earliestTrackYear_ != TrackData::NO_YEAR ? earliestTrackYear_
                                                                          : track->earliestYear());
        scenario_->setClassification("UNCLASSIFIED", 0x8000FF00);
        scenario_->setDesc(fileDescription);
      }
      track->sendToASI();
      track.reset();
    }
    read_.clear();
  }

protected:
  // The parser may still report an element it had begun when the document was refused; it is read no further.
  void startElementHandler_(const char* name, const char** attributes) override
  {
    if (!refusal_.empty())
      return;
    const uint64_t line = XML_GetCurrentLineNumber(parser());
    if (open_.size() + passedOver_ >= MAX_DEPTH)
    {
      refuseOnLine_(line, "the elements are nested more than " + std::to_string(MAX_DEPTH) + " deep");
      return;
    }
    if (passedOver_ > 0)
    {
      ++passedOver_;
      return;
    }
    if (!rootSeen_)
    {
      rootSeen_ = true;
      if (std::string(name) != "gpx")
      {
        refuse_(", line " + std::to_string(line) + ": the root element is \"" + name + "\", not \"gpx\"",
          "Expecting \"gpx\", but found \"" + std::string(name) + "\".");
        return;
      }
      open_.push_back(Role::ROOT);
      return;
    }
    std::optional<std::string>* value = nullptr;
    switch (open_.back())
    {
    case Role::ROOT:
      startInRoot_(name, attributes, line);
      return;
    case Role::TRACK:
      if (sameName(name, "trkseg"))
      {
        open_.push_back(Role::SEGMENT);
        return;
      }
      if (sameName(name, "name"))
        value = &trackName_;
      break;
    case Role::SEGMENT:
      if (sameName(name, "trkpt"))
      {
        startPoint_(Role::TRACK_POINT, attributes);
        return;
      }
      break;
    case Role::TRACK_POINT:
    case Role::WAYPOINT: value = pointValue_(name, open_.back()); break;
    case Role::VALUE: break;
    }
    if (value)
      startValue_(value, line);
    else
      passedOver_ = 1;
  }

  void endElementHandler_(const char*) override
  {
    if (!refusal_.empty())
      return;
    if (passedOver_ > 0)
    {
      --passedOver_;
      return;
    }
    if (open_.empty())
      return;
    const Role role = open_.back();
    open_.pop_back();
    switch (role)
    {
    case Role::VALUE:
      *value_ = std::move(text_);
      text_.clear();
      value_ = nullptr;
      break;
    case Role::TRACK_POINT:
      if (!readTrackPoint(point_, currentYear_, *track_, unreadValues_))
        ++skippedPoints_;
      break;
    case Role::WAYPOINT:
      if (!readWaypoint(point_, currentYear_, *track_, unreadValues_))
        ++skippedWaypoints_;
      keepTrack_();
      break;
    case Role::TRACK:
      if (const std::optional<std::string> name = nameOf(trackName_))
        track_->setTrackName(*name);
      earliestTrackYear_ = std::min(earliestTrackYear_, track_->earliestYear());
      keepTrack_();
      break;
    case Role::ROOT:
    case Role::SEGMENT: break;
    }
  }

  void characterDataHandler_(const char* text, int length) override
  {
    if (!refusal_.empty() || passedOver_ > 0 || open_.empty() || open_.back() != Role::VALUE || length <= 0)
      return;
    if (text_.size() + static_cast<size_t>(length) > kelCore::MAX_LINE_LENGTH)
    {
      const std::string tooLong = XML::runTooLong(valueLine_, kelCore::MAX_LINE_LENGTH);
      refuse_(": " + tooLong, "XML Parser Error: " + tooLong);
      return;
    }
    text_.append(text, static_cast<size_t>(length));
  }

private:
  /// What an open element is to the reader.
  enum class Role
  {
    ROOT,         ///< the "gpx" element
    TRACK,        ///< a "trk" in the root
    SEGMENT,      ///< a "trkseg" in a track
    TRACK_POINT,  ///< a "trkpt" in a segment
    WAYPOINT,     ///< a "wpt" in the root
    VALUE         ///< an element whose text is read: a track's name, a point's or a waypoint's value
  };

  void startInRoot_(const char* name, const char** attributes, uint64_t line)
  {
    if (sameName(name, "trk"))
    {
      track_ = std::make_unique<TrackData>(scenario_, append_, "GPX trk", "GPS TRK");
      trackName_.reset();
      open_.push_back(Role::TRACK);
      return;
    }
    if (sameName(name, "wpt"))
    {
      track_ = std::make_unique<TrackData>(scenario_, append_, "GPX wpt", "GPS WPT");
      startPoint_(Role::WAYPOINT, attributes);
      return;
    }
    passedOver_ = 1;
    if (sameName(name, "rte"))
      ++routes_;
    else if (!isElementOfTheRoot(name))
      reportForeign_(name, line);
  }

  /// Reports a child of the root that is no element of a GPX file, which is passed over; refuses the document at
  /// the first one past MAX_FOREIGN_ELEMENTS.
  void reportForeign_(const char* name, uint64_t line)
  {
    if (++foreignElements_ > MAX_FOREIGN_ELEMENTS)
    {
      refuseOnLine_(line, "the root holds more than " + std::to_string(MAX_FOREIGN_ELEMENTS) +
        " elements that are no elements of a GPX file");
      return;
    }
    std::cerr << "Unsupported GPX element type on line " << line << " type: " << name << std::endl;
  }

  void startPoint_(Role role, const char** attributes)
  {
    point_ = PointValues();
    point_.latitude = findAttribute(attributes, "lat");
    point_.longitude = findAttribute(attributes, "lon");
    open_.push_back(role);
  }

  /// The value of the point being read that a child of that name (exact) gives: "ele", "time", "course" and
  /// "speed" of a track point, "ele", "desc", "cmt", "name" and "sym" of a waypoint; null for any other child.
  std::optional<std::string>* pointValue_(const char* name, Role point)
  {
    static const struct
    {
      const char* name;
      std::optional<std::string> PointValues::*value;
      Role of;  ///< the point it is read of; VALUE for both
    } values[] = {
      {"ele", &PointValues::elevation, Role::VALUE},
      {"time", &PointValues::time, Role::TRACK_POINT},
      {"course", &PointValues::course, Role::TRACK_POINT},
      {"speed", &PointValues::speed, Role::TRACK_POINT},
      {"desc", &PointValues::description, Role::WAYPOINT},
      {"cmt", &PointValues::comment, Role::WAYPOINT},
      {"name", &PointValues::name, Role::WAYPOINT},
      {"sym", &PointValues::symbol, Role::WAYPOINT},
    };
    for (const auto& entry : values)
      if ((entry.of == Role::VALUE || entry.of == point) && std::string(name) == entry.name)
        return &(point_.*entry.value);
    return nullptr;
  }

  void startValue_(std::optional<std::string>* value, uint64_t line)
  {
    value_ = value;
    valueLine_ = line;
    text_.clear();
    open_.push_back(Role::VALUE);
  }

  /// Keeps the track or waypoint just read when it has a point.
  void keepTrack_()
  {
    if (track_->earliestYear() != TrackData::NO_YEAR)
      read_.push_back(std::move(track_));
    track_.reset();
  }

  /// Refuses the document for what its element on the line does.
  void refuseOnLine_(uint64_t line, const std::string& why)
  {
    refuse_(", line " + std::to_string(line) + ": " + why, "GPX file refused on line " + std::to_string(line) + ": " +
      why);
  }

  /// Refuses the document and stops the parse: the reason after the file's name, and the standard error
  /// stream's line.
  void refuse_(const std::string& reason, const std::string& notice)
  {
    refusal_ = reason;
    refusalNotice_ = notice;
    XML_StopParser(parser(), XML_FALSE);
  }

  ScenarioUD* scenario_;
  const bool append_;
  const int currentYear_;
  bool rootSeen_ = false;
  std::string refusal_;
  std::string refusalNotice_;
  std::vector<Role> open_;
  /// The elements open inside the outermost one passed over, it included.
  uint64_t passedOver_ = 0;
  std::unique_ptr<TrackData> track_;
  std::optional<std::string> trackName_;
  PointValues point_;
  std::optional<std::string>* value_ = nullptr;
  uint64_t valueLine_ = 0;
  std::string text_;
  std::vector<std::unique_ptr<TrackData>> read_;
  /// The earliest year of the points of the tracks read.
  int earliestTrackYear_ = TrackData::NO_YEAR;
  uint64_t routes_ = 0;
  uint64_t skippedPoints_ = 0;
  uint64_t skippedWaypoints_ = 0;
  uint64_t unreadValues_ = 0;
  /// The children of the root reported as no elements of a GPX file.
  uint64_t foreignElements_ = 0;
};

/// What of a file that was read is not in the scenario as the file gives it, of each kind left out where there is any:
/// how much and why, as it follows "opened" (" without 2 track points that lack ...").
std::vector<std::string> leftOut(const GpxDocumentReader& reader)
{
  const struct
  {
    uint64_t count;
    const char* opened;  ///< what stands between "opened" and the count
    const char* one;     ///< what follows the count where it is 1
    const char* more;    ///< what follows any other count
    const char* why;
  } kinds[] = {
    {reader.routes(), " without its ", " route", " routes", ", as the GPX reader reads tracks and waypoints only"},
    {reader.skippedPoints(), " without ", " track point that lacks", " track points that lack",
      " a readable position or a readable time from year 0 to 9999"},
    {reader.skippedWaypoints(), " without ", " waypoint that lacks", " waypoints that lack", " a readable position"},
    {reader.unreadValues(), " with ", " height, course or speed that is", " heights, courses or speeds that are",
      " empty or no number, taken as not given"},
  };
  std::vector<std::string> parts;
  for (const auto& kind : kinds)
  {
    if (kind.count > 0)
      parts.push_back(kind.opened + std::to_string(kind.count) + (kind.count == 1 ? kind.one : kind.more) + kind.why);
  }
  return parts;
}

/// Tells, as warnings, what of a file that was read is not in the scenario as the file gives it.
void tellLeftOut(const char* path, const GpxDocumentReader& reader)
{
  for (const std::string& part : leftOut(reader))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << path << ": opened" << part << std::endl;
}

/// Why a file of which no track point or waypoint is read opens nothing, after the file's name: what it holds that
/// is left out, or that it holds none. Such a file sets up no scenario, whose reference year would date the files
/// read after it.
std::string nothingReadReason(const GpxDocumentReader& reader)
{
  std::string reason = ": no track point or waypoint is read, so nothing is opened: ";
  const std::vector<std::string> parts = leftOut(reader);
  if (parts.empty())
    return reason + "the file holds none";
  reason += "the file is read";
  for (size_t i = 0; i < parts.size(); ++i)
    reason += (i == 0 ? "" : " and") + parts[i];
  return reason;
}

/// Tells, as an error, where and why the XML parser stopped in a document whose root it had begun: what came
/// before is read, the rest is not. The errors that expat finds only at the end of the document tell a file that
/// ends before its root does, as one cut short does.
void tellBrokenOff(const char* path, XML_Parser parser)
{
  const XML_Error error = XML_GetErrorCode(parser);
  const bool atTheEnd = error == XML_ERROR_NO_ELEMENTS || error == XML_ERROR_UNCLOSED_TOKEN ||
    error == XML_ERROR_PARTIAL_CHAR || error == XML_ERROR_UNCLOSED_CDATA_SECTION;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << path << ", line " << XML_GetCurrentLineNumber(parser)
    << ": the XML parser reports \"" << XML_ErrorString(error) << "\""
    << (atTheEnd ? " where the file ends, which may have been cut short; what came before is read"
                 : "; what came before is read, the rest of the file is left out")
    << std::endl;
}

}

int ParseGPXFile(const char* path, ScenarioUD* scenario, bool append, std::string* reason)
{
  std::cout.precision(12);
  GpxDocumentReader reader(scenario, append);
  std::string error;
  const XML::XmlParser::FileParse parse = reader.parseFile(path, kelCore::MAX_LINE_LENGTH, error);
  if (parse == XML::XmlParser::FileParse::UNREAD)
  {
    std::cout << "\nERROR: Cannot open input file " << path << ": " << error << std::endl;
    if (reason)
      *reason = kelCore::cannotRead(path, error);
    return -2;
  }
  if (parse == XML::XmlParser::FileParse::REFUSED)
  {
    std::cerr << "XML Parser Error: " << reader.whyRefused() << std::endl;
    if (reason)
      *reason = std::string(path) + ": " + reader.whyRefused();
    return -1;
  }
  if (!reader.refusal().empty())
  {
    std::cerr << reader.refusalNotice() << std::endl;
    if (reason)
      *reason = path + reader.refusal();
    return -1;
  }
  if (!reader.rootSeen())
  {
    const char* parserError = XML_ErrorString(XML_GetErrorCode(reader.parser()));
    std::cerr << "XML Parser Error: " << parserError << std::endl;
    if (reason)
      *reason = std::string(path) + ", line " + std::to_string(XML_GetCurrentLineNumber(reader.parser())) +
                ": the XML parser reports \"" + parserError + "\"";
    return -1;
  }
  // A document that broke off after the root's start tag keeps what came before, as if it ended there, and says so.
  if (parse == XML::XmlParser::FileParse::XML_ERROR)
    tellBrokenOff(path, reader.parser());
  reader.closeOpenElements();
  if (!reader.readAPoint())
  {
    if (reason)
      *reason = path + nothingReadReason(reader);
    return -1;
  }
  reader.sendToScenario(std::string("GPX File: ") + path);
  scenario->setStartEndTimes();
  tellLeftOut(path, reader);
  return 0;
}
