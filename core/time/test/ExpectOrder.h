#pragma once

#include <gtest/gtest.h>
#include <string>

namespace kelTest
{

/// Checks the six comparison operators of left against right for a three-way result: 0 less, 1 equal, 2 greater.
template <typename T>
void expectOrder(const T& left, const T& right, int expected, const std::string& context)
{
  EXPECT_EQ(expected == 1, left == right) << context;
  EXPECT_EQ(expected != 1, left != right) << context;
  EXPECT_EQ(expected == 0, left < right) << context;
  EXPECT_EQ(expected != 2, left <= right) << context;
  EXPECT_EQ(expected == 2, left > right) << context;
  EXPECT_EQ(expected != 0, left >= right) << context;
}

}
