/*
 * Builds the file names and user messages of live logging from a scenario time, a reference year
 * and a name. Both the stamp and the date directories first turn the time into an instant, so they
 * agree on the date even when the time lies outside the reference year. The functions keep no
 * state and touch no files.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>
#include "core/text/FileUtils.h"
#include "core/time/Calendar.h"
#include "core/time/TimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/livelogging/LiveLoggingNames.h"
#include "utils/time/TimeString.h"

namespace FileWriterLib
{

namespace
{
/// The name with forward slashes, split before its last one: the directory ("" when none) and the file part.
std::pair<std::string, std::string> splitName(std::string name)
{
  std::replace(name.begin(), name.end(), '\\', '/');
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos)
    return {"", name};
  return {name.substr(0, slash), name.substr(slash + 1)};
}

/// The scenario time as an instant: a time before the reference year's start or after its end falls on the
/// date of another year.
kelCore::TimeStamp instant(double time, int referenceYear)
{
  return kelCore::TimeStamp(referenceYear, kelCore::Seconds(time));
}
}

std::string ordinalTimeString(double time, int referenceYear, int precision)
{
  // The year and seconds are read back from the instant, not from the arguments: -10 seconds in
  // 2021 prints as day 366 of 2020, 23:59:50.
  const kelCore::TimeStamp at = instant(time, referenceYear);
  return UTILS::getTimeString(at.referenceYear(), at.secondsSinceRefYear().toDouble(), kelCore::TIMEFORMAT_ORDINAL,
    precision, false, false, UTILS::NUMERIC_BASE_DECIMAL);
}

std::string addTimeStamp(double time, int referenceYear, const std::string& name)
{
  // "045 2020 13:05:09" becomes "_045_2020_130509". The colons have to go because Windows does not
  // allow them in file names.
  std::string stamp = ordinalTimeString(time, referenceYear, 0);
  std::replace(stamp.begin(), stamp.end(), ' ', '_');
  stamp.erase(std::remove(stamp.begin(), stamp.end(), ':'), stamp.end());
  stamp.insert(0, "_");
  const size_t fileStart = name.find_last_of("/\\");
  const size_t dot = name.rfind('.');
  // A dot before the last separator belongs to a directory: "/data.d/run" has no suffix, so the
  // stamp goes at its end.
  if (dot == std::string::npos || (fileStart != std::string::npos && dot < fileStart))
    return name + stamp;
  return name.substr(0, dot) + stamp + name.substr(dot);
}

std::string addDatePath(double time, int referenceYear, const std::string& name)
{
  const auto [directory, file] = splitName(name);
  const tm date = kelCore::getTimeStruct(instant(time, referenceYear));
  char dateDirectories[32];
  // tm counts years from 1900 and months from 0, so 120 and 1 give "2020/02/".
  std::snprintf(dateDirectories, sizeof(dateDirectories), "%d/%02d/%02d/", date.tm_year + 1900, date.tm_mon + 1,
    date.tm_mday);
  // splitName gives an empty directory for both "/run.asi" and "run.asi". This test keeps them
  // apart, so the first stays at the root and the second stays relative.
  const bool hasDirectory = name.find_first_of("/\\") != std::string::npos;
  return kelCore::toNativeSeparators((hasDirectory ? directory + "/" : std::string()) + dateDirectories + file);
}

std::string recordingResultText(int code)
{
  switch (code)
  {
  case ZADezuri::PI_RECORDING_NOT_ACTIVE:
    return "Live Logging: Recording not active";
  case ZADezuri::PI_RECORDING_NO_SERVICE:
    return "Live Logging: No logging service found";
  case ZADezuri::PI_RECORDING_INVALID_FILENAME:
    return "Live Logging: Invalid filename";
  case ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST:
    return "Live Logging: File Already Exists";
  case ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE:
    return "Live Logging: Logging only supported in Live Mode";
  case ZADezuri::PI_RECORDING_PENDING:
    return "Live Logging: Recording pending";
  // Started and already active land here too, and give no text.
  default:
    return "";
  }
}

}
