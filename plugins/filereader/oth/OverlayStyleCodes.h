#pragma once

#include <string>

namespace OthLib
{

// Drawing-style names of the style codes of OTH-Gold overlays. Each function compares the whole
// code, case-sensitively, with its table; any other code, the empty one included, gives the last
// entry ("white", "solid", filled, "timesbd.ttf").

/// "B" red, "C" yellow, "D" green, "E" blue, "F" cyan, "G" magenta, "H" black, "I" orange, else "white".
std::string getColorCode(std::string code);
/// "1" dash, "2" dot, else "solid".
std::string getLineType(std::string code);
/// False for "0", else true.
bool getFillType(std::string code);
/// "1" times.ttf, "2" timesi.ttf, else timesbd.ttf.
std::string getFontType(std::string code);

}
