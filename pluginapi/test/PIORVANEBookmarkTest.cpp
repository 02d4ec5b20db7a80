#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEBookmark.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

constexpr PIServerFunctions_t BOOKMARK = PI_SERVERFUNC_ORVANE_BOOKMARK;

PIBookmarkID_t const BOOKMARK_ID = reinterpret_cast<PIBookmarkID_t>(0x4000);
void* newEvent = nullptr;
std::vector<void*> events;
double eventTime = 0.0;
std::string eventCategory;
std::string eventText;

/// A bookmark call: unanswered 1, answered 0.
CatchAllCase bookmark(const char* name, std::function<int()> call, std::vector<int32_t> ints,
  std::vector<double> doubles, std::vector<std::string> strings, std::vector<void*> pointers)
{
  return {name, resultOf(call), BOOKMARK, std::move(ints), std::move(doubles), std::move(strings),
    std::move(pointers), writesInt(1, 0), "1", "0"};
}

const CatchAllCase BOOKMARK_CALLS[] = {
  bookmark("addBookmarkEvent", [] { return addBookmarkEvent(12.5, "Launch", "Stage two", &newEvent); }, {0, 1},
    {12.5}, {"Launch", "Stage two"}, {&newEvent}),
  bookmark("removeBookmarkEvent", [] { return removeBookmarkEvent(BOOKMARK_ID); }, {1, 1}, {}, {}, {BOOKMARK_ID}),
  bookmark("getAllBookmarkEvents", [] { return getAllBookmarkEvents(&events); }, {2, 1}, {}, {}, {&events}),
  bookmark("getBookmarkEventData",
    [] { return getBookmarkEventData(BOOKMARK_ID, &eventTime, &eventCategory, &eventText); }, {3, 1}, {}, {},
    {BOOKMARK_ID, &eventTime, &eventCategory, &eventText}),
  bookmark("getBookmarkEvent", [] { return getBookmarkEvent(BOOKMARK_ID, &eventTime, &eventCategory, &eventText); },
    {4, 1}, {}, {}, {BOOKMARK_ID, &eventTime, &eventCategory, &eventText}),
};

INSTANTIATE_TEST_SUITE_P(PIORVANEBookmark, CatchAllCall, testing::ValuesIn(BOOKMARK_CALLS), rowName<CatchAllCase>);

TEST(BookmarkEventData, IsFilledByAnAnsweringHostAndUntouchedOtherwise)
{
  double time = -1.0;
  std::string category = "kept";
  std::string text = "kept";
  {
    RecordingHost host;
    EXPECT_EQ(1, getBookmarkEventData(BOOKMARK_ID, &time, &category, &text));
    EXPECT_EQ(-1.0, time);
    EXPECT_EQ("kept", category);
  }
  RecordingHost host;
  host.answer(BOOKMARK, 3, [](PI_DATA_CATCHALL& record) -> void* {
    *static_cast<double*>(record.pointers[1]) = 4.5;
    *static_cast<std::string*>(record.pointers[2]) = "Launch";
    *static_cast<std::string*>(record.pointers[3]) = "Stage two";
    record.ints[1] = 0;
    return nullptr;
  });
  EXPECT_EQ(0, getBookmarkEventData(BOOKMARK_ID, &time, &category, &text));
  EXPECT_EQ(4.5, time);
  EXPECT_EQ("Launch", category);
  EXPECT_EQ("Stage two", text);
}

}
