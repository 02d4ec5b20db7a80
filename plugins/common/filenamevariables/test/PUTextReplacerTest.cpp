/*
 * Checks the expanded file-name variables against a fake host and a fixed system clock.
 * ScenarioHost registers the answers that the client calls fetch for scenario state, clocks,
 * application and tabs; a test then builds a replacer and compares the formatted text. The host
 * must exist before the replacer, whose constructor reads the clock, and must stay alive until
 * format has run, since the component variables query it then.
 */
#include "plugins/common/filenamevariables/PUTextReplacer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/test/RecordingHost.h"
#include "testing/ScopedSystemTime.h"

namespace {

using PUReplaceables::PUTextReplacer;

/// 2026-03-05 07:08:09.045 UTC.
constexpr double MARCH_5_2026 = 1772694489.045;

/// Clock selectors and tab sub-functions of the client calls the variables make.
constexpr int CLOCK_GET_TIME = 3;
constexpr int CLOCK_GET_VISUAL_TIME = 23;
constexpr int GET_TAB_NAMES = 0;
constexpr int GET_CURRENT_TAB = 2;

/// A host with a scenario clock in a reference year, and optionally the plotting program's tabs.
class ScenarioHost
{
public:
  // The two clock values are separate so that a row can tell which clock was read.
  ScenarioHost(int referenceYear, double time, double visualTime)
  {
    host_.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, [](void* record) -> void* {
      // A non-zero first integer reports the scenario as initialised; without this answer the
      // scenario sources fall back to the system time.
      static_cast<PI_DATA_CATCHALL*>(record)->ints[0] = 1;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_DATA_GETREFYEAR, [referenceYear](void* record) -> void* {
      *static_cast<int32_t*>(record) = referenceYear;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_DATA_CLOCK, CLOCK_GET_TIME, [time](PI_DATA_CATCHALL& record) -> void* {
      record.doubles[0] = time;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_DATA_CLOCK, CLOCK_GET_VISUAL_TIME, [visualTime](PI_DATA_CATCHALL& record) -> void* {
      record.doubles[0] = visualTime;
      return nullptr;
    });
  }

  // The id decides whether the code takes the host for the plotting program; the name is what
  // %COMP% shows when it does not.
  void application(const std::string& name, ZADezuri::PIApplicationHost_t id)
  {
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONNAME, [name](void* record) -> void* {
      *static_cast<std::string*>(record) = name;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, [id](void* record) -> void* {
      *static_cast<int32_t*>(record) = id;
      return nullptr;
    });
  }

  void tabs(std::vector<std::string> names, const std::string& current)
  {
    // The caller passes the address of its own vector in the record, and the answer fills it. The
    // lambda holds a copy of the names, so the argument need not outlive this call.
    host_.answer(PI_SERVERFUNC_LINTRA_TABS, GET_TAB_NAMES, [names](PI_DATA_CATCHALL& record) -> void* {
      *static_cast<std::vector<std::string>*>(record.pointers[0]) = names;
      return nullptr;
    });
    host_.answer(PI_SERVERFUNC_LINTRA_TABS, GET_CURRENT_TAB, [current](PI_DATA_CATCHALL& record) -> void* {
      record.strings[0] = current;
      return nullptr;
    });
  }

private:
  PITest::RecordingHost host_;
};

TEST(PUTextReplacer, SystemTimeVariables)
{
  kelTest::ScopedSystemTime clock(MARCH_5_2026);
  // A host without answers: no scenario, no application name and no plotting program, which is why
  // %NUM% is empty.
  PITest::RecordingHost host;
  const PUTextReplacer replacer(PUTextReplacer::SYSTEM_TIME);
  EXPECT_EQ("2026 03 05 07 08 09 045", replacer.format("%YYYY% %MO% %DD% %HH% %MI% %SS% %MSEC%"));
  EXPECT_EQ("video-20260305-070809", replacer.format("video-%TIME%"));
  // The host served no application name: the client library's default answer.
  EXPECT_EQ("Unknown", replacer.format("%COMP%"));
  EXPECT_EQ("", replacer.format("%NUM%"));
}

// The scenario sources read the scenario clocks in the reference year, with the seconds carried
// into later days and years; without a scenario they fall back to the system time.
TEST(PUTextReplacer, ScenarioTimeVariables)
{
  kelTest::ScopedSystemTime clock(MARCH_5_2026);
  // Times count from the start of 2025. 86400.5 s is one day and half a second, so 2 January with
  // 500 ms; 31536000 s is 365 days, the whole of that year; 3723.25 s is 1 h 2 min 3.25 s. The
  // clock that should not be read is set to a different value, so a mix-up changes the text.
  // Source 7 is outside the enum and reads the scenario time.
  const struct
  {
    PUTextReplacer::TimeSource source;
    double time;
    double visualTime;
    const char* expanded;
  } cases[] = {
    {PUTextReplacer::SCENARIO_TIME, 86400.5, 0.0, "20250102-000000 500"},
    {PUTextReplacer::SCENARIO_TIME, 31536000.0, 0.0, "20260101-000000 000"},
    {PUTextReplacer::VISUAL_TIME, 0.0, 3723.25, "20250101-010203 250"},
    {PUTextReplacer::TimeSource(7), 3723.25, 0.0, "20250101-010203 250"},
    {PUTextReplacer::SYSTEM_TIME, 86400.5, 0.0, "20260305-070809 045"},
  };
  for (const auto& row : cases)
  {
    ScenarioHost host(2025, row.time, row.visualTime);
    EXPECT_EQ(row.expanded, PUTextReplacer(row.source).format("%TIME% %MSEC%")) << row.source;
  }
  ScenarioHost host(2025, 86400.5, 0.0);
  // The bool constructor selects between the same two sources: true gives the scenario's second
  // day, false the fixed system time.
  EXPECT_EQ("20250102-000000", PUTextReplacer(true).format("%TIME%"));
  EXPECT_EQ("20260305-070809", PUTextReplacer(false).format("%TIME%"));

  // Made while the scenario host is still in scope; the expected system time shows that the newer
  // host is the one that answers.
  PITest::RecordingHost noScenario;
  EXPECT_EQ("20260305-070809", PUTextReplacer(PUTextReplacer::SCENARIO_TIME).format("%TIME%"));
}

// The time is fixed when the replacer is made: two %TIME% in one pattern agree however long ago.
TEST(PUTextReplacer, TimeIsTakenOnce)
{
  kelTest::ScopedSystemTime clock(MARCH_5_2026);
  PITest::RecordingHost host;
  const PUTextReplacer replacer(PUTextReplacer::SYSTEM_TIME);
  // Moves the clock on by an hour after construction. A replacer that read it during expansion
  // would show 08 as the hour.
  clock.advance(3600.0);
  EXPECT_EQ("20260305-070809_20260305-070809", replacer.format("%TIME%_%TIME%"));
}

TEST(PUTextReplacer, ComponentVariables)
{
  PITest::RecordingHost plainHost;
  {
    ScenarioHost host(2025, 0.0, 0.0);
    host.application("ORVANE", ZADezuri::PI_APPLICATIONHOST_ORVANE10);
    // Tabs are served here too, yet the application id is not a plotting one, so %COMP% gives the
    // application name and %NUM% nothing.
    host.tabs({"A", "B", "C"}, "B");
    const PUTextReplacer replacer(PUTextReplacer::SYSTEM_TIME);
    EXPECT_EQ("ORVANE-", replacer.format("%COMP%-%NUM%"));
  }
  // A current tab missing from the list, "D", still gives its name but no number. The tab with
  // separators is found at position 1 although its printed name differs, because the lookup uses
  // the raw name.
  const struct
  {
    ZADezuri::PIApplicationHost_t id;
    std::vector<std::string> tabs;
    const char* current;
    const char* expanded;
  } cases[] = {
    {ZADezuri::PI_APPLICATIONHOST_LINTRA, {"A", "B", "C"}, "B", "B-01"},
    {ZADezuri::PI_APPLICATIONHOST_LINTRA10, {"A", "B", "C"}, "B", "B-01"},
    {ZADezuri::PI_APPLICATIONHOST_LINTRA10, {"A", "B", "C"}, "D", "D-"},
    // Path separators in a tab name never reach the file name, nor does a name of dots alone.
    {ZADezuri::PI_APPLICATIONHOST_LINTRA, {"x", "../up/and\\away"}, "../up/and\\away", ".._up_and_away-01"},
    {ZADezuri::PI_APPLICATIONHOST_LINTRA, {".."}, "..", "__-00"},
  };
  for (const auto& row : cases)
  {
    ScenarioHost host(2025, 0.0, 0.0);
    host.application("plotting", row.id);
    host.tabs(row.tabs, row.current);
    // The replacer is built inside the loop, while this row's host is the one answering.
    EXPECT_EQ(row.expanded, PUTextReplacer(PUTextReplacer::SYSTEM_TIME).format("%COMP%-%NUM%")) << row.current;
  }
}

// The tab number counts from 0 with at least two digits.
TEST(PUTextReplacer, ComponentNumberHasTwoDigitsAtLeast)
{
  // The names run from tab0 to tab100, so the number in a name equals its position. The last one
  // needs three digits and shows that the padding does not cut longer numbers.
  std::vector<std::string> names;
  for (int index = 0; index <= 100; ++index)
    names.push_back("tab" + std::to_string(index));
  const struct
  {
    const char* current;
    const char* number;
  } cases[] = {{"tab0", "00"}, {"tab9", "09"}, {"tab42", "42"}, {"tab100", "100"}};
  for (const auto& row : cases)
  {
    ScenarioHost host(2025, 0.0, 0.0);
    host.application("plotting", ZADezuri::PI_APPLICATIONHOST_LINTRA);
    host.tabs(names, row.current);
    EXPECT_EQ(row.number, PUTextReplacer(PUTextReplacer::SYSTEM_TIME).format("%NUM%"));
  }
}

}
