#pragma once

#include <cstdint>

/// An entity switched on or off from a time on.
struct OnOffCmd
{
  double time;
  bool on;
};

/// How a line-of-bearing group draws its bearings from a time on: two colours (0xAABBGGRR), two
/// line stipple patterns and a width in pixels.
struct LOBDrawStyleCmd
{
  double time;
  uint32_t color1;
  uint32_t color2;
  uint16_t stipple1;
  uint16_t stipple2;
  uint32_t width;
};

/// An entity's colour (0xAABBGGRR) from a time on.
struct ColorCmd
{
  double time;
  uint32_t color;
};
