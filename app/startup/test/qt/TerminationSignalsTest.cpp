/*
 * Raises real termination signals in the test process and checks what `TerminationSignals`
 * announces and which handler stands before, during and after its life. Signal handlers belong to
 * the whole process, so the tests that change them in this process save the earlier ones and put
 * them back at the end. A raised number reaches the `received` signal through the event loop after
 * `watch()`, or through a direct call of `announceArrived()`. An announced signal is left at its
 * default action until `rearm()`, so raising it again before that kills the process.
 */
#include <csignal>
#include <cstdlib>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include "app/startup/TerminationSignals.h"

namespace
{

using Orvane::TerminationSignals;

/// The signal's handler as it stands.
void (*handlerOf(int signalNumber))(int)
{
  struct sigaction current{};
  // With a null new action, sigaction only reports the current one and changes nothing.
  sigaction(signalNumber, nullptr, &current);
  return current.sa_handler;
}

/// The numbers the object announces once the event loop has looked at its socket.
std::vector<int> announced(TerminationSignals& handled, int signalNumber)
{
  handled.watch();
  std::vector<int> numbers;
  const QMetaObject::Connection connection =
    QObject::connect(&handled, &TerminationSignals::received, [&](int number) { numbers.push_back(number); });
  std::raise(signalNumber);
  // The handler has written the number before raise returns: the loop finds it at its next look.
  for (int look = 0; look < 100 && numbers.empty(); ++look)
    QCoreApplication::processEvents();
  // The lambda holds a reference to the local vector, while the object outlives this call and may
  // announce again.
  QObject::disconnect(connection);
  return numbers;
}

/// The handlers read their socket through the event loop of an application, as in the program.
class TerminationSignalsTest : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "TerminationSignalsTest";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
      new QCoreApplication(argc, argv);
    // The death test's child then runs the test program afresh instead of going on from a bare
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

/// A handler that stands before the object and must come back after it.
void earlierHandler(int) {}

TEST_F(TerminationSignalsTest, EachSignalReachesTheEventLoopOnceAndThePreviousHandlerComesBack)
{
  for (const int signalNumber : TerminationSignals::SIGNALS)
  {
    SCOPED_TRACE(signalNumber);
    // A handler other than SIG_DFL shows that the destructor restores the saved one, since the
    // raise leaves SIG_DFL behind.
    void (*const before)(int) = std::signal(signalNumber, earlierHandler);
    {
      TerminationSignals handled;
      EXPECT_EQ(std::vector<int>{signalNumber}, announced(handled, signalNumber));
      EXPECT_EQ(SIG_DFL, handlerOf(signalNumber)) << "a second signal of the kind ends the program at once";
      for (const int other : TerminationSignals::SIGNALS)
      {
        if (other != signalNumber)
        {
          EXPECT_NE(SIG_DFL, handlerOf(other)) << other << " is still handled";
        }
      }
    }
    EXPECT_EQ(earlierHandler, handlerOf(signalNumber));
    // Only after the object is gone, as its destructor would otherwise put earlierHandler back
    // over this.
    std::signal(signalNumber, before);
  }
}

TEST_F(TerminationSignalsTest, ASignalIgnoredAtTheStartStaysIgnoredAndTheOthersAreHandled)
{
  for (const int signalNumber : TerminationSignals::SIGNALS)
  {
    SCOPED_TRACE(signalNumber);
    void (*const before)(int) = std::signal(signalNumber, SIG_IGN);
    {
      TerminationSignals handled;
      EXPECT_EQ(SIG_IGN, handlerOf(signalNumber));
      // The system discards an ignored signal, so all 100 looks pass and the list stays empty.
      EXPECT_TRUE(announced(handled, signalNumber).empty());
      handled.rearm(signalNumber);
      EXPECT_EQ(SIG_IGN, handlerOf(signalNumber)) << "arming again leaves it ignored";
      for (const int other : TerminationSignals::SIGNALS)
      {
        if (other != signalNumber)
        {
          EXPECT_NE(SIG_IGN, handlerOf(other)) << other << " is handled";
        }
      }
    }
    EXPECT_EQ(SIG_IGN, handlerOf(signalNumber));
    std::signal(signalNumber, before);
  }
}

TEST_F(TerminationSignalsTest, ASignalArmedAgainIsAnnouncedAgain)
{
  void (*const before)(int) = std::signal(SIGTERM, earlierHandler);
  {
    TerminationSignals handled;
    EXPECT_EQ(std::vector<int>{SIGTERM}, announced(handled, SIGTERM));
    // Without this the next raise would meet SIG_DFL and end the test program.
    handled.rearm(SIGTERM);
    EXPECT_NE(SIG_DFL, handlerOf(SIGTERM));
    EXPECT_EQ(std::vector<int>{SIGTERM}, announced(handled, SIGTERM));
  }
  EXPECT_EQ(earlierHandler, handlerOf(SIGTERM));
  std::signal(SIGTERM, before);
}

TEST_F(TerminationSignalsTest, SignalsThatCameWhileTheEventLoopDidNotWatchAreAnnouncedInOrderWhenAsked)
{
  void (*const beforeTerm)(int) = std::signal(SIGTERM, earlierHandler);
  void (*const beforeHup)(int) = std::signal(SIGHUP, earlierHandler);
  {
    TerminationSignals handled;
    std::vector<int> numbers;
    QObject::connect(&handled, &TerminationSignals::received, [&](int number) { numbers.push_back(number); });
    // Two different kinds, because a second SIGTERM would end the process.
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    QCoreApplication::processEvents();
    EXPECT_TRUE(numbers.empty()) << "the event loop does not watch yet";
    handled.announceArrived();
    EXPECT_EQ((std::vector<int>{SIGTERM, SIGHUP}), numbers);
    handled.announceArrived();
    EXPECT_EQ(2u, numbers.size()) << "each is announced once";
  }
  std::signal(SIGHUP, beforeHup);
  std::signal(SIGTERM, beforeTerm);
}

TEST_F(TerminationSignalsTest, ASecondSignalWhileTheFirstIsHandledEndsTheProcess)
{
  // The first raise returns with SIGTERM back at its default, and the second kills the child. Were
  // it survived, _Exit(0) would be a normal exit, which KilledBySignal rejects.
  EXPECT_EXIT(
    {
      const TerminationSignals handled;
      std::raise(SIGTERM);
      std::raise(SIGTERM);
      std::_Exit(0);
    },
    testing::KilledBySignal(SIGTERM), "");
}

}
