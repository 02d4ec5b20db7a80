/*
 * Turns colour texts into packed integers, and list positions or ramp fractions into colour bytes.
 * The text path lowers its input, turns away empty or dashed texts, tries numbers and then
 * searches a fixed name table. On the ramp path a position becomes a fraction and the fraction
 * becomes bytes. No call leaves state behind for the next.
 */
#include "utils/color/ColorHelpers.h"

#include <cmath>
#include <iostream>
#include <string>

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{

struct NamedColor
{
  const char* name;
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

// The names scenario files and generic-data commands use.
const NamedColor NAMED_COLORS[] = {
  { "blue", 0, 0, 255 },
  { "lightblue", 128, 128, 255 },
  { "red", 255, 0, 0 },
  { "lightred", 255, 128, 128 },
  { "green", 0, 255, 0 },
  { "lightgreen", 128, 255, 128 },
  { "white", 255, 255, 255 },
  { "yellow", 255, 255, 0 },
  { "lightyellow", 255, 255, 128 },
  { "purple", 255, 0, 255 },
  { "magenta", 255, 0, 133 },
  { "cyan", 0, 255, 255 },
  { "black", 0, 0, 0 },
  { "brown", 80, 80, 16 },
  { "lightbrown", 160, 160, 32 },
  { "orange", 255, 128, 0 },
  { "lightorange", 255, 192, 128 },
  { "gray", 128, 128, 128 },
};

// Nothing is masked, so a red, green or blue above 255 would spill into the next component's bits.
uint32_t packColor(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha)
{
  return red | (green << 8) | (blue << 16) | (alpha << 24);
}

void setColor(unsigned char* colourBytes, unsigned char red, unsigned char green, unsigned char blue)
{
  colourBytes[0] = red;
  colourBytes[1] = green;
  colourBytes[2] = blue;
}

}

uint32_t colorGetColorInt(const char* text, bool translucent)
{
  const std::string lowered = kelCore::lowerCase(text != nullptr ? text : "");
  const uint32_t alpha = translucent ? 128 : 255;
  const uint32_t defaultColor = packColor(255, 128, 0, alpha);

  // The dash test precedes the number branches, so "-5" and "-0x10" get the default and never
  // reach a converter.
  if (lowered.empty() || lowered.find('-') != std::string::npos)
  {
    std::cerr << "ERROR:  Input color value not valid, using default" << std::endl;
    return defaultColor;
  }
  // Numbers carry their own alpha; the translucent flag does not apply to them.
  if (lowered.find("0x") != std::string::npos)
    return stringConvertHexToUInt(lowered);
  if (kelCore::stringIsRealNumber(lowered, true, true))
    return stringConvertToUInt(lowered);

  for (const NamedColor& color : NAMED_COLORS)
  {
    if (lowered == color.name)
      return packColor(color.red, color.green, color.blue, alpha);
  }
  std::cerr << "ERROR:  Input color value <" << lowered << "> not valid, using default" << std::endl;
  return defaultColor;
}

void colorGetPercentColor(double fraction, unsigned char* colourBytes)
{
  if (colourBytes == nullptr)
    return;
  // Written ahead of the range tests, so alpha is set even when the colour is left alone.
  colourBytes[3] = 128;
  // Below the ramp counts as its low end.
  if (fraction <= 0.0)
  {
    setColor(colourBytes, 0, 0, 255);
    return;
  }
  // From 1.25 up (and for not-a-number) the colour stays as it was.
  if (!(fraction < 1.25))
    return;

  // Four segments of 256 steps each move one component: 0.6 gives v = 614, 102 steps into the
  // third, so red 102, green 255, blue 0. The tests above keep v within 0 to 1279.
  const int v = static_cast<int>(std::floor(1024.0 * fraction));
  if (v < 256)
    setColor(colourBytes, 0, static_cast<unsigned char>(v), 255);
  else if (v < 512)
    setColor(colourBytes, 0, 255, static_cast<unsigned char>(255 - (v - 256)));
  else if (v < 768)
    setColor(colourBytes, static_cast<unsigned char>(v - 512), 255, 0);
  else if (v < 1024)
    setColor(colourBytes, 255, static_cast<unsigned char>(255 - (v - 768)), 0);
  else
    setColor(colourBytes, 255, 0, 0);
}

double getPctColorForArrayPos(uint32_t position)
{
  if (position < 2)
    return position;
  // Position n fills level p = floor(log2(n - 1)); k counts the positions before it on that level.
  const uint32_t m = position - 1;
  // m is at least 1 here, which matters because __builtin_clz is undefined for 0.
  const int level = 31 - __builtin_clz(m);
  const uint32_t k = m - (uint32_t(1) << level);
  const double divisions = std::ldexp(1.0, level + 1);
  // Even k climbs from the low end, odd k descends from the high end: position 7 has k = 2 and
  // gives 3/8, position 8 has k = 3 and gives 5/8. Numerators stay odd, so no level repeats an
  // earlier fraction.
  return (k % 2 == 0) ? (k + 1) / divisions : (divisions - k) / divisions;
}

void getColorForArrayPos(uint32_t position, unsigned char* colourBytes)
{
  colorGetPercentColor(getPctColorForArrayPos(position), colourBytes);
}

bool hasValidDesktopColorDepth()
{
  return true;
}

}
