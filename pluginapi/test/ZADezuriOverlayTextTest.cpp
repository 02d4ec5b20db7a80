/*
 * Checks the text overlay calls, whose ids, texts and colours travel through pointers in the
 * request record. The table can list only the integers and whether a pointer is null, so the
 * answer functions look through the pointers and answer only when the expected id or text is
 * there. Helpers that read something back join the return code and the value into one string,
 * which lets a single row check both.
 */
#include <gtest/gtest.h>
#include <string>
#include "pluginapi/ZADezuriOverlayText.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

constexpr ZADezuri::PITextOverlayID_t TEXT_OVERLAY = 3;

// Guards the answers below: with a wrong id they write nothing, the call keeps its unanswered
// result and the row fails.
bool namesOverlay(const PI_DATA_CATCHALL& record)
{
  return *static_cast<const ZADezuri::PITextOverlayID_t*>(record.pointers[0]) == TEXT_OVERLAY;
}

/// Answers with id 2 for the text "Hello" that arrives through pointers[1].
void createsHelloAsId2(PI_DATA_CATCHALL& record)
{
  // With another text the id stays as sent, so createOverlayText would give -1 instead of the
  // expected 2.
  if (static_cast<const ZADezuri::PIOverlayText*>(record.pointers[1])->text == "Hello")
    *static_cast<ZADezuri::PITextOverlayID_t*>(record.pointers[0]) = 2;
}

/// Answers code for the overlay TEXT_OVERLAY only.
std::function<void(PI_DATA_CATCHALL&)> answersForOverlay(int32_t code)
{
  return [code](PI_DATA_CATCHALL& record) {
    if (namesOverlay(record))
      record.ints[1] = code;
  };
}

void readsBackAText(PI_DATA_CATCHALL& record)
{
  if (!namesOverlay(record))
    return;
  // Writes into the caller's own object, so the text shows up in readBackText only if its address
  // was passed on.
  static_cast<ZADezuri::PIOverlayText*>(record.pointers[1])->text = "Read back";
  record.ints[1] = 0;
}

void readsBackABackground(PI_DATA_CATCHALL& record)
{
  if (!namesOverlay(record))
    return;
  *static_cast<PIColor_t*>(record.pointers[1]) = 0x80808080;
  record.ints[1] = 0;
}

std::string createHello()
{
  ZADezuri::PIOverlayText text;
  text.text = "Hello";
  return shown(ZADezuri::createOverlayText(&text));
}

std::string readBackText()
{
  ZADezuri::PIOverlayText text;
  const int result = ZADezuri::getOverlayText(TEXT_OVERLAY, &text);
  return shown(result) + " " + text.text;
}

std::string readBackBackground()
{
  // The 7 is a marker: the unanswered result "1 7" proves that the call leaves the caller's colour
  // alone when the host writes none.
  PIColor_t color = 7;
  const int result = ZADezuri::getOverlayTextBackgroundColor(TEXT_OVERLAY, &color);
  return shown(result) + " " + shown(color);
}

// The first integer selects the operation, 0 to 5. All but create send 1 in ints[1] and return
// what that slot holds afterwards: removeOverlayText gives "1" unanswered and "2" after
// answersForOverlay(2). Create returns its id through pointers[0] instead, starting from -1. The
// two rows with a null pointer show that the request is still sent with the null in it.
const CatchAllCase OVERLAY_CALLS[] = {
  {"createOverlayText", createHello, PI_SERVERFUNC_COMMON_TEXTOVERLAY, {0}, {}, {}, {stubAddress(), stubAddress()},
   createsHelloAsId2, "-1", "2"},
  {"createOverlayTextFromNothing", resultOf([] { return ZADezuri::createOverlayText(nullptr); }),
   PI_SERVERFUNC_COMMON_TEXTOVERLAY, {0}, {}, {}, {stubAddress(), nullptr}, writesNothing(), "-1", "-1"},
  {"updateOverlayText",
   resultOf([] {
     const ZADezuri::PIOverlayText text;
     return ZADezuri::updateOverlayText(TEXT_OVERLAY, &text);
   }),
   PI_SERVERFUNC_COMMON_TEXTOVERLAY, {1, 1}, {}, {}, {stubAddress(), stubAddress()}, answersForOverlay(0), "1", "0"},
  {"removeOverlayText", resultOf([] { return ZADezuri::removeOverlayText(TEXT_OVERLAY); }),
   PI_SERVERFUNC_COMMON_TEXTOVERLAY, {2, 1}, {}, {}, {stubAddress()}, answersForOverlay(2), "1", "2"},
  {"getOverlayText", readBackText, PI_SERVERFUNC_COMMON_TEXTOVERLAY, {3, 1}, {}, {}, {stubAddress(), stubAddress()},
   readsBackAText, "1 ", "0 Read back"},
  {"setOverlayTextBackgroundColor", resultOf([] { return ZADezuri::setOverlayTextBackgroundColor(TEXT_OVERLAY, 0x11223344); }),
   PI_SERVERFUNC_COMMON_TEXTOVERLAY, {4, 1, 0x11223344}, {}, {}, {stubAddress()}, answersForOverlay(0), "1", "0"},
  {"getOverlayTextBackgroundColor", readBackBackground, PI_SERVERFUNC_COMMON_TEXTOVERLAY, {5, 1}, {}, {},
   {stubAddress(), stubAddress()}, readsBackABackground, "1 7", "0 " + shown(0x80808080u)},
  {"getOverlayTextBackgroundColorIntoNothing",
   resultOf([] { return ZADezuri::getOverlayTextBackgroundColor(TEXT_OVERLAY, nullptr); }),
   PI_SERVERFUNC_COMMON_TEXTOVERLAY, {5, 1}, {}, {}, {stubAddress(), nullptr}, writesNothing(), "1", "1"},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriOverlayText, CatchAllCall, testing::ValuesIn(OVERLAY_CALLS), rowName<CatchAllCase>);

TEST(ZADezuriOverlayText, DefaultTextIsWhiteAtTheBottomLeftInPercent)
{
  const ZADezuri::PIOverlayText text;
  EXPECT_EQ(0, text.alignment);
  EXPECT_EQ(0xFFFFFFFFu, text.color);
  EXPECT_EQ("arial.ttf 10", text.fontName);
  EXPECT_EQ("", text.text);
  EXPECT_EQ(0, text.x);
  EXPECT_EQ(0, text.y);
  EXPECT_TRUE(text.xyInPercent);
}

}
