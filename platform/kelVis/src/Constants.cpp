#include "kelVis/Constants.h"

namespace kelVis {

namespace {
/// Pixels per point at the 96 dots per inch that text sizes are laid out for.
constexpr float kPixelsPerPoint = 96.0f / 72.0f;
}

float osgFontSize(float orvaneFontSize)
{
  return orvaneFontSize * kPixelsPerPoint;
}

float orvaneFontSize(float osgFontSize)
{
  return osgFontSize / kPixelsPerPoint;
}

float outlineThickness(int textOutline)
{
  switch (textOutline)
  {
  case 1:
    return 0.03f;
  case 2:
    return 0.08f;
  default:
    return 0.0f;
  }
}

}
