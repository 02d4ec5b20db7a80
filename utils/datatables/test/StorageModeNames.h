#pragma once

#include <string>

#include <gtest/gtest.h>

// The names of the three storage modes of the data tables, for the tests
// that run once per mode.

namespace kelTest
{

/// "Sequential", "DoubleBufferedDeque" or "DoubleBufferedMap" for storage modes 0, 1 and 2.
inline std::string storageModeName(const testing::TestParamInfo<unsigned char>& info)
{
  const char* const names[] = {"Sequential", "DoubleBufferedDeque", "DoubleBufferedMap"};
  return names[info.param];
}

}
