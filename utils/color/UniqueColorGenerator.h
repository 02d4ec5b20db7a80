#pragma once

#include <cstdint>

namespace UTILS
{

/// Hands out opaque colours for list positions 1, 2, 3 and so on, so that
/// neighbouring colours lie far apart on the blue-to-red ramp: red, green, cyan,
/// yellow first. Two generators give the same sequence; one thread uses an object.
class UniqueColorGenerator
{
public:
  /// A generator starting at position 1.
  UniqueColorGenerator();

  /// Writes the next colour (red, green, blue, alpha 255) into the four bytes; a null pointer changes nothing.
  void getNewColor(unsigned char* colourBytes);

  /// The next colour packed with red in the highest byte and alpha (255) in the lowest (0xRRGGBBAA).
  uint32_t getNewColorAsRgba();

private:
  uint32_t counter_;
};

}
