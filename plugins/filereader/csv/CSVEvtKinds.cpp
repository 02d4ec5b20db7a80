#include <iostream>
#include "plugins/filereader/csv/CSVEvt.h"
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVUnits.h"

// The adders of the event kinds that read plain tokens. Each checks the token count first
// (printing the kind's message, for the kinds that have one, when the line is too short), parses
// its record completely and only then appends it, so that a line whose date is not in the
// calendar leaves no half-filled record behind.

namespace
{

using Tokens = std::vector<std::string>;

/// False, after the kind's message (when it has one) and the token count, when the line is too short.
bool hasTokens(const Tokens& tokens, size_t minimum, const char* message)
{
  if (tokens.size() >= minimum)
    return true;
  if (message)
    std::cout << message << tokens.size() << std::endl;
  return false;
}

/// The platform of the ten tokens from `first`: source, TID, latitude, longitude, X, Y, Z,
/// course, speed and call sign.
void readPlatformBlock(const Tokens& tokens, size_t first, PlatData& platform)
{
  platform.id = UniqueID(tokens[first], CSVUnits::toInt(tokens[first + 1]));
  platform.lat = CSVUnits::toWrappedRadians(tokens[first + 2]);
  platform.lon = CSVUnits::toWrappedRadians(tokens[first + 3]);
  platform.xTp = CSVUnits::toDouble(tokens[first + 4]) * CSVUnits::YARDS_TO_METRES;
  platform.yTp = CSVUnits::toDouble(tokens[first + 5]) * CSVUnits::YARDS_TO_METRES;
  platform.zTp = CSVUnits::toDouble(tokens[first + 6]) * CSVUnits::FEET_TO_METRES;
  platform.course = CSVUnits::toDouble(tokens[first + 7]) * kelCore::DEG2RAD;
  platform.speed = CSVUnits::toDouble(tokens[first + 8]) * CSVUnits::KNOTS_TO_MPS;
  platform.callsign = tokens[first + 9];
}

/// The two platforms of tokens 21 to 40.
template <typename Record>
void readPlatformBlocks(const Tokens& tokens, Record& record)
{
  readPlatformBlock(tokens, 21, record.firstPlatform);
  readPlatformBlock(tokens, 31, record.secondPlatform);
}

}

int CSVEvt::_AddDEP(std::vector<std::string> tokens, int dataFormat)
{
  if (!hasTokens(tokens, dataFormat == 2 ? 15 : 31, nullptr))
    return 1;
  auto record = std::make_unique<DeploymentEvent>();
  _AddECP(tokens, &record->common, dataFormat);
  if (dataFormat == 2)
  {
    record->annotation = tokens[7];
  }
  else
  {
    record->annotation = tokens[30];
    if (tokens.size() >= 41)
      record->secondCallsign = tokens[40];
    if (tokens.size() >= 42)
      record->life = CSVUnits::toDouble(tokens[41]);
    record->depth = CSVUnits::toDouble(tokens[13]);
  }
  deploymentEvents.push_back(std::move(record));
  return 0;
}

int CSVEvt::_AddDOP(std::vector<std::string> tokens, int dataFormat)
{
  if (!hasTokens(tokens, 43, nullptr))
    return 1;
  auto record = std::make_unique<DopplerEvent>();
  _AddECP(tokens, &record->common, dataFormat);
  readPlatformBlocks(tokens, *record);
  record->doppler = tokens[41];
  record->actDoppler = tokens[42];
  dopplerEvents.push_back(std::move(record));
  return 0;
}

int CSVEvt::_AddCPA(std::vector<std::string> tokens, int dataFormat)
{
  if (!hasTokens(tokens, 44, nullptr))
    return 1;
  auto record = std::make_unique<CPAEvent>();
  _AddECP(tokens, &record->common, dataFormat);
  readPlatformBlocks(tokens, *record);
  record->cpa = tokens[41];
  record->activeCpa = tokens[42];
  record->actCpaTime = tokens[43];
  cpaEvents.push_back(std::move(record));
  return 0;
}

int CSVEvt::_AddNOT(std::vector<std::string> tokens, int dataFormat)
{
  if (!hasTokens(tokens, 22, "AddNOT size = "))
    return 1;
  auto record = std::make_unique<NoteEvent>();
  _AddECP(tokens, &record->common, dataFormat);
  record->noteText = tokens[21];
  noteEvents.push_back(std::move(record));
  return 0;
}

int CSVEvt::_AddCON(std::vector<std::string> tokens, int dataFormat)
{
  if (!hasTokens(tokens, 48, nullptr))
    return 1;
  auto record = std::make_unique<ContactEvent>();
  _AddECP(tokens, &record->common, dataFormat);
  if (dataFormat == 2)
  {
    record->firstPlatform.id = UniqueID("PMRF", CSVUnits::toInt(tokens[7]));
  }
  else
  {
    readPlatformBlocks(tokens, *record);
    record->bearing = tokens[41];
    record->range = tokens[42];
    record->actBear = tokens[43];
    record->actRng = tokens[44];
    record->angle = tokens[45];
    record->speed = tokens[46];
    record->initRng = tokens[47];
  }
  contactEvents.push_back(std::move(record));
  return 0;
}

namespace
{

/// The adder of a kind with nothing beyond the common part.
template <typename Record>
int addCommonOnly(CSVEvt& collector, const Tokens& tokens, int dataFormat, const char* message,
  std::vector<std::unique_ptr<Record>>& list)
{
  if (!hasTokens(tokens, 21, message))
    return 1;
  auto record = std::make_unique<Record>();
  collector._AddECP(tokens, &record->common, dataFormat);
  list.push_back(std::move(record));
  return 0;
}

}

int CSVEvt::_AddMIN(std::vector<std::string> tokens, int dataFormat)
{
  return addCommonOnly(*this, tokens, dataFormat, "AddMIN size = ", minexEvents);
}

int CSVEvt::_AddGEO(std::vector<std::string> tokens, int dataFormat)
{
  return addCommonOnly(*this, tokens, dataFormat, "AddGEO size = ", geometryEvents);
}

int CSVEvt::_AddFP(std::vector<std::string> tokens, int dataFormat)
{
  return addCommonOnly(*this, tokens, dataFormat, "AddFP size = ", fixedPointEvents);
}
