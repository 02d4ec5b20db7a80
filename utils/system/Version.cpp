/*
 * Reports the version, date and origin of the build from the constants in the build namespace.
 * Most functions hand out one constant; the date functions go through buildDate, which takes the
 * date text apart again on each call, and fullSWVersion feeds the constants to
 * composeFullSWVersion. Nothing is cached or changed, so the calls need no order.
 */
#include "utils/system/Version.h"

#include <locale>
#include <sstream>

#include "utils/text/StringConversion.h"

namespace KVS
{

namespace
{

/// The build date split into its fields (day and year read leniently, so "Sep  5 2020" works too).
struct BuildDate
{
  int year;
  // Counted from 0 for January to 11 for December.
  int month;
  int day;
};

// Relies on fixed columns: the month name at 0, the day at 4 and 5, the year from 7. A field the
// text is too short for stays 0.
BuildDate buildDate()
{
  static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
    "Nov", "Dec"};
  const std::string date(build::BUILD_DATE);
  BuildDate fields{0, 0, 0};
  for (int month = 0; month < 12; ++month)
  {
    if (date.compare(0, 3, MONTHS[month]) == 0)
      fields.month = month;
  }
  // The length checks keep substr from starting past the end, where it would throw.
  if (date.size() > 4)
    fields.day = UTILS::stringConvertToInt(date.substr(4, 2));
  if (date.size() > 7)
    fields.year = UTILS::stringConvertToInt(date.substr(7));
  return fields;
}

}

std::string compileSWVersion()
{
  return build::SW_VERSION;
}

int compileSWMajorRevisionInt()
{
  return build::SW_MAJOR_REVISION;
}

int compileSWMinorRevisionInt()
{
  return build::SW_MINOR_REVISION;
}

int compileSWPatchLevelInt()
{
  return build::SW_PATCH_LEVEL;
}

std::string compileSWMajorRevision()
{
  return UTILS::stringConvertToString(static_cast<int32_t>(compileSWMajorRevisionInt()));
}

std::string compileSWMinorRevision()
{
  return UTILS::stringConvertToString(static_cast<int32_t>(compileSWMinorRevisionInt()));
}

std::string compileSWPatchLevel()
{
  return UTILS::stringConvertToString(static_cast<int32_t>(compileSWPatchLevelInt()));
}

std::string compileSWRCLevel()
{
  return build::SW_RC_LEVEL;
}

std::string compileRepositoryRevision()
{
  return build::REPOSITORY_REVISION;
}

std::string compileDate()
{
  return build::BUILD_DATE;
}

std::string compileTime()
{
  return build::BUILD_TIME;
}

int compileYearDate()
{
  return buildDate().year;
}

int compileMonthDate()
{
  return buildDate().month;
}

int compileDayDate()
{
  return buildDate().day;
}

int compileDateAsInt()
{
  // Gives a number that grows with the date, not a count of days: months are taken as 31 days
  // long. Example: Sep 5 2020 gives (20 * 12 + 8) * 31 + 5 = 7693. Dec 31 2020 gives 7812 and Jan
  // 1 2021 gives 7813, so the order holds across a year's end.
  return ((compileYearDate() - 2000) * 12 + compileMonthDate()) * 31 + compileDayDate();
}

int expectedNextReleaseMonth()
{
  return build::NEXT_RELEASE_MONTH;
}

int expectedNextReleaseYear()
{
  return build::NEXT_RELEASE_YEAR;
}

// Joins the parts with underscores, leaving out an empty release level along with its underscore.
// Example: "1.2.3", "DEV", "abc" and "gcc" give "1.2.3_DEV_abc_", the platform tag and "_gcc";
// with the level "RC1" the revision "abc" is dropped.
std::string composeFullSWVersion(const std::string& version, const std::string& releaseLevel,
  const std::string& repositoryRevision, const std::string& compilerTag)
{
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << version;
  if (!releaseLevel.empty())
  {
    out << "_" << releaseLevel;
    // The comparison is exact, including upper case.
    if (releaseLevel == "NIGHTLY" || releaseLevel == "STABLE" || releaseLevel == "DEV")
      out << "_" << repositoryRevision;
  }
  out << "_" << build::PLATFORM_TAG << "_" << compilerTag;
  return out.str();
}

std::string fullSWVersion()
{
  return composeFullSWVersion(compileSWVersion(), compileSWRCLevel(), compileRepositoryRevision(), build::COMPILER_TAG);
}

std::string compileSWVersionDateTime()
{
  return compileSWVersion() + " " + compileDate() + " " + compileTime();
}

std::string companyName()
{
  return build::COMPANY_NAME;
}

std::string companyInfo()
{
  return build::COMPANY_INFO;
}

std::string companyContact()
{
  return build::COMPANY_CONTACT;
}

}
