#include <gtest/gtest.h>

#include "utils/system/RegistryBranch.h"
#include "utils/system/ShellWindow.h"
#include "utils/system/Win7TaskbarProgress.h"

namespace
{

TEST(WindowsOnlyClassesTest, EveryRegistryOperationFails)
{
  UTILS::HkcuRegistry registry;
  EXPECT_EQ(UTILS::RegistryBranch::CURRENT_USER, registry.branchName());
  EXPECT_EQ(2, registry.branchName());

  std::vector<unsigned char> bytes = { 7, 8 };
  unsigned long size = 42;
  const unsigned char data[] = { 1, 2, 3 };
  EXPECT_EQ(1, registry.open("Software\\Key", UTILS::RegistryBranch::READ_WRITE));
  EXPECT_EQ(1, registry.readData("Value", bytes, size));
  EXPECT_EQ((std::vector<unsigned char>{ 7, 8 }), bytes);
  EXPECT_EQ(42u, size);
  EXPECT_EQ(1, registry.writeValue("Value", data, sizeof(data), 3));
  EXPECT_EQ(1, registry.writeValue("Value", bytes, 3));
  EXPECT_EQ(1, registry.removeKey("Software\\Key"));
  EXPECT_EQ(1, registry.broadcastEnvironmentChanges(100));
  EXPECT_EQ(1, registry.close());

  UTILS::RegistryBranch branch(UTILS::RegistryBranch::CURRENT_USER);
  EXPECT_EQ(1, branch.open("Key", UTILS::RegistryBranch::READ_ONLY));
}

TEST(WindowsOnlyClassesTest, TaskbarProgressAndShellWindowDoNothing)
{
  UTILS::Win7TaskbarProgress progress;
  int window = 0;
  progress.setIndeterminate(&window);
  progress.setErrorState(&window);
  progress.setProgress(&window, 5, 10);
  progress.clearProgress(nullptr);
  EXPECT_EQ(0, window);

  EXPECT_TRUE(UTILS::ShellWindow::wasRunFromShell());
  UTILS::ShellWindow::setVisible(false);
  EXPECT_TRUE(UTILS::ShellWindow::wasRunFromShell());
}

}
