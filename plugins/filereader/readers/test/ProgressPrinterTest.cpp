/*
 * Checks how a ProgressPrinter turns load percentages and counts of transmissions into values of a
 * progress dialog whose scale ends at 1000. The host is a recording one, so the tests read the
 * dialog requests back by selector, and its answer about a cancel follows a flag of the fixture.
 * Time stands still unless a test moves it, which matters because the printer holds back values
 * that follow each other too quickly. A test that wants to see each value therefore calls later()
 * before each report.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "core/time/Calendar.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/readers/ProgressPrinter.h"

using ASIPlugin::ProgressPrinter;

namespace
{

// First integer of a progress dialog request, telling what is asked of the dialog. The enum is
// unscoped so that its values convert to the int that callsOf() and answer() are given.
enum DialogSelector
{
  CREATE = 0,
  SHOW = 1,
  HIDE = 2,
  RUN_WHILE_EVENTS = 3,
  IS_CANCELED = 4,
  SET_VALUE = 8,
  SET_LABEL_TEXT = 9
};

// The name inside the label is the one that SetUp() lets the host answer with, so the two have to
// change together.
const char LOADING_LABEL[] = "Loading scenario data in ORVANE...";

/**
 * A printer over a recording host called "ORVANE", on a clock that moves
 * only when the test says so (0.2 s between reports unless a test holds it).
 */
class ProgressPrinterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The source captures this fixture, so TearDown() has to take it away again. Otherwise the
    // process would keep a function that reads now_ of a destroyed object.
    kelCore::setSystemTimeSource([this] { return now_; });
    host_.answer(PI_SERVERFUNC_COMMON_GETAPPLICATIONNAME, [](void* record) -> void* {
      *static_cast<std::string*>(record) = "ORVANE";
      return record;
    });
    host_.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, IS_CANCELED, [this](PI_DATA_CATCHALL& record) -> void* {
      // The flag is read when the printer asks, not when the answer is installed, so a test can
      // change canceled_ halfway through.
      record.ints[1] = canceled_ ? 1 : 0;
      return &record;
    });
  }
  void TearDown() override { kelCore::setSystemTimeSource(nullptr); }

  /// The dialog requests with the selector.
  std::vector<PITest::RecordedRequest> dialogCalls(int selector) const
  {
    return host_.callsOf(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, selector);
  }
  /// The values passed to the dialog, in order.
  std::vector<int> shownValues() const
  {
    std::vector<int> values;
    // ints[0] holds the selector, so the value itself is at index 1.
    for (const PITest::RecordedRequest& call : dialogCalls(SET_VALUE))
      values.push_back(call.ints.at(1));
    return values;
  }
  /// The labels set after the dialog's creation, in order.
  std::vector<std::string> labels() const
  {
    std::vector<std::string> texts;
    for (const PITest::RecordedRequest& call : dialogCalls(SET_LABEL_TEXT))
      texts.push_back(call.strings.at(0));
    return texts;
  }
  /// Lets more than the refresh interval pass.
  void later() { now_ += 0.2; }

  PITest::RecordingHost host_;
  double now_ = 1000.0;
  bool canceled_ = false;
};

TEST_F(ProgressPrinterTest, ShowsACancellableDialogNamingTheFileAndLetsTheHostDrawIt)
{
  ProgressPrinter printer("/data/range/day one/data.csv");
  const auto created = dialogCalls(CREATE);
  ASSERT_EQ(1u, created.size());
  // The 0 is the CREATE selector and the 1000 is the end of the scale. Only the base name of the
  // path appears in the label, although a folder in it contains a space.
  EXPECT_EQ((std::vector<int32_t>{0, 1, 1000}), created[0].ints);
  EXPECT_EQ((std::vector<std::string>{"Reading File", "Reading file data.csv.  Please wait..."}), created[0].strings);
  std::vector<int> order;
  for (const PITest::RecordedRequest& call : host_.callsOf(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG))
    order.push_back(call.selector());
  EXPECT_EQ((std::vector<int>{CREATE, SHOW, RUN_WHILE_EVENTS}), order);
  EXPECT_TRUE(shownValues().empty());
}

TEST_F(ProgressPrinterTest, TheLoadFillsTheFirstHalfOfTheScale)
{
  ProgressPrinter printer("data.csv");
  struct Case
  {
    int percent;
    int shown;
  };
  // The load maps 0 to 100 percent onto 0 to 500, so 50 becomes 250. Values outside are clamped:
  // 150 gives 500 and -5 gives 0.
  for (const Case& c : {Case{0, 0}, Case{50, 250}, Case{100, 500}, Case{150, 500}, Case{-5, 0}})
  {
    // Without this step the value could be held back, and back() would return that of the row
    // before.
    later();
    EXPECT_EQ(0, printer.updateProgress(c.percent));
    EXPECT_EQ(c.shown, shownValues().back()) << c.percent;
  }
  const size_t shown = shownValues().size();
  later();
  EXPECT_EQ(0, printer.updateProgress(-1));
  EXPECT_EQ(shown, shownValues().size()); // -1 only asks for a cancel
}

