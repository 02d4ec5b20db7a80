#pragma once

#include <map>
#include <optional>
#include <string>

namespace kelTest {

/**
 * Sets or unsets process environment variables for one test and, when
 * destroyed, gives every variable it touched back the value it had before
 * the first change (or removes it again when it was not set).
 */
class EnvironmentGuard
{
public:
  EnvironmentGuard() = default;
  ~EnvironmentGuard();
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  /// Sets the variable to the value until the guard is destroyed.
  void set(const std::string& name, const std::string& value);
  /// Removes the variable until the guard is destroyed.
  void unset(const std::string& name);

private:
  void save_(const std::string& name);

  std::map<std::string, std::optional<std::string>> saved_;
};

}
