#pragma once

#include <cstdint>
#include <osg/Vec4f>

namespace kelVis { namespace ColorUtils {

/// A colour packed 0xRRGGBBAA as four components 0..1 (red, green, blue, alpha).
osg::Vec4f RgbaToVec4(uint32_t rgba);
/// Four components 0..1 packed 0xRRGGBBAA (each rounded, clamped to 0..255).
uint32_t Vec4ToRgba(const osg::Vec4f& color);

} }
