#include "plugins/filereader/csv/CSVEvt.h"

#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVRecordDates.h"
#include "plugins/filereader/csv/CSVUnits.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "utils/time/ScoreTime.h"

namespace
{

using Tokens = std::vector<std::string>;
using Adder = int (CSVEvt::*)(Tokens, int);

/// The adder of a kind word; null for "ATK", whose lines are dropped.
Adder adderOf(const std::string& kind)
{
  static const std::map<std::string, Adder> adders = {
    {"DEP", &CSVEvt::_AddDEP}, {"BUOY", &CSVEvt::_AddDEP}, {"DOP", &CSVEvt::_AddDOP},
    {"CPA", &CSVEvt::_AddCPA}, {"NOT", &CSVEvt::_AddNOT}, {"MIN", &CSVEvt::_AddMIN},
    {"GEO", &CSVEvt::_AddGEO}, {"FP", &CSVEvt::_AddFP}, {"ATK", nullptr},
    {"XML-ATK", &CSVEvt::_AddATK}, {"NTDS", &CSVEvt::_AddNTDS}, {"XML-NTDS", &CSVEvt::_AddNTDS},
  };
  const auto found = adders.find(kind);
  return found == adders.end() ? &CSVEvt::_AddCON : found->second;
}

}

// The lists own their records; the buoy map only refers to platforms the scenario owns.
CSVEvt::CSVEvt(CSVRecordDates& dates) : dates_(dates) {}

CSVEvt::~CSVEvt() = default;

void CSVEvt::AddEVT(std::vector<std::string> tokens, int dataFormat)
{
  // The kind word stands at token 18 of a SCORE line and token 12 of a PMRF line; shorter lines
  // than the common part needs are dropped silently.
  size_t kindToken = 0;
  if (dataFormat == 1 && tokens.size() >= 21)
    kindToken = 18;
  else if (dataFormat == 2 && tokens.size() >= 15)
    kindToken = 12;
  else
    return;
  if (const Adder adder = adderOf(tokens[kindToken]))
    (this->*adder)(tokens, dataFormat);
}

void CSVEvt::_AddECP(std::vector<std::string> tokens, CommonEventPart* common, int dataFormat)
{
  if (dataFormat == 2)
    common->platform.id = UniqueID("PMRF", CSVUnits::toInt(tokens[7]));
  else
    common->platform.id = UniqueID(tokens[7], CSVUnits::toInt(tokens[8]));
  common->time = dates_.secondsOf(tokens, 1);
  common->year = dates_.referenceYear();
  if (dataFormat == 2)
  {
    common->type = tokens[12];
    common->platform.callsign = tokens[13];
    common->serialNum = tokens[14];
    return;
  }
  PlatData& platform = common->platform;
  platform.lat = CSVUnits::toWrappedRadians(tokens[9]);
  platform.lon = CSVUnits::toWrappedRadians(tokens[10]);
  platform.xTp = CSVUnits::toDouble(tokens[11]) * CSVUnits::YARDS_TO_METRES;
  platform.yTp = CSVUnits::toDouble(tokens[12]) * CSVUnits::YARDS_TO_METRES;
  platform.zTp = CSVUnits::toDouble(tokens[13]) * CSVUnits::FEET_TO_METRES;
  platform.course = CSVUnits::toDouble(tokens[14]) * kelCore::DEG2RAD;
  platform.speed = CSVUnits::toDouble(tokens[15]) * CSVUnits::KNOTS_TO_MPS;
  platform.callsign = tokens[16];
  common->serialNum = tokens[17];
  common->type = tokens[18];
  common->mode = tokens[19];
  common->flag = CSVUnits::toTruncatedInt(tokens[20]);
}

bool CSVEvt::doesEventExist_(const std::string& serialNum) const
{
  for (const auto& record : ntdsEvents)
  {
    if (record->common.serialNum == serialNum)
      return true;
  }
  return false;
}

double CSVEvt::convertXMLTime_(const std::string& time) const
{
  return UTILS::getSecondsSinceYearFromScoreTimeString(time.c_str());
}

std::string CSVEvt::extractXmlSection_(const std::string& text, std::string tag) const
{
  const std::string opening = "<" + tag + ">";
  const std::string name = tag.substr(0, tag.find(' '));
  const std::string close = "</" + name + ">";
  const std::string innerOpening = "<" + name;
  const size_t start = text.find(opening);
  if (start == std::string::npos)
    return std::string();
  // Every opening of the same name met before the close found so far moves the match on to the
  // next close, so nested elements of that name are skipped.
  size_t c = start;
  size_t o = start;
  for (;;)
  {
    c = text.find(close, c + 1);
    if (c == std::string::npos)
      return std::string();
    o = text.find(innerOpening, o + 1);
    if (o == std::string::npos || c < o)
      return text.substr(start + opening.size(), c - (start + opening.size()));
  }
}
