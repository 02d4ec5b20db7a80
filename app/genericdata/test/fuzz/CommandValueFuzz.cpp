// Command values of scenario generic data: fields split at back quotes and blanks, font fields,
// and the segments and name=value tokens of the shape commands.

#include <cstddef>
#include <cstdint>
#include <string>
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/ShapeSegments.h"
#include "core/text/NumberUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string value(reinterpret_cast<const char*>(data), size);
  for (bool skip : {true, false})
    for (const std::string& field : Orvane::Plugin::splitFields(value, "`", skip))
    {
      std::string font;
      uint32_t fontSize = 0;
      Orvane::Plugin::parseFontField(field, font, fontSize);
    }
  Orvane::Plugin::forEachShapeSegment(value, "ORVANE_Cylinder", [] {},
    [](const std::string& name, const std::string& text) {
      double number = 0.0;
      kelCore::isValidNumber(text, number, true);
      return name == "sc" ? Orvane::Plugin::ShapeToken::END_OF_SEGMENT
                          : (name.empty() ? Orvane::Plugin::ShapeToken::UNKNOWN : Orvane::Plugin::ShapeToken::KNOWN);
    },
    [] {});
  Orvane::Plugin::shapeId(value);
  return 0;
}
