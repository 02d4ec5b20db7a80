#include <cerrno>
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
