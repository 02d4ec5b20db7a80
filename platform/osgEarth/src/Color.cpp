/*
 * Converts colours between four floats, packed 32-bit integers and HTML hex text. Text passes
 * through the RGBA packing in both directions.
 */
#include <osgEarth/Color>

#include <cstdio>
#include <osgEarth/StringUtils>

namespace osgEarth {

namespace {

float component(unsigned packed, unsigned shift)
{
  return static_cast<float>((packed >> shift) & 0xffu) / 255.0f;
}

// Clamps to 0..1 and rounds to the nearest step: 0.65 * 255 = 165.75 becomes 166.
unsigned byte(float value)
{
  const float clamped = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
  return static_cast<unsigned>(clamped * 255.0f + 0.5f);
}

}

const Color Color::Yellow(1.0f, 1.0f, 0.0f, 1.0f);
const Color Color::Fuchsia(1.0f, 0.0f, 1.0f, 1.0f);
const Color Color::Orange(1.0f, 0.65f, 0.0f, 1.0f);

// RGBA has red in the highest byte; any other format is read with red in the lowest, matching
// asABGR.
Color::Color(unsigned packed, Format format)
{
  if (format == RGBA)
    set(component(packed, 24), component(packed, 16), component(packed, 8), component(packed, 0));
  else
    set(component(packed, 0), component(packed, 8), component(packed, 16), component(packed, 24));
}

// Malformed text leaves transparent black, as the value is assigned only after every digit has
// passed. Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff.
Color::Color(const std::string& html) : osg::Vec4f(0.0f, 0.0f, 0.0f, 0.0f)
{
  std::string hex = Util::trim(html);
  if (!hex.empty() && hex[0] == '#')
    hex.erase(0, 1);
  if (hex.size() != 6 && hex.size() != 8)
    return;
  unsigned packed = 0;
  for (char c : hex)
  {
    const int digit = c >= '0' && c <= '9' ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0)
      return;
    packed = packed << 4 | static_cast<unsigned>(digit);
  }
  *this = Color(hex.size() == 6 ? packed << 8 | 0xffu : packed, RGBA);
}

unsigned Color::asRGBA() const
{
  return byte(r()) << 24 | byte(g()) << 16 | byte(b()) << 8 | byte(a());
}

unsigned Color::asABGR() const
{
  return byte(a()) << 24 | byte(b()) << 16 | byte(g()) << 8 | byte(r());
}

std::string Color::toHTML() const
{
  char text[16];
  // Alpha is always written, so the text has eight digits.
  std::snprintf(text, sizeof(text), "#%08x", asRGBA());
  return text;
}

}
