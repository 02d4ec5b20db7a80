#pragma once

#include <string>
#include <osg/Vec4f>

namespace Orvane::Plugin {

/// A hexadecimal colour text in the order 0xAABBGGRR (red in the low byte) as red, green, blue and
/// alpha from 0 to 1; a text that is no hexadecimal number gives transparent black.
osg::Vec4f hexColor(const std::string& text);

}
