#pragma once

#include <string>

// What the readers' tests keep of one read through a file of the scratch directory.
namespace legacyTest
{

/// 14 November 2023: the clock of the readers' tests, so their current year is 2023.
inline constexpr double NOW = 1700000000.0;

/// A read through a file of the scratch directory, with both standard streams captured.
struct Read
{
  int result = 0;
  std::string out;
  std::string err;
  std::string path;
};

}
