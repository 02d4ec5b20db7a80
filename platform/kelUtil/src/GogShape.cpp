/*
 * Writes a shape as a start/end block in the keywords that GogReader understands. Lengths are held
 * in metres, so the block names metres as its units, and does so before the first value that
 * depends on them, since the reader converts each line with the units known by then.
 */
#include "kelUtil/GogShape.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace kelUtil
{

namespace
{

/// The shortest text that reads back as the same double, independent of the locale.
std::string number(double value)
{
  char text[32];
  // The longest such text has 24 characters, so the buffer cannot run out. A float argument is
  // written with the digits of the double it widens to: 0.1f gives 0.10000000149011612.
  const std::to_chars_result result = std::to_chars(text, text + sizeof(text), value);
  return std::string(text, result.ptr);
}

std::string hexColor(uint32_t color)
{
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(color));
  return text;
}

// Indexed by the line style's value, so the order must match the enumeration.
const char* const lineStyleNames[] = {"solid", "dash", "dot"};

}

void GogShape::write(std::ostream& out) const
{
  out << "start\n"
      << (type == LINE ? "line\n" : "points\n")
      << "linecolor hex " << hexColor(lineColor) << "\n"
      << "fillcolor hex " << hexColor(fillColor) << "\n"
      << "linewidth " << number(lineWidth) << "\n"
      << "pointsize " << number(pointSize) << "\n"
      << "linestyle " << lineStyleNames[lineStyle] << "\n"
      << "depthbuffer " << (depthBuffer ? "true" : "false") << "\n"
      << "altitudeunits meters\n";
  if (relative)
    out << "rangeunits meters\n"
        << "referencepoint " << number(referencePoint.x) << " " << number(referencePoint.y) << " "
        << number(referencePoint.z) << "\n";
  for (const Point& p : points)
    out << (relative ? "xyz " : "lla ") << number(p.x) << " " << number(p.y) << " " << number(p.z) << "\n";
  out << "end\n";
}

}
