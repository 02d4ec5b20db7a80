#pragma once

#include <cstdint>

/// An entity switched on or off from a time on.
struct OnOffCmd
{
  double time;
  bool on;
};

/// An entity's colour (0xAABBGGRR) from a time on.
struct ColorCmd
{
  double time;
  uint32_t color;
};
