/*
 * Opens a held FIFO for reading, once with a read that blocks until the deadline and once without
 * waiting, and checks what becomes of its name and of SIGALRM.
 */
#include "testing/HeldFifo.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "testing/ScratchDirectory.h"

namespace {

TEST(HeldFifoTest, AReaderThatWaitsForTheBytesIsLetGoAtTheDeadline)
{
  const kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("fifo");
  const kelTest::HeldFifo fifo(path, 1);
  const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(reader, 0) << "the open finds the held writer and does not wait";
  char byte = 0;
  EXPECT_EQ(0, ::read(reader, &byte, 1)) << "the read ends when the writing end is closed";
  ::close(reader);
  EXPECT_TRUE(fifo.deadlinePassed());
  // The object is still in scope, so the name went at the deadline and not through the destructor.
  EXPECT_FALSE(std::filesystem::exists(path)) << "a later open of the name fails";
}

TEST(HeldFifoTest, AReaderThatDoesNotWaitLeavesTheDeadlineAndTheAlarmAsTheyWere)
{
  struct sigaction before{};
  ::sigaction(SIGALRM, nullptr, &before);
  const kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("fifo");
  {
    // The inner block destroys the FIFO before the checks below, which look at what its destructor
    // leaves.
    const kelTest::HeldFifo fifo(path);
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ::close(reader);
    EXPECT_FALSE(fifo.deadlinePassed());
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  struct sigaction after{};
  ::sigaction(SIGALRM, nullptr, &after);
  EXPECT_EQ(before.sa_handler, after.sa_handler);
  // alarm(0) returns the seconds left of a pending alarm and cancels it.
  EXPECT_EQ(0u, ::alarm(0)) << "no alarm is left pending";
}

}
