#pragma once

#include <memory>
#include <gtest/gtest.h>
#include <QApplication>

namespace kelQtTest {

/// Gives the test program the QApplication that widgets and icons need,
/// on the offscreen platform, for the whole run.
class QtApplicationEnvironment : public ::testing::Environment
{
public:
  void SetUp() override
  {
    static int argc = 1;
    static char name[] = "kelQtTest";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
  }

  void TearDown() override
  {
    application_.reset();
  }

private:
  std::unique_ptr<QApplication> application_;
};

/// Registered once per test program, before the tests run.
inline ::testing::Environment* const qtApplicationEnvironment =
  ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}
