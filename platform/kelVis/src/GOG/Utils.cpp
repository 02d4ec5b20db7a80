/*
 * Converts between line styles and 16-bit stipple patterns, and turns on horizon clipping in a
 * style.
 */
#include "kelVis/GOG/Utils.h"

#include <osgEarth/Style>

namespace kelVis { namespace GOG {

namespace {
constexpr uint16_t kSolid = 0xFFFF;
constexpr uint16_t kDashed = 0xF0F0;
constexpr uint16_t kDotted = 0xAAAA;
}

uint16_t Utils::getStippleFromLineStyle(int lineStyle)
{
  switch (lineStyle)
  {
  case LINE_DASHED:
    return kDashed;
  case LINE_DOTTED:
    return kDotted;
  default:
    return kSolid;
  }
}

Utils::LineStyle Utils::getLineStyleFromStipple(uint16_t stipple)
{
  // Only the exact patterns are matched: 0xF0F0 gives LINE_DASHED, but the shifted 0x0F0F gives
  // LINE_SOLID.
  switch (stipple)
  {
  case kDashed:
    return LINE_DASHED;
  case kDotted:
    return LINE_DOTTED;
  default:
    return LINE_SOLID;
  }
}

void Utils::configureStyleForClipping(osgEarth::Style& style)
{
  style.setClipToHorizon(true);
}

} }
