/*
 * Reads option texts as typed values and turns enum values back into words. Getters other than
 * getString fetch their text through find_ and return the caller's default when it is empty. A
 * text that is present but not understood gives a fixed value for numbers and words, but the
 * default for times. The word tables serve both directions, so a word written by a ToString method
 * reads back as the same value.
 */
#include "pluginapi/PUOptionsProcessor.h"

#include <utility>
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Exception.h"
#include "pluginapi/DOVeriScenario.h"
#include "utils/text/StringConversion.h"
#include "utils/time/TimeStringParser.h"

namespace
{

// Despite its name this is one row, a word and its value; the arrays below are the tables.
template <typename T>
using WordTable = std::pair<const char*, T>;

const WordTable<kelCore::TimeFormat> timeFormatWords[] = {
  {"Seconds", kelCore::TIMEFORMAT_SECONDS}, {"Minutes", kelCore::TIMEFORMAT_MINUTES},
  {"Hours", kelCore::TIMEFORMAT_HOURS},     {"Ordinal", kelCore::TIMEFORMAT_ORDINAL},
  {"MonthDay", kelCore::TIMEFORMAT_MONTHDAY}, {"Date-Time Group", kelCore::TIMEFORMAT_DTG},
};

const WordTable<PIORVANE::PIFilenameType_t> filePathTypeWords[] = {
  {"Absolute", PIORVANE::PI_FILENAME_ABSOLUTE},
  {"Relative", PIORVANE::PI_FILENAME_RELATIVE},
  {"Stripped", PIORVANE::PI_FILENAME_STRIPPED},
  {"Unchanged", PIORVANE::PI_FILENAME_UNCHANGED},
};

// A value's word is the first one listed for it.
const WordTable<DOVeri::PICoordSystem_t> coordinateSystemWords[] = {
  {"NED", DOVeri::PI_COORDSYS_NED},     {"NWU", DOVeri::PI_COORDSYS_NWU},    {"ENU", DOVeri::PI_COORDSYS_ENU},
  {"LLA", DOVeri::PI_COORDSYS_LLA},     {"ECEF", DOVeri::PI_COORDSYS_ECEF},  {"XEAST", DOVeri::PI_COORDSYS_XEAST},
  {"X-EAST", DOVeri::PI_COORDSYS_XEAST}, {"GTP", DOVeri::PI_COORDSYS_GTP},   {"ECI", DOVeri::PI_COORDSYS_ECI},
};

/// The value of the first word that the text matches regardless of case, or the fallback.
template <typename T, size_t N>
T valueOfWord(const WordTable<T> (&table)[N], const std::string& text, T fallback)
{
  // Rows are tried in order and must match as a whole: "ecef" finds ECEF, while "ECE" finds
  // nothing and gives the fallback.
  for (const auto& entry : table)
    if (kelCore::caseCompare(text, entry.first) == 0)
      return entry.second;
  return fallback;
}

/// The first word of the value, or the empty text.
template <typename T, size_t N>
std::string wordOfValue(const WordTable<T> (&table)[N], T value)
{
  for (const auto& entry : table)
    if (entry.second == value)
      return entry.first;
  return std::string();
}

}

PUOptionsProcessor::PUOptionsProcessor(const std::map<std::string, std::string>& options) : options_(options)
{
}

// Folds a missing option and an empty one into the same answer, so that the typed getters need a
// single test for both.
std::string PUOptionsProcessor::find_(const std::string& name) const
{
  const auto found = options_.find(name);
  return found == options_.end() ? std::string() : found->second;
}

std::string PUOptionsProcessor::getString(const std::string& name, const std::string& defaultValue) const
{
  // Looks in the map itself instead of calling find_, which could not tell an empty text from a
  // missing option.
  const auto found = options_.find(name);
  return found == options_.end() ? defaultValue : found->second;
}

bool PUOptionsProcessor::getBoolean(const std::string& name, bool defaultValue) const
{
  const std::string text = find_(name);
  // A text that is no true token gives false even when the default is true; the default stands in
  // only for an absent text.
  return text.empty() ? defaultValue : UTILS::stringIsTrueToken(text);
}

double PUOptionsProcessor::getDouble(const std::string& name, double defaultValue) const
{
  const std::string text = find_(name);
  if (text.empty())
    return defaultValue;
  double value = 0.0;
  // With a default of 5.0, an absent option gives 5.0 but "abc" gives 0.0. The literal is returned
  // on failure, so the result does not depend on what the check left in value.
  return kelCore::isValidNumber(text, value, true) ? value : 0.0;
}

double PUOptionsProcessor::getTime(const std::string& name, double defaultValue) const
{
  const std::string text = find_(name);
  if (text.empty())
    return defaultValue;
  try
  {
    // The reference year is asked for on each call, so the result belongs to the scenario of that
    // moment and should not be kept across a change of year.
    return UTILS::parseTimeString(text, DOVeri::getReferenceYear(), 0.0);
  }
  catch (const kelCore::TimeException&)
  {
    return defaultValue;
  }
}

kelCore::TimeFormat PUOptionsProcessor::getTimeFormat(const std::string& name, kelCore::TimeFormat defaultValue) const
{
  const std::string text = find_(name);
  // There are two fallbacks here: the caller's default for an absent text, and seconds for a word
  // that is not in the table.
  return text.empty() ? defaultValue : valueOfWord(timeFormatWords, text, kelCore::TIMEFORMAT_SECONDS);
}

PIORVANE::PIFilenameType_t PUOptionsProcessor::getFilePathType(const std::string& name,
                                                              PIORVANE::PIFilenameType_t defaultValue) const
{
  const std::string text = find_(name);
  return text.empty() ? defaultValue : valueOfWord(filePathTypeWords, text, PIORVANE::PI_FILENAME_ABSOLUTE);
}

DOVeri::PICoordSystem_t PUOptionsProcessor::getCoordinateSystem(const std::string& name,
                                                                DOVeri::PICoordSystem_t defaultValue) const
{
  const std::string text = find_(name);
  // An unknown word gives LLA whatever the caller's default is, so a misspelt option does not show
  // up as missing.
  return text.empty() ? defaultValue : valueOfWord(coordinateSystemWords, text, DOVeri::PI_COORDSYS_LLA);
}

std::string PUOptionsProcessor::timeFormatToString(kelCore::TimeFormat format)
{
  return wordOfValue(timeFormatWords, format);
}

std::string PUOptionsProcessor::filePathTypeToString(PIORVANE::PIFilenameType_t type)
{
  return wordOfValue(filePathTypeWords, type);
}

// Both "XEAST" and "X-EAST" are read as PI_COORDSYS_XEAST, but this gives "XEAST", the earlier
// row. Swapping the two rows would change the text that is written.
std::string PUOptionsProcessor::coordinateSystemToString(DOVeri::PICoordSystem_t system)
{
  return wordOfValue(coordinateSystemWords, system);
}
