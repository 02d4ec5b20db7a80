#pragma once

#include <string>

namespace UTILS
{

/// The written layouts of a time text, as the time parser reads them. The
/// numbers are fixed; 0 is a text of no known layout.
enum TimeFormatMatch_t : int
{
  NO_MATCH = 0,
  SECONDS_MATCH = 1,                    ///< "SS.sss"
  MINUTES_MATCH = 2,                    ///< "MM:SS.sss"
  HOURS_MATCH = 3,                      ///< "HH:MM:SS.sss"
  ORDINAL_YEAR_MATCH = 4,               ///< "JJJ yyyy HH:MM:SS.sss"
  MONTH_DAY_YEAR_MATCH = 5,             ///< "MNT MD yyyy HH:MM:SS.sss"
  DAY_MONTH_YEAR_MATCH = 6,             ///< "MD MNT yyyy HH:MM:SS.sss"
  ORDINAL_TIME_YEAR_MATCH = 7,          ///< "JJJ HH:MM:SS.sss yyyy"
  MONTH_DAY_TIME_YEAR_MATCH = 8,        ///< "MNT MD HH:MM:SS.sss yyyy"
  ORDINAL_MATCH = 9,                    ///< "JJJ HH:MM:SS.sss"
  WEEKDAY_MONTH_DAY_YEAR_MATCH = 10,    ///< "WKD MNT MD HH:MM:SS.sss yyyy"
  WEEKDAY_MONTH_DAY_MATCH = 11,         ///< "WKD MNT MD HH:MM:SS.sss"
  NEGATIVE_SECONDS_MATCH = 12,          ///< "-SS.sss"
  DTG_MATCH = 13,                       ///< "MDHHMM:SS.sss Z MNTYY"
  HOURS_MINUTES_ZONE_MATCH = 14,        ///< "HH:MMz MDMNTYYYY"
  HOURS_MINUTES_ZONE_PACKED_MATCH = 15, ///< "HHMMz MDMNTYYYY"
  DAY_MONTH_MATCH = 16,                 ///< "MD-MNT"
  ORDINAL_AM_PM_MATCH = 17,             ///< "JJJ HH:MM:SS [AM|PM] yyyy"
  ISO_DATE_MATCH = 18                   ///< "YYYY-MON-DAY HH:MM:SS.sss"
};

/// The layout of a time text (its outer quotes are removed first); NO_MATCH when it follows none. Never fails.
TimeFormatMatch_t getTimeMatch(const std::string& text);

/// The pattern text of a layout ("SS.sss", ...); "NO MATCH" for 0 and any value outside 1 to 18.
std::string getTimeMatchString(TimeFormatMatch_t match);

}
