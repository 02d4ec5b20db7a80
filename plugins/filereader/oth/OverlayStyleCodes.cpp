/*
 * Turns style codes into drawing names by a linear search of small constant tables; a code that
 * matches no entry gets the fallback name its caller passes in. The fill type needs no table,
 * being one comparison.
 */
#include "plugins/filereader/oth/OverlayStyleCodes.h"

#include <cstddef>

namespace OthLib
{

namespace
{

struct Entry
{
  const char* code;
  const char* name;
};

// N is deduced from the array, so a table can gain entries without a count to keep in step.
template <size_t N>
std::string lookUp(const std::string& code, const Entry (&table)[N], const char* otherwise)
{
  for (const Entry& entry : table)
    if (code == entry.code)
      return entry.name;
  return otherwise;
}

const Entry COLORS[] = {{"B", "red"}, {"C", "yellow"}, {"D", "green"}, {"E", "blue"}, {"F", "cyan"},
  {"G", "magenta"}, {"H", "black"}, {"I", "orange"}};
const Entry LINE_TYPES[] = {{"1", "dash"}, {"2", "dot"}};
const Entry FONTS[] = {{"1", "times.ttf"}, {"2", "timesi.ttf"}};

}

std::string getColorCode(std::string code)
{
  return lookUp(code, COLORS, "white");
}

std::string getLineType(std::string code)
{
  return lookUp(code, LINE_TYPES, "solid");
}

bool getFillType(std::string code)
{
  return code != "0";
}

std::string getFontType(std::string code)
{
  return lookUp(code, FONTS, "timesbd.ttf");
}

}
