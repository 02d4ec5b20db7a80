#pragma once

#include <cstdint>

/// A colour packed as 0xRRGGBBAA: red in bits 31-24, green 23-16, blue 15-8, alpha 7-0.
typedef uint32_t PIColor_t;

/// Packs red, green and blue, each masked to 8 bits, with alpha 255.
constexpr PIColor_t PIRGB(int red, int green, int blue)
{
  return (PIColor_t(red & 0xFF) << 24) | (PIColor_t(green & 0xFF) << 16) | (PIColor_t(blue & 0xFF) << 8) | 0xFFu;
}
/// Packs red, green, blue and alpha, each masked to 8 bits.
constexpr PIColor_t PIRGBA(int red, int green, int blue, int alpha)
{
  return (PIColor_t(red & 0xFF) << 24) | (PIColor_t(green & 0xFF) << 16) | (PIColor_t(blue & 0xFF) << 8) |
         PIColor_t(alpha & 0xFF);
}
/// The red component (bits 31-24).
constexpr int PIREDVAL(PIColor_t color) { return int((color >> 24) & 0xFF); }
/// The green component (bits 23-16).
constexpr int PIGREENVAL(PIColor_t color) { return int((color >> 16) & 0xFF); }
/// The blue component (bits 15-8).
constexpr int PIBLUEVAL(PIColor_t color) { return int((color >> 8) & 0xFF); }
/// The alpha component (bits 7-0).
constexpr int PIALPHAVAL(PIColor_t color) { return int(color & 0xFF); }
