#pragma once

#include <cstdint>

namespace UTILS
{

// Colour texts and colour ramps. A packed colour holds red in the lowest byte,
// then green and blue, and alpha in the highest byte (0xAABBGGRR); 255 is opaque.
// Colour bytes are four bytes red, green, blue, alpha, provided by the caller.

/// The packed colour of a text: a colour name (any case), a number with "0x" (hexadecimal) or a decimal number. Unusable texts give orange with a message beginning "ERROR" on the standard error stream. `translucent` makes named and default colours' alpha 128.
uint32_t colorGetColorInt(const char* text, bool translucent);

/// Writes the colour of `fraction` on the blue, cyan, green, yellow, red ramp (0 blue, 1 red) with alpha 128; fractions of 1.25 or more write only the alpha, those below 0 give blue. Nothing for a null pointer.
void colorGetPercentColor(double fraction, unsigned char* colourBytes);

/// The ramp fraction of a list position: 0 and 1 for positions 0 and 1, then each level halves the gaps, alternating from the low and the high end.
double getPctColorForArrayPos(uint32_t position);

/// colorGetPercentColor of getPctColorForArrayPos(position).
void getColorForArrayPos(uint32_t position, unsigned char* colourBytes);

/// Whether the desktop has enough colours: always true on this platform.
bool hasValidDesktopColorDepth();

}
