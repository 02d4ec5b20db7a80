#pragma once

#include <cstdint>

namespace osgEarth { class Style; }

namespace kelVis { namespace GOG {

/// Conversions for the overlays' line drawing.
class Utils
{
public:
  /// The line styles, numbered as the line-style choices list them.
  enum LineStyle
  {
    LINE_SOLID = 0,
    LINE_DASHED = 1,
    LINE_DOTTED = 2
  };

  /// The 16-bit stipple pattern of a line style: 0xFFFF solid, 0xF0F0 dashed, 0xAAAA dotted; any other
  /// value is solid.
  static uint16_t getStippleFromLineStyle(int lineStyle);
  /// The line style of a stipple pattern: those three patterns give their style, every other pattern
  /// is taken as solid.
  static LineStyle getLineStyleFromStipple(uint16_t stipple);
  /// Makes what the style draws hide where the earth stands between it and the eye, as overlays drawn
  /// over the terrain must.
  static void configureStyleForClipping(osgEarth::Style& style);
};

} }
