#include "plugins/filereader/orbit/TLE2ASI.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include "core/extras/JulianDate.h"
#include "core/text/AtomicFileWriter.h"
#include "core/text/FileUtils.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/orbit/ParseTLE.h"
#include "utils/records/CategoryNames.h"
#include "plugins/filereader/orbit/PropagatorAIAA.h"
#include "plugins/common/almanac/SLAC.h"
#include "plugins/filereader/support/DateTime.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/AsiFieldText.h"
#include "utils/asilines/AsiPlatformLines.h"
#include "utils/asilines/AsiScenarioLines.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "utils/files/FileHelpers.h"
#include "utils/time/TimeString.h"

namespace TLE2ASI
{

namespace
{

const char* const SUNLIGHT_PATH_COLOR = "0xFF00FFFF";
const char* const ECLIPSED_PATH_COLOR = "0xFF8F008F";
const char* const SEPARATOR = " ";
constexpr int ASI_FILE_VERSION = 24;

/// Seconds from 1900-01-01 00:00 to 1 January 00:00 of the year.
double yearStartFrom1900(int32_t year)
{
  return DateTime(year, 1, 1, 0, 0, 0.0, 0.0, false).getReference1900();
}

/// The start of the span shared by every satellite of one conversion. Point times count from the
/// start of the scenario's reference year, whatever year the current time or the given start lies in.
struct SpanStart
{
  bool fromEpoch = true;        ///< epoch mode: every satellite starts at its own element epoch
  int32_t year = 0;             ///< the year the start counts in (not in epoch mode)
  double time = 0;              ///< seconds from the start of that year to the start (not in epoch mode)
};

/// The number of points of the span: none for a step of zero or less, or a span shorter than a step.
int32_t pointCount(const TleSettings& settings)
{
  const double count = 3600.0 * settings.duration / settings.timeStep;
  if (!(settings.timeStep > 0.0) || !(count >= 1.0))
    return 0;
  if (count >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(count);
}

/// The last day, with its fraction, of a leap year.
constexpr double MAX_EPOCH_DAY = 367.0;

/// The earliest year in which an element set can lie.
constexpr int32_t FIRST_ELEMENT_YEAR = 1957;

/// The start of the span: now, the given start, or each satellite's epoch. A given start (any value but
/// the default -1 in either field) that cannot be used is reported, and the satellites start at their epochs.
SpanStart spanStart(const TleSettings& settings)
{
  SpanStart span;
  if (settings.useCurrentTime)
  {
    span.fromEpoch = false;
    span.year = kelCore::currentYear();
    span.time = kelCore::systemTimeToSecsBgnYr();
    return span;
  }
  if (settings.referenceYear == -1 && settings.startTime == -1.0)
    return span;

  std::ostringstream reason;
  reason.imbue(std::locale::classic());
  if (!std::isfinite(settings.startTime) || settings.startTime < 0.0)
    reason << "the start time " << settings.startTime << " s is not a time of the year";
  else if (settings.referenceYear < FIRST_ELEMENT_YEAR)
    reason << "the year " << settings.referenceYear << " lies before " << FIRST_ELEMENT_YEAR
           << ", the first year of an element set";
  else
  {
    span.fromEpoch = false;
    span.year = settings.referenceYear;
    span.time = settings.startTime;
    return span;
  }
  kelNotify::notify(kelNotify::NOTIFY_WARN)
    << "The start " << settings.startTime << " s in year " << settings.referenceYear << " cannot be used: "
    << reason.str() << "; each satellite starts at its epoch" << std::endl;
  return span;
}

/// The scenario's reference year: the earliest epoch year of the element sets, or the start's year if that
/// is earlier, so that every point lies after the start of the year its time counts from.
int32_t referenceYearOf(const ParseTLE::TwoLineElementMap& sets, const SpanStart& span)
{
  int32_t year = std::numeric_limits<int32_t>::max();
  for (const auto& entry : sets)
    year = std::min(year, PropagatorAIAA(entry.second.name, entry.second.line1, entry.second.line2).epochYear());
  return span.fromEpoch ? year : std::min(year, span.year);
}

/// The scenario description of the conversion of the element file, which names it.
std::string descriptionOf(const std::string& tleFile)
{
  return "TLE: " + tleFile;
}

/// Whether the line is the scenario information line of a conversion: its description, in either quotes, begins
/// as descriptionOf has it.
bool isConversionInfoLine(const std::string& line)
{
  const std::string keyword = std::string("ScenarioInfo") + SEPARATOR;
  const std::string description = descriptionOf("");
  return line.compare(0, keyword.size(), keyword) == 0 && line.size() > keyword.size() &&
         (line[keyword.size()] == '"' || line[keyword.size()] == '\'') &&
         line.compare(keyword.size() + 1, description.size(), description) == 0;
}

/// The lines of a scenario's header among which the conversion writes its scenario information line.
constexpr int HEADER_LINES = 32;

/// Whether nothing stands at the path, or a conversion of an element file does (of this one or of another
/// of its name, such as one read from another archive's temporary folder): what may be written over.
bool isFreeForConversion(const std::string& path)
{
  // A link is not followed: one that leads nowhere is no free name either.
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
  if (type == std::filesystem::file_type::not_found)
    return true;
  if (type == std::filesystem::file_type::symlink)
    return false;
  kelCore::RegularFileStream in(path);
  if (!in)
    return false;
  kelCore::LineReader lines(in);
  std::string line;
  for (int i = 0; i < HEADER_LINES && lines.nextStripped(line); ++i)
    if (isConversionInfoLine(line))
      return true;
  return false;
}

/// The last number of the names tried beside the asked one.
constexpr int LAST_OTHER_NAME = 99;

/// Whether the earth hides the sun from the point at `time` seconds after the start of `year`.
bool isEclipsed(double time, int32_t year, const double* position)
{
  const double jd = kelCore::julianDate(year, (time + 86400.0) / 86400.0);
  const DateTime instant(jd);
  return SLAC::getEarthEclipse(instant.getTDT(), instant.getUT(), position[0], position[1], position[2]);
}

/// The sunlit state of each point of one satellite, in time order. Outside the span of delta-T
/// (1970 through 2050) the state cannot be computed: from the first such point on the track keeps
/// its last colour, and the satellite is reported once.
class SunlightTest
{
public:
  SunlightTest(const std::string& name, int32_t year) : name_(name), year_(year) {}

  bool eclipsed(double time, const double* position)
  {
    if (stopped_)
      return last_;
    try
    {
      last_ = isEclipsed(time, year_, position);
    }
    catch (const kelCore::TimeException& error)
    {
      std::ostringstream text;
      text.imbue(std::locale::classic());
      text << std::setprecision(12) << time;
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Sunlight of " << name_ << " not computed from time " << text.str()
                                                << " on: " << error.message() << std::endl;
      stopped_ = true;
    }
    return last_;
  }

private:
  std::string name_;
  int32_t year_;
  bool last_ = false;
  bool stopped_ = false;
};

/// The GOG overlay of one satellite: its points in blocks of one sunlight state, gathered and then written
/// as a whole over any file of its name, or not at all.
class GogTrack
{
public:
  /// The overlay of the satellite of this name and number, named after both: satellites of one name keep
  /// their own files.
  GogTrack(const std::string& satelliteName, int32_t number)
    : name_(UTILS::validBaseName(satelliteName) + "_" + std::to_string(number) + ".gog")
  {
  }

  /// Adds a point, its numbers written as the scenario's points write them; a new colour closes the
  /// previous block (unless it is the first) and opens one.
  void addPoint(bool first, const char* newColor, const double* position)
  {
    if (first)
      out_ << "version 2\n";
    if (newColor)
    {
      if (!first)
        out_ << "end\n\n";
      out_ << "start\npoints\npointsize 2\ndepthbuffer true\naltitudeUnits meters\nlinecolor hex " << newColor
           << "\n";
    }
    out_ << "lla " << AsiField::angle(position[0], true) << " " << AsiField::angle(position[1], true) << " "
         << AsiField::shortNumber(position[2]) << "\n";
  }

  /// Closes the last block, writes the file and reports it on the standard output.
  void finish()
  {
    out_ << "end\n\n";
    if (write_())
      std::cout << std::endl << "Wrote GOG : " << name_ << std::endl;
  }

  /// Writes the points of a satellite whose model failed part-way, the last block left open, unreported.
  void stop() { write_(); }

private:
  /// Writes the file; false after reporting why it could not be written.
  bool write_() const
  {
    std::string error;
    if (kelCore::AtomicFileWriter().write(name_, out_.str(), error))
      return true;
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << error << std::endl;
    return false;
  }

  std::string name_;
  std::ostringstream out_;
};

/// Writes one satellite: the scenario header when asked, the platform records, and its points until
/// the span ends or the model fails. Returns whether it wrote a point.
bool writeSatProp2ASI(const Propagator* propagator, int32_t points, int32_t referenceYear,
  const std::string& description, std::ostream& asi, bool firstSatellite, const SpanStart& span,
  const TleSettings& settings)
{
  const uint64_t id = static_cast<uint64_t>(static_cast<int64_t>(propagator->idNumber()));
  const int32_t epochYear = propagator->epochYear();
  const double epochTime = propagator->epochTime();

  // The epoch field holds a day of the year. A damaged one far beyond that (such as 9.999999e+99 or
  // inf) would have the resonance integration of a deep-space orbit step from the epoch for ever.
  if (!(std::fabs(propagator->epochDay()) <= MAX_EPOCH_DAY))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "Satellite " << propagator->idNumber() << " \"" << propagator->name() << "\" not converted: its epoch day "
      << propagator->epochDay() << " is no day of a year" << std::endl;
    return false;
  }

  // Propagation offsets count from the element epoch, point times from the start of the reference year.
  // Year starts are whole days apart, so their differences are exact and an epoch-mode track starts
  // at its epoch to the last digit.
  const int32_t startYear = span.fromEpoch ? epochYear : span.year;
  const double startTime = span.fromEpoch ? epochTime : span.time;
  const double firstOffset = (yearStartFrom1900(startYear) - yearStartFrom1900(epochYear)) + (startTime - epochTime);
  const double firstTime = (yearStartFrom1900(startYear) - yearStartFrom1900(referenceYear)) + startTime;
  // A time before the reference year would be written as "-1", the mark of a static value: only an epoch
  // day before the first day of its year leads there.
  if (!(firstTime >= 0.0))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "Satellite " << propagator->idNumber() << " \"" << propagator->name() << "\" not converted: its epoch day "
      << propagator->epochDay() << " lies before the start of its year " << epochYear << std::endl;
    return false;
  }
  double time = firstTime;

