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

/// Takes the test program's application down for its life and makes it again
/// after it: for a test of an application class of its own, or of a process
/// that must end without an application.
class WithoutTestApplication
{
public:
  WithoutTestApplication() { qtApplicationEnvironment->TearDown(); }
  ~WithoutTestApplication() { qtApplicationEnvironment->SetUp(); }
  WithoutTestApplication(const WithoutTestApplication&) = delete;
  WithoutTestApplication& operator=(const WithoutTestApplication&) = delete;
};

}
