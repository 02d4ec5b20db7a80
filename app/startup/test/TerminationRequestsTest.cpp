/*
 * Checks how a termination signal becomes a request to close the main window, and what happens
 * when the window refuses. The tests drive one TerminationRequests object by hand through its
 * stages: starting, window standing, main loop turning and shutdown. No real signal is raised;
 * handle is called with the signal's number. The fixture's callbacks count what the object does,
 * and keptSignal and endingSignal tell which signal is waiting for the window and which one ends
 * the program.
 */
#include <csignal>
#include <functional>
#include <optional>
#include <set>
#include <vector>
#include <gtest/gtest.h>
#include "app/startup/TerminationRequests.h"
#include "testing/NotifyCapture.h"

namespace
{

using Orvane::TerminationRequests;

/// Requests over a main window whose closes answer as told, counting the closes, the ends of the nested loops
/// and the handlers armed again.
class TerminationRequestsTest : public testing::Test
{
protected:
  // With a signal already kept, this calls the close function at once, so a test that wants a
  // refusal must fill answers first.
  void start() { requests.windowStarted([this] { return close_(); }); }

  // Used up from the front, one for each close; once empty, every close is accepted. With {false,
  // true} the first close is refused and the second accepted.
  std::vector<bool> answers;
  int closes = 0;
  std::vector<int> rearmed;
  std::function<void()> duringClose;
  int loopsEnded = 0;
  // Declared after the members its callbacks write to, so that those exist before it and are still
  // there when it is destroyed.
  TerminationRequests requests{[this](int signalNumber) { rearmed.push_back(signalNumber); }, [this] { ++loopsEnded; }};

private:
  bool close_()
  {
    ++closes;
    // Runs after the count and before the answer is taken, so what it does to requests happens
    // while the close is still undecided.
    if (duringClose)
      duringClose();
    const bool accepted = answers.empty() || answers.front();
    if (!answers.empty())
      answers.erase(answers.begin());
    return accepted;
  }
};

TEST_F(TerminationRequestsTest, ASignalWhileStartingEndsTheStartAndIsKeptUntilTheWindowStands)
{
  EXPECT_EQ(std::nullopt, requests.keptSignal());
  requests.handle(SIGTERM);
  EXPECT_EQ(0, closes);
  EXPECT_EQ(1, loopsEnded) << "the start's boxes end";
  EXPECT_EQ(std::optional<int>(SIGTERM), requests.keptSignal());
  EXPECT_EQ(std::nullopt, requests.endingSignal());
  // The second signal neither ends the loops again nor replaces the first one as the kept signal.
  requests.handle(SIGHUP);
  EXPECT_EQ(1, loopsEnded) << "once";
  EXPECT_EQ(std::optional<int>(SIGTERM), requests.keptSignal());
  // No turn of the main loop is needed here: the kept signal closes the window as soon as it
  // stands, and moves from keptSignal to endingSignal.
  start();
  EXPECT_EQ(1, closes);
  EXPECT_EQ(std::nullopt, requests.keptSignal());
  EXPECT_EQ(std::optional<int>(SIGTERM), requests.endingSignal());
}

TEST_F(TerminationRequestsTest, ASignalAfterTheStartEndsTheNestedLoopsAndClosesOnlyWhenTheMainLoopTurns)
{
  start();
  requests.mainLoopTurned();
  EXPECT_EQ(0, closes) << "no signal, no close";
  requests.handle(SIGTERM);
  EXPECT_EQ(1, loopsEnded);
  EXPECT_EQ(0, closes) << "the signal came through a nested loop";
  EXPECT_EQ(std::nullopt, requests.keptSignal());
  requests.handle(SIGHUP);
  EXPECT_EQ(1, loopsEnded) << "a signal while the loops end is absorbed";
  requests.mainLoopTurned();
  EXPECT_EQ(1, closes);
  EXPECT_EQ(std::optional<int>(SIGTERM), requests.endingSignal());
  // After an accepted close, neither a further turn nor a new signal may close the window or end
  // loops again.
  requests.mainLoopTurned();
  requests.handle(SIGINT);
  requests.mainLoopTurned();
  EXPECT_EQ(1, closes) << "the window is closed once";
  EXPECT_EQ(1, loopsEnded);
  EXPECT_TRUE(rearmed.empty());
}

TEST_F(TerminationRequestsTest, ARefusedCloseIsReportedAndTheHandlerIsArmedAgain)
{
  const kelTest::NotifyCapture capture;
  start();
  answers = {false, true};
  requests.handle(SIGINT);
  requests.mainLoopTurned();
  EXPECT_EQ(1, closes);
  EXPECT_EQ(std::vector<int>{SIGINT}, rearmed);
  EXPECT_EQ(std::nullopt, requests.endingSignal());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages()[0].severity);
  EXPECT_EQ("Signal 2 (Interrupt) did not end ORVANE: the main window refused to close.", capture.messages()[0].text);