  std::unique_ptr<GogTrack> gog;
  if (settings.writeGog)
    gog = std::make_unique<GogTrack>(propagator->name(), propagator->idNumber());

  SunlightTest sunlight(propagator->name(), referenceYear);
  bool previousEclipsed = false;
  for (int32_t i = 0; i < points; ++i)
  {
    double position[3], orientation[3], velocity[3];
    if (propagator->propagate(i * settings.timeStep + firstOffset, position, orientation, velocity) != 0)
    {
      // A satellite without a point writes no overlay: any old file of its name stays.
      if (gog && i > 0)
        gog->stop();
      return i > 0;
    }

    if (i == 0 && firstSatellite)
    {
      saveASIScenarioRequired(asi, position[0], position[1], 0.0, kelCore::COORD_SYS_LLA, referenceYear, 0.0, 0.0,
        0.0, 0.0, SEPARATOR, ASI_FILE_VERSION);
      saveASIClassification(asi, settings.classification, settings.classificationColor, SEPARATOR);
      saveASIScenarioInfo(asi, description, SEPARATOR);
      saveASIDegreeAngles(asi, true, SEPARATOR);
    }
    if (i == 0)
    {
      saveASIPlatformRequired(asi, id, propagator->name(), "gps_satellite", SEPARATOR);
      saveASIPlatformCoordFrame(asi, id, position[0], position[1], 0.0, kelCore::COORD_SYS_LLA, 0.0, 0.0, 0.0, 0.0,
        SEPARATOR);
      const double staticTime = -1.0;
      saveASICategoryData(
        asi, id, "Platform Type", "Satellite", staticTime, kelCore::TIMEFORMAT_SECONDS, referenceYear, SEPARATOR);
      saveASICategoryData(asi, id, UTILS::DATA_FORMAT_CATEGORY_NAME, UTILS::DATA_FORMAT_TLE_CATEGORY_VALUE, staticTime,
        kelCore::TIMEFORMAT_SECONDS, referenceYear, SEPARATOR);
      std::ostringstream error;
      error.imbue(std::locale::classic());
      error << std::fixed << std::setprecision(6) << propagator->estimatedError(firstOffset);
      const std::pair<const char*, std::string> generic[] = {
        {"Satellite Number", std::to_string(propagator->idNumber())},
        {"Launch Year", std::to_string(propagator->launchYear())},
        {"Epoch Time", std::to_string(epochYear) + " " + UTILS::getJdayStringFromSeconds(epochTime)},
        {"Estimated Error (km)", error.str()},
      };
      for (const auto& entry : generic)
        saveASIGenericData(asi, id, entry.first, entry.second, firstTime, -1.0, kelCore::TIMEFORMAT_SECONDS,
          referenceYear, SEPARATOR);
    }

    saveASIPlatformData(asi, id, time, position, orientation, velocity, nullptr, true, true,
      kelCore::TIMEFORMAT_SECONDS, referenceYear, SEPARATOR, 0);

    const bool inShadow = sunlight.eclipsed(time, position);
    const char* newColor = nullptr;
    if (i == 0 || inShadow != previousEclipsed)
    {
      newColor = inShadow ? ECLIPSED_PATH_COLOR : SUNLIGHT_PATH_COLOR;
      saveASIGenericData(asi, id, "ORVANE_TrackColor", newColor, time, -1.0, kelCore::TIMEFORMAT_SECONDS,
        referenceYear, SEPARATOR);
    }
    previousEclipsed = inShadow;
    if (gog)
      gog->addPoint(i == 0, newColor, position);
    time += settings.timeStep;
  }
  if (gog)
    gog->finish();
  return points > 0;
}

}

