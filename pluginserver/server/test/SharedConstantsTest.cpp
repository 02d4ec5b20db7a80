/*
 * Compares shared constants with literal values written out here, so that changing one fails a
 * test. The tests are independent of each other and keep no state.
 */
#include <gtest/gtest.h>
#include <string>
#include "core/text/StringUtils.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "core/time/TimeFormatTokens.h"
#include "core/time/TimeStamp.h"
#include "core/time/WKD_MON_MD_HHMMSS_YYYY_Formatter.h"
#include "pluginapi/PIORVANEContextMenuData.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/ServiceNames.h"
#include "utils/files/FontPath.h"
#include "utils/system/ExecutableNames.h"
#include "utils/units/Units.h"

namespace
{

// The constants the whole system shares, with the values stored files and plug-ins rely on.

TEST(SharedConstantsTest, CalendarNamesStartWithJanuaryAndMonday)
{
  // The tables count from zero: index 0 is January and 11 is December.
  const char* const months[] = {"January", "February", "March", "April", "May", "June", "July", "August",
                                "September", "October", "November", "December"};
  for (int i = 0; i < 12; ++i)
  {
    EXPECT_STREQ(months[i], kelCore::MONTH_NAME[i]);
    // The short form is the first three letters, so September is "Sep" and not "Sept".
    EXPECT_EQ(std::string(months[i]).substr(0, 3), kelCore::ABBREV_MONTH_NAME[i]);
  }
  // Index 0 is Monday, unlike tm_wday of the C library, where 0 is Sunday.
  const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (int i = 0; i < 7; ++i)
  {
    EXPECT_STREQ(days[i], kelCore::WEEKDAY_NAME[i]);
    EXPECT_EQ(std::string(days[i]).substr(0, 3), kelCore::ABBREV_WEEKDAY_NAME[i]);
  }
}

TEST(SharedConstantsTest, TimeUnitWordsAndLimitStamps)
{
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
  // addresses.
  EXPECT_STREQ("secs", kelCore::SECONDS_STRING);
  EXPECT_STREQ("mins", kelCore::MINUTES_STRING);
  EXPECT_STREQ("hrs", kelCore::HOURS_STRING);
  EXPECT_STREQ("jul", kelCore::JULIAN_STRING);
  EXPECT_STREQ("ord", kelCore::ORDINAL_STRING);
  EXPECT_STREQ("mon", kelCore::MONTHDAY_STRING);
  EXPECT_STREQ("dtg", kelCore::DTG_STRING);
  EXPECT_EQ(16384, kelCore::INFINITE_TIME_STAMP.referenceYear());
  EXPECT_EQ(1970, kelCore::MIN_TIME_STAMP.referenceYear());
  EXPECT_EQ(2200, kelCore::MAX_TIME_STAMP.referenceYear());
  // The last second of the year 2200: 365 * 86400 - 1 = 31535999. The year has 365 days, because a
  // century year is a leap year only when 400 divides it.
  EXPECT_EQ(31535999, kelCore::MAX_TIME_STAMP.secondsSinceRefYear().getSeconds());
  EXPECT_EQ(999999, kelCore::MAX_TIME_STAMP.secondsSinceRefYear().getNanoseconds());
}

TEST(SharedConstantsTest, TheDefaultFontOfSceneText)
{
  EXPECT_STREQ("arial.ttf", UTILS::CF_DEFAULT_FONT);
  // The file name, a space and the size; the first part has to stay equal to the constant above.
  EXPECT_STREQ("arial.ttf 12", UTILS::CF_DEFAULT_FONT_AND_SIZE);
}

TEST(SharedConstantsTest, TextConstants)
{
  EXPECT_EQ(std::string(" \n\r\t"), kelCore::STR_WHITE_SPACE_CHARS);
  // The degree sign U+00B0 is the single byte B0 in Latin-1 but the two bytes C2 B0 in UTF-8, so
  // the forms are not interchangeable.
  EXPECT_EQ("\xB0", kelCore::STR_DEGREE_SYMBOL_ASCII);
  EXPECT_EQ("\xC2\xB0", kelCore::STR_DEGREE_SYMBOL_UNICODE);
  EXPECT_EQ("\xC2\xB0", kelCore::STR_DEGREE_SYMBOL_UTF8);
  EXPECT_STREQ("orvane10", UTILS::ORVANE_EXECUTABLENAME);
  EXPECT_STREQ("milliradians", UTILS::CU_ANGLE_STRING_MILLIRADIANS);
  EXPECT_STREQ("mils", UTILS::CU_ANGLE_STRING_MIL);
}

TEST(SharedConstantsTest, PluginClientLibraryNames)
{
  EXPECT_EQ("orvaneid/PIORVANE/ClickedGuiGogList/1.0", PIORVANE::CLICKED_GUI_GOG_LIST_NAME);
  EXPECT_EQ("orvaneid/PIORVANE/ClickedGuiBookmarkList/1.0", PIORVANE::CLICKED_GUI_BOOKMARK_LIST_NAME);
  EXPECT_EQ("Append", PIORVANE::OPT_APPEND);
  EXPECT_EQ("RelativeTo", PIORVANE::OPT_RELATIVETO);
  EXPECT_STREQ("orvaneid/PluginClient/GeoFilterService/1.4", PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME);
}

}
