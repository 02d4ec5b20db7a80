/*
 * Splits a shape value into segments and tokens and hands them to the caller's three functions,
 * which must all be set, since calling an empty std::function throws.
 */
#include "app/genericdata/ShapeSegments.h"
#include <vector>
#include "app/genericdata/GenericDataValues.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace Orvane::Plugin {

void forEachShapeSegment(const std::string& value, const std::string& command, const std::function<void()>& begin,
  const std::function<ShapeToken(const std::string& name, const std::string& value)>& token,
  const std::function<void()>& end)
{
  const std::vector<std::string> segments = splitFields(value, ":", true);
  if (segments.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Invalid " << command << " generic data entry.\n";
    return;
  }
  // For "a=1,b:c=2" the calls are begin, token a, end, begin, token c, end, with a warning for b.
  // A faulty token costs only itself; the rest of its segment is still read.
  for (const std::string& segment : segments)
  {
    const std::vector<std::string> tokens = splitFields(segment, ",", true);
    if (tokens.empty())
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Invalid " << command << " generic data entry.\n";
      continue;
    }
    // Reached only for a segment with tokens, and neither the continue nor the break below skips
    // end, so the two calls come in pairs.
    begin();
    for (const std::string& text : tokens)
    {
      std::string name, tokenValue;
      const std::string error = kelCore::getNameAndValueFromToken(text, name, tokenValue);
      if (!error.empty())
      {
        kelNotify::notify(kelNotify::NOTIFY_WARN) << command << ":  " << error << ".\n";
        continue;
      }
      const ShapeToken result = token(name, tokenValue);
      if (result == ShapeToken::UNKNOWN)
        kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unrecognized " << command << " token name (" << name << ").\n";
      else if (result == ShapeToken::END_OF_SEGMENT)
        break;
    }
    end();
  }
}

uint64_t shapeId(const std::string& arguments)
{
  uint64_t id = 0;
  // Gives 0 on failure whatever the parse left in id. An argument of "0" gives the same result, so
  // callers cannot tell the two apart.
  return kelCore::isValidNumber(arguments, id, true) ? id : 0;
}

}
