// The reader of SADM RCS texts: a comment section, an "&RCS" group of "key = value" lines, then
// either one on-axis value per frequency and polarisation or azimuth-by-elevation tables.
#include <cstdint>
#include <string>
#include <vector>
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsLineReader.h"
#include "core/extras/RcsUnits.h"
#include "core/extras/Tokenizer.h"
#include "core/text/LineReader.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace kelCore
{

namespace
{

using Tokens = std::vector<std::string>;

/// The tokens of the next line; false when there is no line or it holds fewer than `minimum`.
bool readLine(std::istream& in, Tokens& tokens, unsigned int minimum)
{
  // getTokens leaves the container alone when no line can be read, so without this the tokens of
  // the previous line would still be there after a failure.
  tokens.clear();
  return getTokens(in, tokens, minimum, STR_WHITE_SPACE_CHARS, true);
}

/// H, V and C in any case; any other text is unknown.
PolarityType sadmPolarity(const std::string& text)
{
  const std::string upper = upperCase(text);
  if (upper == "H")
    return POLARITY_HORIZONTAL;
  if (upper == "V")
    return POLARITY_VERTICAL;
  if (upper == "C")
    return POLARITY_CIRCULAR;
  return POLARITY_UNKNOWN;
}

// Matches a line such as "RCS_IQ = T", in any case. The key is searched for within the first
// token, and the spaces around "=" matter, because the value must be the third token. "RCS_IQ = F"
// does not match.
bool isMarker(const Tokens& tokens, const char* key)
{
  return tokens.size() >= 3 && stringCaseFind(tokens[0], key) != std::string::npos && upperCase(tokens[2]) == "T";
}

/// The value of an assignment line as a number; false, reported, when it is none.
template <typename T>
bool number(const std::string& token, T& value, const char* name)
{
  if (isValidNumber(token, value, true))
    return true;
  reportRcsError(std::string("Encountered invalid number for ") + name);
  return false;
}

/// GHz to MHz in single precision.
float megahertz(float gigahertz)
{
  return gigahertz * 1000.0f;
}

}

// The header is checked before the pattern is reset, so a text refused as unsupported or without
// its group line leaves the earlier pattern in place. After the reset, values are stored as they
// are read, and the statistics follow once all are in.
int RCSLUT::loadSADMRCSFile_(std::istream& in)
{
  std::string line;
  bool grouped = false;
  // Lines holding a "%" anywhere are skipped as comments. The first line without one decides: it
  // must contain "&RCS", so even a blank line in that place refuses the text.
  while (readStrippedLine(in, line) == LineRead::LINE)
  {
    if (line.find('%') == std::string::npos)
    {
      grouped = line.find("&RCS") != std::string::npos;
      break;
    }
  }
  if (!grouped)
  {
    reportRcsError("Error processing SADM RCS file, did not find \"&RCS\" after comment section.");
    return 1;
  }
  Tokens tokens;
  // With a minimum of 0 a blank line passes, and only a failed read is an error.
  if (!readLine(in, tokens, 0))
  {
    reportRcsError("Error processing SADM RCS file");
    return 1;
  }
  if (isMarker(tokens, "RCS_IQ"))
  {
    reportRcsError("SADM version 2 RCS file is not supported");
    return 1;
  }
  if (isMarker(tokens, "RCS_MULTI_SCATTERERS"))
  {
    reportRcsError("SADM version 3 RCS file is not supported");
    return 1;
  }
  // One line with another key, such as "RCS_IQ = F", may stand before RCS_FREQ_INTERPOLATE; it is
  // dropped and the next line takes its place.
  if (!tokens.empty() && caseCompare(tokens[0], "RCS_FREQ_INTERPOLATE") != 0 && !readLine(in, tokens, 0))
  {
    reportRcsError("Could not find RCS_FREQ_INTERPOLATE");
    return 1;
  }
  reset_();
  patternTitle_ = "SADM RCS";
  if (checkTokens_(tokens.size(), 3, "RCS_FREQ_INTERPOLATE") != 0)
    return 1;
  // The key on this line selects the layout: RCS_N_FREQ starts the on-axis values, RCS_N_AZ the
  // azimuth-by-elevation tables.
  if (!readLine(in, tokens, 3))
    return 1;

  std::vector<float> values;
  // Both layouts store through this one function, so the table and the statistics receive the same
  // square-metre value. Callers pass the frequency in megahertz and the angles in radians.
  const auto file = [&](float frequency, float elevation, PolarityType polarity, float azimuth, double decibels) {
    const float squareMetres = rcsSquareMetres(decibels);
    getTable_(frequency, elevation, polarity, true)->setRCS(azimuth, squareMetres);
    countValue_(squareMetres, values);
  };
  if (caseCompare(tokens[0], "RCS_N_FREQ") == 0)
  {
    int frequencies = 0;
    if (!number(tokens[2], frequencies, "RCS_N_FREQ"))
      return 1;
    for (int i = 0; i < frequencies; ++i)
    {
      float gigahertz = 0.0f;
      if (!readLine(in, tokens, 3) || !number(tokens[2], gigahertz, "RCS_FREQ"))
        return 1;
      // Each frequency has one frequency line followed by two pairs of polarisation and value
      // lines, so 3 frequencies take 15 lines. The values are filed at azimuth 0 and elevation 0.
      for (int entry = 0; entry < 2; ++entry)
      {
        double decibels = 0.0;
        if (!readLine(in, tokens, 3))
          return 1;
        const PolarityType polarity = sadmPolarity(tokens[2]);
        if (!readLine(in, tokens, 3) || !number(tokens[2], decibels, "RCS_ON_AXIS"))
          return 1;
        file(megahertz(gigahertz), 0.0f, polarity, 0.0f, decibels);
      }
    }
  }
  else if (caseCompare(tokens[0], "RCS_N_AZ") == 0)
  {
    int azimuths = 0;
    int elevations = 0;
    int frequencies = 0;
    Tokens elevationTokens;
    if (!number(tokens[2], azimuths, "RCS_N_AZ") || !readLine(in, tokens, 3) ||
      !number(tokens[2], elevations, "RCS_N_EL") || !readLine(in, tokens, 3) ||
      !number(tokens[2], frequencies, "RCS_N_FREQ"))
      return 1;
    // The elevations are kept in a container of their own because `tokens` is overwritten by each
    // later read, while every block needs them again.
    if (!readLine(in, elevationTokens, 1))
    {
      reportRcsError("Could not process RCS_EL line");
      reset_();
      return 1;
    }
    // There are two blocks for each frequency, each with its own frequency and polarisation lines.
    // The 64-bit product keeps a large count from overflowing: 2000000000 doubled does not fit a
    // 32-bit int.
    for (int64_t block = 0; block < 2 * int64_t{frequencies}; ++block)
    {
      float gigahertz = 0.0f;
      if (!readLine(in, tokens, 3) || !number(tokens[2], gigahertz, "RCS_FREQ") || !readLine(in, tokens, 3))
        return 1;
      const PolarityType polarity = sadmPolarity(tokens[2]);
      // Two lines before the rows are stepped over; only their token counts are checked.
      if (!readLine(in, tokens, 3) || !readLine(in, tokens, 2))
        return 1;
      // Rows are taken as they come: the count in the file reserves nothing.
      std::vector<Tokens> rows;
      for (int row = 0; row < azimuths; ++row)
      {
        // A row is an azimuth followed by one value per elevation, so 3 elevations need at least 4
        // tokens. A negative count is taken as 0 before the cast, which would otherwise turn it
        // into a huge minimum.
        if (!readLine(in, tokens, static_cast<unsigned int>(elevations < 0 ? 0 : elevations) + 1))
          return 1;
        rows.push_back(tokens);
      }
      // The text runs by azimuth but the values are stored by elevation, so the rows are held
      // until the block is complete. For k = 1 the value is row[1] and its elevation is
      // elevationTokens[2].
      for (int k = 1; k <= elevations; ++k)
      {
        // The elevations follow the key and "=".
        const size_t elevationToken = static_cast<size_t>(k) + 1;
        if (elevationToken >= elevationTokens.size())
        {
          reportRcsError("Could not process RCS_EL line: it holds fewer than " + std::to_string(elevations) +
            " elevations");
          reset_();
          return 1;
        }
        float elevation = 0.0f;
        if (!number(elevationTokens[elevationToken], elevation, "RCS elevation"))
          return 1;
        for (const Tokens& row : rows)
        {
          float azimuth = 0.0f;
          double decibels = 0.0;
          // Column k exists in each row, because the row read demanded one token more than there
          // are elevations.
          if (!number(row[0], azimuth, "RCS azimuth") || !number(row[static_cast<size_t>(k)], decibels, "RCS value"))
            return 1;
          file(megahertz(gigahertz), rcsRadians(elevation), polarity, rcsRadians(azimuth), decibels);
        }
      }
    }
  }
  computeStatistics_(&values);
  return 0;
}

}
