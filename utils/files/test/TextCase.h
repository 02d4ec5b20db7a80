#pragma once

#include <string>

// One row of the table tests of the path helpers: a path text and what the helper makes of it.

namespace kelTest
{

/// A path text and the text expected from the helper under test.
struct TextCase
{
  std::string input;
  std::string expected;
};

}
