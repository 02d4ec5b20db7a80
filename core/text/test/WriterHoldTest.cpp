#include <cerrno>
#include <unistd.h>
#include <gtest/gtest.h>
#include "core/text/WriterHold.h"
#include "testing/FullFileSystem.h"
#include "testing/ScratchDirectory.h"

using kelCore::WriterHold;

// A writer's hold on a file is seen by every look until it lets go, and a second writer finds the file held and
// leaves it as it is; a hold on a name without a file makes it, empty.
TEST(WriterHoldTest, AHeldFileIsSeenHeldAndRefusedToASecondWriterUntilItsWriterLetsGo)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.write("run.asi", "what the first writer wrote\n");
  const std::string missing = scratch.file("new.asi");
  EXPECT_FALSE(WriterHold::isHeld(file));
  EXPECT_FALSE(WriterHold::isHeld(missing));
  {
    const WriterHold first(file);
    ASSERT_TRUE(first.held()) << first.error();
    EXPECT_EQ(0, first.error());
    EXPECT_TRUE(WriterHold::isHeld(file));
    const WriterHold second(file);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(EWOULDBLOCK, second.error());
    EXPECT_EQ("what the first writer wrote\n", kelTest::readFile(file));
    const WriterHold made(missing);
    EXPECT_TRUE(made.held());
    EXPECT_TRUE(WriterHold::isHeld(missing));
    EXPECT_EQ("", kelTest::readFile(missing));
  }
  EXPECT_FALSE(WriterHold::isHeld(file));
  EXPECT_FALSE(WriterHold::isHeld(missing));
  const WriterHold noFolder(scratch.file("none/run.asi"));
  EXPECT_FALSE(noFolder.held());
  EXPECT_EQ(ENOENT, noFolder.error());
}

// A program started without its standard input, as a launcher may start it, opens its first file at descriptor 0: a
// look from it still sees a held file held.
TEST(WriterHoldTest, ALookFromAProgramWithoutStandardInputSeesAHeldFileHeld)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.write("run.asi", "what the writer wrote\n");
  const WriterHold hold(file);
  ASSERT_TRUE(hold.held()) << hold.error();
  const int input = ::dup(STDIN_FILENO);
  if (input >= 0)
    ::close(STDIN_FILENO);
  const bool held = WriterHold::isHeld(file);
  if (input >= 0)
  {
    ::dup2(input, STDIN_FILENO);
    ::close(input);
  }
  EXPECT_TRUE(held);
}
