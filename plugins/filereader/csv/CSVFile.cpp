#include "plugins/filereader/csv/CSVFile.h"

#include <cmath>
#include <iostream>
#include <unistd.h>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/csv/CSVEvt.h"
#include "plugins/filereader/csv/CSVPos.h"
#include "plugins/filereader/csv/CSVUnits.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

using Tokens = std::vector<std::string>;

// The two built-in reference origins (degrees), exactly as the ranges give them.
constexpr double SCORE_ORIGIN_LAT = 33.026669;
constexpr double SCORE_ORIGIN_LON = -118.578636;
constexpr double PMRF_ORIGIN_LAT = 22.119439197;
constexpr double PMRF_ORIGIN_LON = -159.91949881;

/// The pause after the warning on an unknown origin, so that it is seen before more output.
constexpr unsigned int ORIGIN_WARNING_PAUSE = 2500000;

void sleepFor(unsigned int microseconds)
{
  usleep(microseconds);
}

bool isKnownOrigin(double lat, double lon)
{
  return (lat == SCORE_ORIGIN_LAT && lon == SCORE_ORIGIN_LON) || (lat == PMRF_ORIGIN_LAT && lon == PMRF_ORIGIN_LON);
}

/// The classification level of a CLA word: 2 "FOUO", 3 "CONFIDENTIAL", 4 "SECRET", else 1.
int classificationLevel(const std::string& word)
{
  if (word == "FOUO")
    return 2;
  if (word == "CONFIDENTIAL")
    return 3;
  if (word == "SECRET")
    return 4;
  return 1;
}

void writeOriginWarning()
{
  const std::string less(43, '<');
  const char* const warning = ">>>>>>>>>>>>>>>>> WARNING >>>>>>>>>>>>>>>>>";
  kelNotify::notify(kelNotify::NOTIFY_WARN) << less << "\n" << warning << "\n" << less << "\n"
            << "Reference origin from ORG line is not recognized.  The ORG reference\n"
            << "origin will be used but some data may appear to have incorrect positions.\n"
            << "Please ensure that the reference origin set in ORG is correct.\n"
            << less << "\n" << warning << "\n" << less << "\n\n"
            << "Continuing parsing in a moment..." << std::endl;
}

}

CSVFile::CSVFile() : pause_(&sleepFor) {}

// The members go in reverse order: the event collector first, then the position parser.
CSVFile::~CSVFile() = default;

void CSVFile::csvTokenize_(std::vector<std::string>* tokens, const std::string& line)
{
  tokens->clear();
  size_t start = 0;
  for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start))
  {
    tokens->push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  tokens->push_back(line.substr(start));
}

template <typename Handler>
bool CSVFile::forEachLine_(const char* path, Handler&& handle)
{
  kelCore::RegularFileStream in(path);
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Cannot open " << path_ << ": " << in.error() << std::endl;
    return false;
  }
  std::string line;
  Tokens tokens;
  kelCore::LineReader lines(in);
  lineNumber_ = 0;
  while (lines.nextStripped(line))
  {
    lineNumber_ = lines.lineNumber();
    csvTokenize_(&tokens, line);
    if (!handle(tokens))
      return true;
  }
  if (lines.tooLong())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << path_ << ": " << lines.error() << std::endl;
    return false;
  }
  return true;
}

std::string CSVFile::linePlace() const
{
  return path_ + ", line " + std::to_string(lineNumber_);
}

int CSVFile::DataFormat() const
{
  if (file_.dataFormat != 0)
    return file_.dataFormat;
  // The whole degrees by truncation toward zero, kept as doubles: an origin that no integer holds
  // (a NaN, or beyond every integer's range) then names no data format instead of being cast.
  const double lat = std::trunc(file_.originLat);
  const double lon = std::trunc(file_.originLon);
  if (lon == -118.0 && lat == 33.0)
    return 1;
  if (lon == -159.0 && lat == 22.0)
    return 2;
  return 0;
}

uint64_t CSVFile::NewAsiId()
{
  if (!scenario_)
    return 1;
  return ++scenario_->highestId;
}

void CSVFile::raiseLatestTime(double time)
{
  if (time > file_.latestTime)
    file_.latestTime = time;
}

void CSVFile::setOrigin_()
{
  const double lat = file_.originLat * kelCore::DEG2RAD;
  const double lon = file_.originLon * kelCore::DEG2RAD;
  scenario_->setLatLonAlt(lat, lon, file_.originAlt, false);
  file_.converter.setReferenceOrigin(lat, lon, file_.originAlt);
}

void CSVFile::readDataFormat_(const Tokens& tokens)
{
  if (kelCore::caseCompare(tokens[7], "Source") == 0 && kelCore::caseCompare(tokens[8], "TID") == 0)
  {
    file_.dataFormat = 1;
    file_.originLat = SCORE_ORIGIN_LAT;
    file_.originLon = SCORE_ORIGIN_LON;
  }
  else if (kelCore::caseCompare(tokens[7], "VID") == 0)
  {
    file_.dataFormat = 2;
    file_.originLat = PMRF_ORIGIN_LAT;
    file_.originLon = PMRF_ORIGIN_LON;
  }
}

