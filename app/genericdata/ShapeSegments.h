#pragma once

#include <functional>
#include <string>

namespace Orvane::Plugin {

/// What a shape command made of one token.
enum class ShapeToken { KNOWN, UNKNOWN, END_OF_SEGMENT };

/// Walks a shape command value (cylinder, rocket burn): segments separated by ":", each a list of
/// name=value tokens separated by ","; runs of separators count as one. `begin` starts each segment
/// with tokens, `token` reads each token, `end` finishes the segment. Writes the warnings of
/// `command` ("ORVANE_Cylinder") for a value or segment without content, a token without "=" and
/// an unknown name.
void forEachShapeSegment(const std::string& value, const std::string& command, const std::function<void()>& begin,
                         const std::function<ShapeToken(const std::string& name, const std::string& value)>& token,
                         const std::function<void()>& end);

/// Reads a shape id from the argument text: an unsigned decimal number, else 0.
uint64_t shapeId(const std::string& arguments);

}
