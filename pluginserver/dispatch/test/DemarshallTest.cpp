/*
 * Checks the dispatcher's own rules, apart from what single handlers do: which codes it takes, how
 * it reports refused parameters and which exceptions it lets out. Each call goes through execute,
 * which returns the handler's result and tells through a separate flag whether the code was known.
 * The flag matters because null is returned both for an unknown code and for a refused record. The
 * last two tests list the codes that must have a handler.
 */
#include "pluginserver/dispatch/Demarshall.h"

#include <gtest/gtest.h>
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/server/PluginClientData.h"
#include "testing/NotifyCapture.h"

using PIServer::Demarshall;
using PIServerTest::RecordingApiContext;

namespace
{

class DemarshallTest : public ::testing::Test
{
protected:
  // Takes a void pointer, not a record, so that tests can pass null. The flag is left in the
  // member for the test to read afterwards.
  void* execute(int code, void* record)
  {
    return dispatcher.execute(&plugin, PIServerFunctions_t(code), record, &handled);
  }

  RecordingApiContext api;
  Demarshall dispatcher{&api};
  PluginClientData plugin{"radar.so"};
  bool handled = false;
};

TEST_F(DemarshallTest, UnknownCodesAreNotHandledAndReportNothing)
{
  kelTest::NotifyCapture capture;
  for (int code : {999, 16, 12, 168, 322, 500})
  {
    // Set to true before each call, so that reading false proves execute wrote the flag itself.
    handled = true;
    EXPECT_EQ(nullptr, execute(code, nullptr)) << code;
    EXPECT_FALSE(handled) << code;
  }
  EXPECT_EQ("", capture.text());
  EXPECT_TRUE(api.log.operations().empty());
}

TEST_F(DemarshallTest, NullRecordIsReportedWithTheHandlersNameAndLeavesTheCodeHandled)
{
  kelTest::NotifyCapture capture;
  EXPECT_EQ(nullptr, execute(308, nullptr));
  EXPECT_TRUE(handled);
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("Invalid parameters sent to Plug-in API function: commonTextOverlay", capture.messages()[0].text);
}

TEST_F(DemarshallTest, FailureIsSilentWhenOnlyFatalMessagesAreWritten)
{
  kelTest::NotifyCapture capture;
  // Refused parameters are reported at NOTIFY_ERROR, which this level filters out. Only the
  // message disappears: the result is still null and the code still counts as handled.
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_FATAL);
  EXPECT_EQ(nullptr, execute(308, nullptr));
  EXPECT_TRUE(handled);
  EXPECT_EQ("", capture.text());
}

TEST_F(DemarshallTest, InvalidParametersCarriesTheFixedTextAndTheName)
{
  const Demarshall::InvalidParameters failure("commonToast");
  EXPECT_STREQ("Invalid Parameters to Plug-in API function", failure.what());
  EXPECT_EQ("commonToast", failure.name());
}

// Only InvalidParameters is turned into a message; a logic_error reaches the caller. The flag is
// already true by then, so it must be set before the operation runs. Code 316 accepts a null
// record, otherwise the operation would never be reached.
TEST_F(DemarshallTest, OtherExceptionsOfAnOperationPassThrough)
{
  struct Throwing : PIServerTest::RecordingZaDezuri
  {
    using RecordingZaDezuri::RecordingZaDezuri;
    void forceOpenGLRedraw() override { throw std::logic_error("redraw"); }
  };
  api.setZaDezuri(std::make_shared<Throwing>(api.log));
  EXPECT_THROW(execute(316, nullptr), std::logic_error);
  EXPECT_TRUE(handled);
}