void CSVFile::readHeaderLine_(const Tokens& tokens, GenericDataUD* scenarioData)
{
  const std::string& word = tokens[0];
  if (word == "CLA" && tokens.size() >= 2)
  {
    file_.classification = classificationLevel(tokens[1]);
    scenario_->setClassification(file_.classification);
  }
  else if (word == "SRC" && tokens.size() >= 3)
  {
    file_.description = tokens[1] + "  " + tokens[2];
    scenario_->setDesc(file_.description);
  }
  else if (word == "ORG" && tokens.size() >= 3)
  {
    file_.originLat = CSVUnits::toDouble(tokens[1]);
    file_.originLon = CSVUnits::toDouble(tokens[2]);
    // A line without its altitude field gives the origin the altitude 0.
    file_.originAlt = tokens.size() >= 5 ? CSVUnits::toDouble(tokens[4]) : 0.0;
    if (!isKnownOrigin(file_.originLat, file_.originLon))
    {
      writeOriginWarning();
      pause_(ORIGIN_WARNING_PAUSE);
    }
    setOrigin_();
  }
  else if (word == "LEG")
  {
    csvPos_->AddLEG(tokens, scenarioData, DataFormat());
  }
}

int CSVFile::ParseCSVFile(const char* path, ScenarioUD* scenario, int /*reserved*/, int tangentPlane)
{
  file_ = FileState();
  scenario_ = scenario;
  path_ = path ? path : "";
  std::cout << std::endl << "Parsing File : " << path_ << std::endl;
  scenario_->setCoordSystem(UTILS::CS_LLA);
  scenario_->dataFormat.degreeAngles = true;
  tangentPlane_ = tangentPlane;
  csvPos_ = std::make_unique<CSVPos>(scenario_, this);
  GenericDataUD* scenarioData = scenario_->createGenericData(0);

  // Pass 1: the data format from the first PKL line that names one, and the year of every dated record (legend,
  // position, event), ahead of dating any: the earliest is the reference year, so that no record lies before it.
  const bool formatRead = forEachLine_(path_.c_str(), [this](const Tokens& tokens) {
    if (tokens[0] == "LEG" || tokens[0] == "POS" || tokens[0] == "EVT")
      file_.dates.takeYearOf(tokens, 1);
    else if (file_.dataFormat == 0 && tokens.size() >= 9 && tokens[0] == "PKL")
      readDataFormat_(tokens);
    return true;
  });
  if (!formatRead)
    return 1;

  // Pass 2: header lines and legends, the legends ahead of the positions and events.
  const bool headersRead = forEachLine_(path_.c_str(), [this, scenarioData](const Tokens& tokens) {
    try
    {
      readHeaderLine_(tokens, scenarioData);
    }
    catch (const CSVRecordDates::Refused& refused)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << linePlace() << ": " << refused.what() << " The line is skipped."
        << std::endl;
    }
    return true;
  });
  if (!headersRead)
    return 1;

  switch (DataFormat())
  {
  case 1:
    scenario_->addExternalFile("!SOCAL_Overlays.gog", EFT_GOGFILE);
    scenario_->addExternalFile("States.gog", EFT_GOGFILE);
    break;
  case 2:
    scenario_->addExternalFile("hawaii_isles.gog", EFT_GOGFILE);
    setOrigin_();
    break;
  default:
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << path_ << ": this .csv to .asi file converter only handles only PMRF and SCORE .csv files" << std::endl;
    return 1;
  }

  // Pass 3: positions and events.
  const int dataFormat = DataFormat();
  const bool recordsRead = forEachLine_(path_.c_str(), [this, dataFormat](const Tokens& tokens) {
    try
    {
      if (tokens[0] == "POS")
      {
        csvPos_->AddPOS(tokens, dataFormat);
      }
      else if (tokens[0] == "EVT")
      {
        if (!file_.csvEvt)
          file_.csvEvt = std::make_unique<CSVEvt>(file_.dates);
        file_.csvEvt->AddEVT(tokens, dataFormat);
      }
    }
    catch (const CSVRecordDates::Refused& refused)
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << linePlace() << ": " << refused.what() << " The line is skipped."
        << std::endl;
    }
    return true;
  });
  if (!recordsRead)
    return 1;

  if (file_.dates.referenceYear() != 0)
    scenario_->setReferenceYear(file_.dates.referenceYear());

  if (file_.csvEvt)
    file_.csvEvt->CreateEvents(scenario_, this, csvPos_.get(), scenarioData);
  // The span, and with it whether the file holds timed data, that a year check on an append relies on.
  scenario_->setStartEndTimes();
  scenario_ = nullptr;
  return 0;
}
