#include "plugins/filereader/legacy/ParseGPXFile.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "core/time/Calendar.h"
#include "plugins/filereader/legacy/GpxTime.h"
#include "plugins/filereader/legacy/TrackData.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlTreeParser.h"
#include "utils/text/CLocale.h"

namespace
{

/// A number as the C library reads one, in the "C" locale: the longest numeric prefix, 0 without one.
double readNumber(const std::string& text)
{
  return strtod_l(text.c_str(), nullptr, UTILS::cLocale());
}

bool sameName(const std::string& name, const char* wanted)
{
  return kelCore::caseCompare(name, wanted) == 0;
}

/// The value of the first attribute of that name (exact), or null.
const std::string* findAttribute(const XML::XmlTree& element, const char* name)
{
  for (const auto& attribute : element.attributes())
    if (attribute.first == name)
      return &attribute.second;
  return nullptr;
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

/// Reads one track point into the track; a point without "lat", "lon", "ele" or "time", or whose time is not
/// in a year from 0 to 9999, is skipped.
void readTrackPoint(const XML::XmlTree& point, int currentYear, TrackData& track)
{
  const std::string* latitude = findAttribute(point, "lat");
  const std::string* longitude = findAttribute(point, "lon");
  const XML::XmlTree* elevation = point.findChild("ele");
  const XML::XmlTree* time = point.findChild("time");
  if (latitude == nullptr || longitude == nullptr || elevation == nullptr || time == nullptr)
    return;
  int year = currentYear;
  const double seconds = processTime_(time->text(), &year);
  // A year of more than four digits, or a negative one, is no calendar year: shifting the track onto it would
  // take billions of steps or fail.
  if (year < 0 || year > 9999)
    return;
  const XML::XmlTree* course = point.findChild("course");
  const XML::XmlTree* speed = point.findChild("speed");
  track.addData(seconds, year, readNumber(*latitude) * kelCore::DEG2RAD, readNumber(*longitude) * kelCore::DEG2RAD,
    readNumber(elevation->text()), course ? readNumber(course->text()) * kelCore::DEG2RAD : 0.0,
    speed ? readNumber(speed->text()) : 0.0, course != nullptr, speed != nullptr);
}

/// Reads the points of every "trkseg" of a "trk" element and its last "name".
void readTrack(const XML::XmlTree& trk, int currentYear, TrackData& track)
{
  for (const auto& child : trk.children())
  {
    if (sameName(child->name(), "name"))
      track.setTrackName(child->text());
    else if (sameName(child->name(), "trkseg"))
    {
      for (const auto& point : child->children())
        if (sameName(point->name(), "trkpt"))
          readTrackPoint(*point, currentYear, track);
    }
  }
}

/// Reads one "wpt" element into the waypoint's track data, which stores its point with the year given.
class ProcessWptTree
{
public:
  ProcessWptTree(TrackData* track, int year) : track_(track), year_(year) {}

  void processTree(const XML::XmlTree* wpt) const
  {
    const std::string* latitude = findAttribute(*wpt, "lat");
    const std::string* longitude = findAttribute(*wpt, "lon");
    if (latitude == nullptr || longitude == nullptr)
      return;
    const XML::XmlTree* elevation = wpt->findChild("ele");
    track_->addData(-1.0, year_, readNumber(*latitude) * kelCore::DEG2RAD, readNumber(*longitude) * kelCore::DEG2RAD,
      elevation ? readNumber(elevation->text()) : 0.0, 0.0, 0.0, false, false);
    if (const XML::XmlTree* symbol = wpt->findChild("sym"))
      track_->setIconName(symbolIcon(symbol->text()));
    track_->setTrackName(wpt->stringDataNE("desc", wpt->stringDataNE("cmt", "wpt")));
  }

private:
  TrackData* track_;
  int year_;
};

/// Handles one child of the root: a track or waypoint becomes a platform, metadata is accepted, anything
/// else is reported and skipped.
class ProcessRootTree
{
public:
  ProcessRootTree(ScenarioUD* scenario, const std::string& fileDescription, bool append)
    : scenario_(scenario), fileDescription_(fileDescription), append_(append)
  {
  }

  void operator()(const XML::XmlTree* element) const
  {
    const int currentYear = kelCore::currentYear();
    if (sameName(element->name(), "metadata"))
      return;
    if (sameName(element->name(), "trk"))
    {
      TrackData track(scenario_, append_, "GPX trk", "GPS TRK");
      readTrack(*element, currentYear, track);
      finish_(track);
    }
    else if (sameName(element->name(), "wpt"))
    {
      TrackData track(scenario_, append_, "GPX wpt", "GPS WPT");
      ProcessWptTree(&track, currentYear).processTree(element);
      finish_(track);
    }
    else
      std::cerr << "Unsupported GPX element type on line " << element->line() << " type: " << element->name()
                << std::endl;
  }

private:
  /// The first element of the file with points sets up the scenario; then the points become a platform.
  void finish_(TrackData& track) const
  {
    if (track.earliestYear() == TrackData::NO_YEAR)
      return;
    if (scenario_->desc != fileDescription_)
    {
      double origin[3] = {0.0, 0.0, 0.0};
      track.getOriginLLA(origin);
      scenario_->setLatLonAlt(origin[0], origin[1], 0.0, true);
      scenario_->setCoordSystem(UTILS::CS_LLA);
      scenario_->dataFormat.degreeAngles = true;
      scenario_->setReferenceYear(track.earliestYear());
      scenario_->setClassification("UNCLASSIFIED", 0x8000FF00);
      scenario_->setDesc(fileDescription_);
    }
    track.sendToASI();
  }

  ScenarioUD* scenario_;
  std::string fileDescription_;
  bool append_;
};

}

int ParseGPXFile(const char* path, ScenarioUD* scenario, bool append, std::string* reason)
{
  std::cout.precision(12);
  // A track may be as long as a logger records; a tag or a text longer than a line bound holds no GPX file.
  XML::XmlTreeParser parser(false);
  std::string error;
  switch (parser.parseFile(path, kelCore::MAX_LINE_LENGTH, error))
  {
  case XML::XmlParser::FileParse::UNREAD:
    std::cout << "\nERROR: Cannot open input file " << path << ": " << error << std::endl;
    if (reason)
      *reason = kelCore::cannotRead(path, error);
    return -2;
  case XML::XmlParser::FileParse::RUN_TOO_LONG:
  {
    const std::string tooLong = XML::runTooLong(parser.longRunLine(), kelCore::MAX_LINE_LENGTH);
    std::cerr << "XML Parser Error: " << tooLong << std::endl;
    if (reason)
      *reason = std::string(path) + ": " + tooLong;
    return -1;
  }
  case XML::XmlParser::FileParse::XML_ERROR:
  case XML::XmlParser::FileParse::PARSED:
    break;
  }
  const XML::XmlTree* root = parser.root();
  if (root == nullptr)
  {
    const char* parserError = XML_ErrorString(XML_GetErrorCode(parser.parser()));
    std::cerr << "XML Parser Error: " << parserError << std::endl;
    if (reason)
      *reason = std::string(path) + ", line " + std::to_string(XML_GetCurrentLineNumber(parser.parser())) +
                ": the XML parser found " + parserError;
    return -1;
  }
  if (root->name() != "gpx")
  {
    std::cerr << "Expecting \"gpx\", but found \"" << root->name() << "\"." << std::endl;
    if (reason)
      *reason = std::string(path) + ": the root element is \"" + root->name() + "\", not \"gpx\"";
    return -1;
  }
  const ProcessRootTree process(scenario, std::string("GPX File: ") + path, append);
  for (const auto& child : root->children())
    process(child.get());
  scenario->setStartEndTimes();
  return 0;
}