int32_t convert(const TleSettings& settings)
{
  ParseTLE::TwoLineElementMap sets;
  const int32_t parsed = ParseTLE::parseTLEFile(settings.tleFile, &sets);
  if (parsed != 0)
    return parsed;

  const int32_t points = pointCount(settings);
  const SpanStart span = spanStart(settings);
  const int32_t referenceYear = referenceYearOf(sets, span);
  const std::string description = descriptionOf(settings.tleFile);

  // A scenario without a point has no header and could not be loaded: the conversion fails with the
  // cause instead, and any old scenario of the name stays.
  std::ostringstream noPoint;
  noPoint.imbue(std::locale::classic());
  noPoint << "Not written " << settings.asiFile << ": ";
  if (points == 0)
  {
    noPoint << "a span of " << settings.duration << " hours at steps of " << settings.timeStep
            << " seconds holds no point";
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << noPoint.str() << std::endl;
    return -2;
  }

  // The scenario replaces any file of its name whole, or not at all. The scenario header comes with the
  // first point written, so a satellite that fails at once hands it on to the next. Once the file cannot
  // be written no satellite is propagated.
  struct NoSatellitePropagated
  {
  };
  const auto produce = [&](kelCore::AtomicFileWriter::Output& out) {
    kelCore::AtomicFileWriter::Stream asi(out);
    bool headerWritten = false;
    for (auto entry = sets.begin(); entry != sets.end() && !out.failed(); ++entry)
    {
      const PropagatorAIAA propagator(entry->second.name, entry->second.line1, entry->second.line2);
      if (writeSatProp2ASI(&propagator, points, referenceYear, description, asi, !headerWritten, span, settings))
        headerWritten = true;
    }
    // Thrown, the new file is removed and the old one stays.
    if (!headerWritten && !out.failed())
      throw NoSatellitePropagated();
  };
  std::string error;
  try
  {
    if (kelCore::AtomicFileWriter().write(settings.asiFile, produce, error))
      return 0;
  }
  catch (const NoSatellitePropagated&)
  {
    noPoint << "no satellite of " << settings.tleFile << " could be propagated";
    error = noPoint.str();
  }
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << error << std::endl;
  return -2;
}

std::string conversionFile(const std::string& tleFile, const std::string& wanted)
{
  if (isFreeForConversion(wanted))
    return wanted;
  const std::string stem = kelCore::hasExtension(wanted, ".asi") ? wanted.substr(0, wanted.size() - 4) : wanted;
  for (int number = 2; number <= LAST_OTHER_NAME; ++number)
  {
    const std::string other = stem + "-" + std::to_string(number) + ".asi";
    if (!isFreeForConversion(other))
      continue;
    kelNotify::notify(kelNotify::NOTIFY_WARN) << wanted << " is no conversion of element sets and is kept; the "
      "conversion of " << tleFile << " is written to " << other << std::endl;
    return other;
  }
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Not converted " << tleFile << ": " << wanted << " and the names "
    << stem << "-2.asi to -" << LAST_OTHER_NAME << ".asi beside it hold other files, which are kept" << std::endl;
  return std::string();
}

}
