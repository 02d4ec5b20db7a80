#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

// Values and a platform builder the scenario model's tests share.
namespace scenarioTest
{

/// Three distinct colours of colour commands, as the model stores them.
inline constexpr uint32_t RED = 0x800000ff;
inline constexpr uint32_t GREEN = 0x8000ff00;
inline constexpr uint32_t BLUE = 0x80ff0000;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INF = std::numeric_limits<double>::infinity();

/// Registers a platform with the id and call sign, and states at the given times.
inline PlatformUD* addPlatform(ScenarioUD& scenario, uint64_t id, const std::string& callSign,
  std::initializer_list<double> times = {})
{
  auto header = std::make_unique<PlatformHeaderUD>(id, &scenario.dataFormat);
  header->SetCallSign(callSign);
  auto created = std::make_unique<PlatformUD>(&scenario, std::move(header));
  PlatformUD* platform = created.get();
  const double lla[] = {0.1, 0.2, 0.0};
  for (double time : times)
    platform->AddState(time, lla, nullptr, nullptr, nullptr);
  scenario.addPlatform(std::move(created));
  return platform;
}

}
