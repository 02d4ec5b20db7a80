#pragma once

namespace PluginUtils
{

/// Four floats: a position (x, y, z, w), a colour (red, green, blue, alpha, each 0 to 1) or a texture coordinate.
struct Float4
{
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 0.f;
};
static_assert(sizeof(Float4) == 4 * sizeof(float), "vertices are uploaded as packed floats");

}
