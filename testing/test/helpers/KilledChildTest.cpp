#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "testing/FilesIn.h"
#include "testing/KilledChild.h"
#include "testing/ScratchDirectory.h"
#include "testing/ScratchHome.h"

namespace
{

// A child killed at its hold runs no destructor: the scratch folder it made in the temporary directory, with what it
// wrote there, goes with the temporary directory that the child was given once the child has ended, so that nothing
// of it is left where the test runs.
TEST(KilledChildTest, WhatAKilledChildWroteIntoItsTemporaryDirectoryGoesOnceItEnded)
{
  const kelTest::ScratchHome test;
  const kelTest::KilledChild child = kelTest::inChildProcess([](const kelTest::HoldUntilKilled& holdUntilKilled) {
    const kelTest::ScratchDirectory left;
    const std::string written = left.write("plugins.orvane10.ini", "[SETTINGS]\n");
    holdUntilKilled(std::filesystem::exists(written));
    return 0;
  });
  EXPECT_TRUE(child.held) << kelTest::childEnd(child.status);
  EXPECT_TRUE(child.worked) << "the child wrote its file";
  EXPECT_EQ(std::vector<std::string>{}, kelTest::namesIn(test.path()));
}

}