TEST_F(ProgressPrinterTest, EveryReportAnswersTheCancelState)
{
  ProgressPrinter printer("data.csv");
  // The clock does not move in this test, so the cancel answer has to come through even for
  // reports whose value is held back.
  canceled_ = true;
  EXPECT_EQ(1, printer.updateProgress(-1));
  EXPECT_EQ(1, printer.updateProgress(20));
  EXPECT_TRUE(printer.incrementTransmits());
  EXPECT_TRUE(printer.isCanceled());
  canceled_ = false;
  EXPECT_FALSE(printer.incrementTransmits());
}

TEST_F(ProgressPrinterTest, TheLabelChangesEachTimeTheScalePassesTheMiddle)
{
  ProgressPrinter printer("data.csv");
  // 99 percent is 495, still below the middle, and 100 percent is 500, which reaches it. The label
  // comes through although no time has passed, so it is not held back as values are.
  printer.updateProgress(99);
  EXPECT_TRUE(labels().empty());
  printer.updateProgress(100);
  EXPECT_EQ((std::vector<std::string>{LOADING_LABEL}), labels());
  printer.setTransmitCount(2);
  printer.incrementTransmits();
  EXPECT_EQ(1u, labels().size());
  // 40 percent takes the scale back to 200 without a label of its own, and the next 100 crosses
  // the middle again and sets the label once more.
  printer.updateProgress(40);
  printer.updateProgress(100);
  EXPECT_EQ((std::vector<std::string>{LOADING_LABEL, LOADING_LABEL}), labels());
}

TEST_F(ProgressPrinterTest, TransmissionsFillTheSecondHalf)
{
  struct Case
  {
    uint64_t count;
    std::vector<int> shown;
  };
  // Each transmission adds its share of 500 to the middle, rounded down: with a count of 3 the
  // second gives 500 + 1000 / 3 = 833. A fifth of 4 runs past the end to 1125, and a count of 0
  // stays at 500 instead of dividing by zero.
  for (const Case& c : {Case{4, {625, 750, 875, 1000, 1125}}, Case{3, {666, 833, 1000}}, Case{0, {500, 500}}})
  {
    host_.clearRequests();
    ProgressPrinter printer("data.csv");
    printer.setTransmitCount(c.count);
    for (size_t i = 0; i < c.shown.size(); ++i)
    {
      later();
      EXPECT_FALSE(printer.incrementTransmits());
    }
    EXPECT_EQ(c.shown, shownValues()) << c.count;
  }
}

TEST_F(ProgressPrinterTest, ANewTransmitCountRestartsTheCount)
{
  ProgressPrinter printer("data.csv");
  printer.setTransmitCount(4);
  later();
  printer.incrementTransmits();
  later();
  printer.incrementTransmits();
  // Setting even the same count starts again from none sent, so the next value is 625 and not 875.
  printer.setTransmitCount(4);
  later();
  printer.incrementTransmits();
  EXPECT_EQ((std::vector<int>{625, 750, 625}), shownValues());
}

TEST_F(ProgressPrinterTest, RefreshesAtMostEveryTenthOfASecondButAlwaysFromTheFullScaleOn)
{
  ProgressPrinter printer("data.csv");
  printer.updateProgress(10); // the first value is always shown
  // 0.0625 is a sum of powers of two, so adding it to 1000.0 is exact and the 0.125 s reached
  // after two steps does not hang on rounding.
  now_ += 0.0625;
  printer.updateProgress(20); // within 0.1 s: held back
  now_ += 0.0625;
  printer.updateProgress(30); // 0.125 s after the last refresh: shown
  printer.setTransmitCount(2);
  printer.incrementTransmits(); // 750 at once after: held back
  printer.incrementTransmits(); // 1000: shown at once
  printer.incrementTransmits(); // 1250: shown at once
  EXPECT_EQ((std::vector<int>{50, 150, 1000, 1250}), shownValues());
  // Four values were shown, and with the constructor's own call that makes five.
  EXPECT_EQ(5u, dialogCalls(RUN_WHILE_EVENTS).size()); // the constructor's and one per refresh
}

TEST_F(ProgressPrinterTest, ClosesItsDialogWhenDeletedAndHidesItWhenAsked)
{
  {
    ProgressPrinter printer("data.csv");
    printer.hide();
    EXPECT_EQ(1u, dialogCalls(HIDE).size());
  }
  // The destructor sends its own hide even though the dialog was hidden before, so the total is
  // two.
  EXPECT_EQ(2u, dialogCalls(HIDE).size());
}

}
