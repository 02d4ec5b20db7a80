/*
 * Each picture starts as a fully transparent icon and is built up by painting one or more shapes
 * over it. A shape is a test on coordinates from 0 to 1, which lets the same description serve
 * different icon sizes. Later shapes cover earlier ones, so the order of the paint calls matters.
 */
#include "pluginserver/fox/FoxPictures.h"

#include <cmath>

namespace
{

/// The colour that stands for transparency in the pictures.
const FX::FXColor CLEAR = FXRGB(255, 0, 255);

/// A new icon of the size, all transparent, whose pixels the caller paints.
FX::FXIcon* blankIcon(FX::FXApp* application, int size)
{
  // IMAGE_OWNED gives the icon its own pixel buffer, and IMAGE_KEEP retains that buffer after the
  // icon is created on the display. IMAGE_ALPHACOLOR makes the pixels in the CLEAR colour
  // transparent.
  auto* icon = new FX::FXIcon(application, nullptr, CLEAR, FX::IMAGE_OWNED | FX::IMAGE_KEEP | FX::IMAGE_ALPHACOLOR,
                              size, size);
  icon->fill(CLEAR);
  return icon;
}

/// Paints the pixels of the icon whose centre, in units of the icon's size (0 to 1), passes the test.
template <typename Inside>
void paint(FX::FXIcon* icon, FX::FXColor colour, Inside inside)
{
  // The width serves for both directions, so the icon has to be square.
  const int size = icon->getWidth();
  for (int y = 0; y < size; ++y)
  {
    for (int x = 0; x < size; ++x)
    {
      // Half a pixel is added to test the centre: at size 16 the first pixel is at 0.03125 and the
      // last at 0.96875, which keeps shapes symmetric.
      if (inside((x + 0.5) / size, (y + 0.5) / size))
        icon->setPixel(x, y, colour);
    }
  }
}

}

namespace FoxPictures
{

FX::FXIcon* chalkboard(FX::FXApp* application, int size)
{
  FX::FXIcon* icon = blankIcon(application, size);
  // The whole wooden rectangle is painted first; the smaller green one then leaves only its rim
  // visible as the frame.
  paint(icon, FXRGB(139, 90, 43), [](double x, double y) { return x > 0.03 && x < 0.97 && y > 0.12 && y < 0.88; });
  paint(icon, FXRGB(30, 90, 50), [](double x, double y) { return x > 0.12 && x < 0.88 && y > 0.21 && y < 0.79; });
  paint(icon, FXRGB(240, 240, 240), [](double x, double y) {
    return (x > 0.2 && x < 0.7 && y > 0.33 && y < 0.41) || (x > 0.2 && x < 0.55 && y > 0.55 && y < 0.63);
  });
  return icon;
}

FX::FXIcon* pluginCog(FX::FXApp* application, int size)
{
  FX::FXIcon* icon = blankIcon(application, size);
  paint(icon, FXRGB(110, 110, 120), [](double x, double y) {
    const double dx = x - 0.5;
    const double dy = y - 0.5;
    const double radius = std::hypot(dx, dy);
    // Eight teeth around a wheel with a hole in its middle.
    const double tooth = std::cos(8.0 * std::atan2(dy, dx)) > 0.3 ? 0.47 : 0.36;
    // The outer limit depends on the direction. At 0 degrees the cosine is 1 and the wheel reaches
    // 0.47; at 22.5 degrees it is cos(180) = -1 and the wheel stops at 0.36.
    return radius < tooth && radius > 0.14;
  });
  return icon;
}

FX::FXIcon* greenArrow(FX::FXApp* application, int size)
{
  FX::FXIcon* icon = blankIcon(application, size);
  paint(icon, FXRGB(0, 160, 0), [](double x, double y) {
    const bool shaft = x > 0.1 && x < 0.55 && y > 0.38 && y < 0.62;
    // The half-height shrinks evenly to the tip: 0.42 at x = 0.5, 0.21 at x = 0.71 and 0 at x =
    // 0.92. The shaft runs on to 0.55, so no gap opens between the two.
    const bool head = x >= 0.5 && x < 0.92 && std::abs(y - 0.5) < 0.42 * (0.92 - x) / 0.42;
    return shaft || head;
  });
  return icon;
}

FX::FXIcon* colourPage(FX::FXApp* application, int page)
{
  FX::FXIcon* icon = blankIcon(application, 16);
  const FX::FXColor bands[3][3] = {{FXRGB(220, 0, 0), FXRGB(0, 180, 0), FXRGB(0, 0, 220)},
                                   {FXRGB(200, 0, 200), FXRGB(120, 120, 120), FXRGB(250, 250, 250)},
                                   {FXRGB(0, 200, 200), FXRGB(200, 0, 200), FXRGB(230, 230, 0)}};
  switch (page)
  {
  case 0:
    // The stroke follows the diagonal x + y = 1 from bottom left to top right, cut short at the
    // lower end.
    paint(icon, FXRGB(60, 60, 60), [](double x, double y) { return std::abs((1.0 - x) - y) < 0.12 && x > 0.15; });
    break;
  case 1:
    paint(icon, FXRGB(230, 120, 0), [](double x, double y) { return std::hypot(x - 0.5, y - 0.5) < 0.45; });
    break;
  case 5:
    paint(icon, FXRGB(0, 0, 0), [](double x, double y) {
      return x > 0.15 && x < 0.85 && (std::abs(y - 0.3) < 0.06 || std::abs(y - 0.5) < 0.06 || std::abs(y - 0.7) < 0.06);
    });
    break;
  default:
    for (int band = 0; band < 3; ++band)
    {
      // Page 2 uses row 0 of the table and page 4 row 2. The half-open ranges give every column to
      // exactly one band: at 16 pixels, columns 0 to 4, 5 to 10 and 11 to 15.
      paint(icon, bands[page - 2][band], [band](double x, double) { return x >= band / 3.0 && x < (band + 1) / 3.0; });
    }
    break;
  }
  return icon;
}

}
