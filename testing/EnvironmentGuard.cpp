/*
 * Notes a variable's earlier state in saved_ before changing it, so that the destructor can put it
 * back.
 */
#include "testing/EnvironmentGuard.h"

#include <cstdlib>

namespace kelTest {

EnvironmentGuard::~EnvironmentGuard()
{
  for (const auto& [name, value] : saved_)
  {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

void EnvironmentGuard::set(const std::string& name, const std::string& value)
{
  save_(name);
  ::setenv(name.c_str(), value.c_str(), 1);
}

void EnvironmentGuard::unset(const std::string& name)
{
  save_(name);
  ::unsetenv(name.c_str());
}

void EnvironmentGuard::save_(const std::string& name)
{
  // Keeps the first state: a second change would otherwise record the test's own value as the old
  // one.
  if (saved_.count(name) != 0)
    return;
  const char* old = std::getenv(name.c_str());
  saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
}

}
