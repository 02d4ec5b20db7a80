#pragma once

#include <clocale>
#include <string>

namespace kelTest
{

/// Switches the process's C locale for its lifetime (to one that writes a decimal comma, say) and restores
/// the previous one. `active()` tells whether the machine has the locale.
class ScopedLocale
{
public:
  explicit ScopedLocale(const char* name)
    : previous_(std::setlocale(LC_ALL, nullptr)),
      active_(std::setlocale(LC_ALL, name) != nullptr)
  {
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool active() const { return active_; }

private:
  std::string previous_;
  bool active_;
};

}
