/*
 * Reads hexadecimal colour text through osgEarth: "FF0000FF" gives opaque red, (1, 0, 0, 1).
 */
#include "app/genericdata/HexColor.h"
#include <osgEarth/Color>
#include "utils/text/StringConversion.h"

namespace Orvane::Plugin {

osg::Vec4f hexColor(const std::string& text)
{
  return osgEarth::Color(UTILS::stringConvertHexToUInt(text), osgEarth::Color::ABGR);
}

}
