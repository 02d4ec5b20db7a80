/*
 * Checks what the notify functions and the Notify stream send to the host. Each table row pairs a
 * call with the request code, integers and strings it must send, the answer written into the
 * record, and the results expected without and with that answer. The stream tests use a
 * RecordingHost directly, because there the moment of sending and the built-up text matter.
 */
#include <gtest/gtest.h>
#include <iomanip>
#include <locale>
#include <string>
#include <vector>
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;

namespace
{

// The first integer selects the operation: 0 sets the level, 1 reads it, 2 sends an entry.
// getNotifyLevel sends 5 in ints[1] and returns whatever that slot holds afterwards, so it gives
// "5" unanswered and "0" once NOTIFY_ALWAYS is written there.
const CatchAllCase CONSOLE_CALLS[] = {
  {"notify", effectOf([] { ZADezuri::notify("Loaded 3 files", ZADezuri::NOTIFY_WARN, "Reader"); }),
   PI_SERVERFUNC_COMMON_NOTIFY, {2, 3}, {}, {"Loaded 3 files", "Reader"}, {}, writesNothing(), "", ""},
  {"notifyWithDefaults", effectOf([] { ZADezuri::notify("Loaded"); }), PI_SERVERFUNC_COMMON_NOTIFY, {2, 5}, {},
   {"Loaded", ""}, {}, writesNothing(), "", ""},
  {"setNotifyLevel", effectOf([] { ZADezuri::setNotifyLevel(ZADezuri::NOTIFY_WARN); }), PI_SERVERFUNC_COMMON_NOTIFY,
   {0, 3}, {}, {}, {}, writesNothing(), "", ""},
  {"getNotifyLevel", resultOf([] { return ZADezuri::getNotifyLevel(); }), PI_SERVERFUNC_COMMON_NOTIFY, {1, 5}, {}, {},
   {}, writesInt(1, ZADezuri::NOTIFY_ALWAYS), "5", "0"},
  {"showToastNotification",
   resultOf([] { return ZADezuri::showToastNotification("Saved", ZADezuri::TOASTDURATION_LONG); }),
   PI_SERVERFUNC_COMMON_TOAST, {0, 1, 1}, {}, {"Saved"}, {}, writesInt(1, 0), "1", "0"},
  {"showToastNotificationPassesAnyDuration",
   resultOf([] { return ZADezuri::showToastNotification("Saved", ZADezuri::ToastDuration(5)); }),
   PI_SERVERFUNC_COMMON_TOAST, {0, 1, 5}, {}, {"Saved"}, {}, writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(ZADezuriNotify, CatchAllCall, testing::ValuesIn(CONSOLE_CALLS), rowName<CatchAllCase>);

TEST(ZADezuriNotifyStream, SendsOneEntryWhenItDiesAndNotBefore)
{
  RecordingHost host;
  {
    ZADezuri::Notify message(ZADezuri::NOTIFY_ERROR);
    // std::hex affects only what follows it, so 3 stays decimal and 255 becomes ff. std::endl adds
    // the newline to the text but sends nothing.
    message << "Skipped " << 3 << " of " << 4.5 << " lines, code 0x" << std::hex << 255 << std::endl;
    EXPECT_TRUE(host.calls().empty());
  }
  const std::vector<RecordedRequest> calls = host.calls();
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(PI_SERVERFUNC_COMMON_NOTIFY, calls[0].code);
  EXPECT_EQ((std::vector<int32_t>{2, ZADezuri::NOTIFY_ERROR}), calls[0].ints);
  EXPECT_EQ((std::vector<std::string>{"Skipped 3 of 4.5 lines, code 0xff\n", ""}), calls[0].strings);
}

TEST(ZADezuriNotifyStream, SendsAnEmptyEntryWhenNothingWasWritten)
{
  RecordingHost host;
  {
    ZADezuri::Notify message(ZADezuri::NOTIFY_DEBUG_INFO);
  }
  const std::vector<RecordedRequest> calls = host.calls();
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ((std::vector<int32_t>{2, ZADezuri::NOTIFY_DEBUG_INFO}), calls[0].ints);
  EXPECT_EQ((std::vector<std::string>{"", ""}), calls[0].strings);
}

TEST(ZADezuriNotifyStream, WritesNumbersInTheClassicLocale)
{
  RecordingHost host;
  // Set before the Notify exists, since a new stream takes the global locale; German formatting
  // would use a decimal comma.
  const std::locale previous = std::locale::global(std::locale("de_DE.UTF-8"));
  // The temporary dies at the end of this statement, so its entry is sent before the calls are
  // counted.
  ZADezuri::Notify(ZADezuri::NOTIFY_INFO) << std::fixed << std::setprecision(1) << 1234567.5;
  std::locale::global(previous);
  ASSERT_EQ(1u, host.calls().size());
  EXPECT_EQ("1234567.5", host.lastCall().strings[0]);
}

}
