#pragma once

#include <istream>
#include <string>
#include <vector>
#include "kelUtil/GogShape.h"

namespace kelUtil
{

/**
 * Reads the text form of GOG overlays into shapes. A file is a list of lines, one keyword and its
 * values each; keywords are not case-sensitive; blank lines and lines starting with "#" or "//" are
 * comments. Each shape is a block from "start" to "end" holding:
 * - "points" or "line": what the shape's points make (points when neither is given);
 * - point lines: "ll lat lon", "lla lat lon alt" (degrees and altitude units), "xy x y",
 *   "xyz x y z" (east, north and up from the reference point, in range units and altitude units);
 *   one shape holds either kind, not both;
 * - "linecolor hex 0xAABBGGRR", or "linecolor <name>" with an optional hex value that takes the
 *   place of the named colour (names: color1 ... color7, and red, green, blue, yellow, cyan,
 *   magenta, white, black, orange, gray); "fillcolor" likewise;
 * - "linewidth <pixels>", "pointsize <pixels>", "linestyle solid|dash|dashed|dot|dotted",
 *   "depthbuffer true|false";
 * - "altitudeunits <unit>" and "rangeunits <unit>" (any length unit of the units registry, by name
 *   or abbreviation; feet and yards until set), which apply to the point lines that follow;
 * - "referencepoint lat lon [alt]".
 * Attribute lines before a block set the defaults of the blocks that follow; "version" lines are
 * ignored. A line that cannot be read is reported as a warning naming the file and the line, and
 * the rest of the file is still read; a block left open at the end of the file is kept.
 */
class GogReader
{
public:
  /// The shapes of the text, in file order; `fileName` names the source in messages.
  std::vector<GogShape> read(std::istream& in, const std::string& fileName) const;
};

}
