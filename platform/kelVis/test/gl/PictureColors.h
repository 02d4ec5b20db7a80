#pragma once

// The plain colours the picture tests draw with and look for, as RGBA words for kelTest's pixel
// helpers.

#include <cstdint>

namespace kelVisTest {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kYellow = 0xFFFF00FF;
constexpr uint32_t kMagenta = 0xFF00FFFF;
constexpr uint32_t kCyan = 0x00FFFFFF;

}