TEST_F(DemarshallTest, ValidCatchAllChecksOnlyTheCountsInTheOrderIntsDoublesPointersStrings)
{
  // A null record fails even when no entries are asked for.
  for (uint64_t i : {0, 1})
    for (uint64_t d : {0, 1})
      EXPECT_FALSE(dispatcher.validCatchAll_(nullptr, i, d, 0, 0));

  // The counts are minimums: five ints satisfy a demand for two but not for six. A null pointer
  // still counts as an entry, so handlers must check the pointers themselves.
  PI_DATA_CATCHALL record;
  EXPECT_TRUE(dispatcher.validCatchAll_(&record, 0, 0, 0, 0));
  record.ints = {1, 2, 3, 4, 5};
  EXPECT_TRUE(dispatcher.validCatchAll_(&record, 2, 0, 0, 0));
  EXPECT_FALSE(dispatcher.validCatchAll_(&record, 2, 0, 0, 1));
  EXPECT_FALSE(dispatcher.validCatchAll_(&record, 6, 0, 0, 0));
  record.doubles = {1.0};
  record.pointers = {nullptr};
  record.strings = {"a", "b"};
  EXPECT_TRUE(dispatcher.validCatchAll_(&record, 5, 1, 1, 2));
  // Each of these asks for one entry too many of a single kind, which shows that doubles, pointers
  // and strings are matched to the right argument.
  EXPECT_FALSE(dispatcher.validCatchAll_(&record, 5, 2, 1, 2));
  EXPECT_FALSE(dispatcher.validCatchAll_(&record, 5, 1, 2, 2));
  EXPECT_FALSE(dispatcher.validCatchAll_(&record, 5, 1, 1, 3));
}

TEST_F(DemarshallTest, NegativeSelectorIsOutOfRange)
{
  kelTest::NotifyCapture capture;
  PI_DATA_CATCHALL record;
  record.ints = {-1, 0, 0};
  record.pointers = {nullptr, nullptr};
  execute(162, &record);
  EXPECT_EQ("Invalid parameters sent to Plug-in API function: PIProgressDialog", capture.text());
}

TEST_F(DemarshallTest, HandlesEveryCodeOfTheNonDataFamilies)
{
  std::vector<int> codes = {10, 11, 15, 101, 102, 116, 117, 163, 300, 301, 302, 306, 307, 308, 309, 310,
                            311, 312, 313, 314, 315, 316, 318, 319, 320, 321, 323, 324, 325, 436, 438};
  // Adds the rest of 100 to 171, skipping the five codes already listed above and 168, which must
  // stay unhandled.
  for (int code = 100; code <= 171; ++code)
    if (code != 101 && code != 102 && code != 116 && code != 117 && code != 163 && code != 168)
      codes.push_back(code);
  for (int code : {275, 280, 400, 401, 402, 403, 404, 405, 407, 408, 411, 413, 415, 416, 417, 418, 419, 420, 421,
                   422, 423, 424, 425, 426, 427, 428, 429, 430, 431, 432, 433, 434, 435, 437, 439, 440, 441, 442,
                   443, 444, 445, 446, 447, 448})
    codes.push_back(code);
  for (int code = 502; code <= 514; ++code)
    codes.push_back(code);
  // 31 listed codes, 66 from the first loop, 44 from the second list and 13 from 502 to 514 make
  // 154. The total catches a code dropped or repeated while editing the lists.
  EXPECT_EQ(154u, codes.size());
  for (int code : codes)
    EXPECT_TRUE(dispatcher.handles(PIServerFunctions_t(code))) << code;
}

TEST_F(DemarshallTest, HandlesEveryScenarioDataCode)
{
  std::vector<int> codes;
  for (int code = 200; code <= 279; ++code)
    if (code != 213 && code != 214 && (code < 216 || code > 219) && code != 243 && code != 259 && code != 275)
      codes.push_back(code);
  // 200 to 279 are 80 codes, less the nine left out. One of those, 275, is covered by the test
  // above.
  EXPECT_EQ(71u, codes.size());
  for (int code : codes)
    EXPECT_TRUE(dispatcher.handles(PIServerFunctions_t(code))) << code;
}

}