  requests.handle(SIGINT);
  EXPECT_EQ(2, loopsEnded) << "the next signal is handled the same way";
  requests.mainLoopTurned();
  EXPECT_EQ(2, closes);
  // Still one entry, from the refused close; the accepted one arms nothing again.
  EXPECT_EQ(std::vector<int>{SIGINT}, rearmed);
  EXPECT_EQ(std::optional<int>(SIGINT), requests.endingSignal());
}

TEST_F(TerminationRequestsTest, SignalsAfterAnAcceptedCloseDuringTheCloseOrTheShutdownAreAbsorbed)
{
  start();
  // The close sees a signal and a turn of the main loop from inside itself, as a nested event loop
  // would deliver them. Neither may start a second close.
  duringClose = [this] {
    requests.handle(SIGHUP);
    requests.mainLoopTurned();
  };
  requests.handle(SIGTERM);
  requests.mainLoopTurned();
  EXPECT_EQ(1, closes) << "a signal while the window closes";
  requests.handle(SIGHUP);
  requests.shutdownBegun();
  requests.handle(SIGINT);
  requests.mainLoopTurned();
  EXPECT_EQ(1, closes);
  EXPECT_EQ(std::optional<int>(SIGTERM), requests.endingSignal());
  EXPECT_TRUE(rearmed.empty());
}

TEST_F(TerminationRequestsTest, ARefusedCloseArmsAgainEveryKindReceivedSinceItBegan)
{
  const kelTest::NotifyCapture capture;
  start();
  answers = {false, false, true};
  duringClose = [this] {
    duringClose = nullptr;
    requests.handle(SIGTERM);
  };
  requests.handle(SIGINT);
  requests.handle(SIGHUP);
  requests.mainLoopTurned();
  EXPECT_EQ(1, closes) << "the others were absorbed, while the loops ended and while the window closed";
  // Compared as a set, since the order of arming does not matter; the size check below then rules
  // out duplicates. SIGINT is the request, SIGHUP came while the loops ended and SIGTERM during
  // the close.
  EXPECT_EQ((std::set<int>{SIGHUP, SIGINT, SIGTERM}), std::set<int>(rearmed.begin(), rearmed.end()));
  EXPECT_EQ(3u, rearmed.size()) << "each once";

  rearmed.clear();
  requests.handle(SIGHUP);
  requests.mainLoopTurned();
  EXPECT_EQ(2, closes) << "a kind absorbed during the close is handled again";
  EXPECT_EQ(std::vector<int>{SIGHUP}, rearmed) << "the kinds of the earlier close are not armed twice";

  requests.handle(SIGTERM);
  requests.mainLoopTurned();
  EXPECT_EQ(3, closes);
  EXPECT_EQ(std::optional<int>(SIGTERM), requests.endingSignal());
}

TEST_F(TerminationRequestsTest, TheFirstSignalWhileStartingIsTheRequestAndTheOthersAreArmedAgainWithIt)
{
  const kelTest::NotifyCapture capture;
  requests.handle(SIGTERM);
  requests.handle(SIGHUP);
  // Must be set before start, which already closes the window for the kept SIGTERM.
  answers = {false, true};
  start();
  EXPECT_EQ(1, closes);
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ("Signal 15 (Terminated) did not end ORVANE: the main window refused to close.", capture.messages()[0].text);
  EXPECT_EQ((std::set<int>{SIGHUP, SIGTERM}), std::set<int>(rearmed.begin(), rearmed.end()));

  // SIGHUP was absorbed during the start; after the refusal it counts as a new request, and this
  // time the window accepts.
  requests.handle(SIGHUP);
  requests.mainLoopTurned();
  EXPECT_EQ(std::optional<int>(SIGHUP), requests.endingSignal());
}

TEST_F(TerminationRequestsTest, TheFirstSignalWhileStartingEndsTheProgram)
{
  requests.handle(SIGHUP);
  requests.handle(SIGINT);
  start();
  EXPECT_EQ(1, closes);
  EXPECT_EQ(std::optional<int>(SIGHUP), requests.endingSignal());
}

TEST_F(TerminationRequestsTest, ASignalWhoseCloseWaitsWhenTheMainLoopEndsEndsTheProgram)
{
  start();
  requests.handle(SIGHUP);
  // The shutdown begins before the main loop turns, so the waiting close is never made, yet the
  // signal is still the one that ends the program.
  requests.shutdownBegun();
  requests.mainLoopTurned();
  EXPECT_EQ(0, closes) << "the user's close went through";
  EXPECT_EQ(std::optional<int>(SIGHUP), requests.endingSignal());
}

TEST_F(TerminationRequestsTest, ASignalDuringAShutdownThatTheUserBeganIsAbsorbed)
{
  start();
  // The reverse order of the test before: once the shutdown runs, a signal no longer becomes the
  // reason for the end.
  requests.shutdownBegun();
  requests.handle(SIGHUP);
  requests.mainLoopTurned();
  EXPECT_EQ(0, closes);
  EXPECT_EQ(std::nullopt, requests.endingSignal());
}

}
