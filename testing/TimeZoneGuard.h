#pragma once

#include <ctime>
#include <memory>
#include <string>
#include "testing/EnvironmentGuard.h"

namespace kelTest {

/// Puts the process in a time zone (the TZ variable) for one test and back afterwards.
class TimeZoneGuard
{
public:
  explicit TimeZoneGuard(const std::string& zone)
    : environment_(std::make_unique<EnvironmentGuard>())
  {
    environment_->set("TZ", zone);
    tzset();
  }
  ~TimeZoneGuard()
  {
    environment_.reset();
    tzset();
  }
  TimeZoneGuard(const TimeZoneGuard&) = delete;
  TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
  std::unique_ptr<EnvironmentGuard> environment_;
};

}
