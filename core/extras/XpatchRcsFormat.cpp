// The reader of XPATCH tabular RCS texts: one line per frequency (GHz), elevation and azimuth
// (degrees) with the VV, HV, VH and HH products in dBsm.
#include <string>
#include <vector>
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsLineReader.h"
#include "core/extras/RcsUnits.h"
#include "core/extras/Tokenizer.h"
#include "core/text/NumberUtils.h"

namespace kelCore
{

int RCSLUT::loadXPATCHRCSFile_(std::istream& in)
{
  static const char* const COLUMNS[] = {"frequency", "elevation", "azimuth", "VV value", "HV value", "VH value",
    "HH value"};
  // Columns 4 to 7 and their polarisations, in the order in which they are filed.
  static const struct
  {
    int column;
    PolarityType polarity;
  } PRODUCTS[] = {{6, POLARITY_HORIZONTAL}, {3, POLARITY_VERTICAL}, {4, POLARITY_HORZVERT}, {5, POLARITY_VERTHORZ}};

  bool seenData = false;
  std::vector<float> values;
  std::vector<std::string> tokens;
  while (true)
  {
    tokens.clear();
    getTokens(in, tokens, 0, STR_WHITE_SPACE_CHARS, true);
    // A line over the bound stops the read short of the file's end: the pattern is not all there.
    if (in.fail() && !in.eof())
      return 1;
    if (in.fail())
      break;
    if (tokens.empty() || tokens[0] == "#" || tokens.size() != 7 || tokens[3].find("VV") != std::string::npos)
      continue;
    if (!seenData)
    {
      reset_();
      patternTitle_ = "XPATCH RCS";
      seenData = true;
    }
    float key[3];
    double decibels[7];
    for (int column = 0; column < 7; ++column)
    {
      const bool valid = column < 3 ? isValidNumber(tokens[column], key[column], true)
                                    : isValidNumber(tokens[column], decibels[column], true);
      if (!valid)
      {
        reportRcsError(std::string("Encountered invalid number for XPATCH ") + COLUMNS[column]);
        return 1;
      }
    }
    const float frequency = key[0] * 1000.0f;
    const float elevation = rcsRadians(key[1]);
    const float azimuth = rcsRadians(key[2]);
    const float vv = rcsSquareMetres(decibels[3]);
    // Only the VV column enters the statistics.
    countValue_(vv, values);
    for (const auto& product : PRODUCTS)
      getTable_(frequency, elevation, product.polarity, true)
        ->setRCS(azimuth, rcsSquareMetres(decibels[product.column]));
  }
  if (!seenData)
    return 1;
  computeStatistics_(&values);
  return 0;
}

}
