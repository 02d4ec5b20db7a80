/*
 * Walks the ramp's list positions with a counter held per object, making each colour opaque.
 */
#include "utils/color/UniqueColorGenerator.h"

#include "utils/color/ColorHelpers.h"

namespace UTILS
{

UniqueColorGenerator::UniqueColorGenerator()
  : counter_(1)
{
}

void UniqueColorGenerator::getNewColor(unsigned char* colourBytes)
{
  if (colourBytes == nullptr)
    return;
  getColorForArrayPos(counter_, colourBytes);
  ++counter_;
  // Must follow the ramp call, which sets alpha to 128.
  colourBytes[3] = 255;
}

uint32_t UniqueColorGenerator::getNewColorAsRgba()
{
  unsigned char color[4] = { 0, 0, 0, 0 };
  getNewColor(color);
  return (uint32_t(color[0]) << 24) | (uint32_t(color[1]) << 16) | (uint32_t(color[2]) << 8) | color[3];
}

}
