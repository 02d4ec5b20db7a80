// The reader of the system's own RCS LUT text format.
#include <cstdint>
#include <string>
#include <vector>
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsLineReader.h"
#include "core/extras/RcsUnits.h"
#include "core/text/NumberUtils.h"

namespace kelCore
{

namespace
{

/// The line-by-line reading of one LUT text, each fault reported with its line.
class LutReader
{
public:
  explicit LutReader(std::istream& in)
    : lines_(in)
  {
  }

  int lineNumber() const { return lines_.lineNumber(); }
  const std::string& line() const { return lines_.line(); }
  std::string at() const { return " on line: " + std::to_string(lineNumber()); }

  /// The first token of the next line; false (reported with `missing`) when there is none.
  bool value(std::string& token, const std::string& missing)
  {
    // A blank line counts as missing, just like the end of input. Tokens after the first are
    // ignored, so a value line may carry trailing text.
    std::vector<std::string> tokens;
    if (!lines_.nextTokens(tokens) || tokens.empty())
      return fail(missing + at());
    token = tokens[0];
    return true;
  }

  /// The tokens of the next line, at least two; false (reported) otherwise.
  bool list(std::vector<std::string>& tokens, const std::string& missing, const std::string& what)
  {
    if (!lines_.nextTokens(tokens))
      return fail(missing + at());
    if (tokens.size() < 2)
      return fail("Incorrect # tokens (>=2) " + std::to_string(tokens.size()) + " found with " + what + at() + " <" +
        line() + ">");
    return true;
  }

  template <typename T>
  bool number(const std::string& token, T& result, const std::string& name)
  {
    if (isValidNumber(token, result, true))
      return true;
    return fail("Encountered invalid number for RCS LUT " + name + at());
  }

  /// A whole number within 0..highest, read as unsigned so that negative ones are out of range.
  bool code(const std::string& token, int& result, const std::string& name, unsigned int highest,
    const std::string& incorrect, const std::string& shown)
  {
    int value = 0;
    if (!number(token, value, name))
      return false;
    // With a highest code of 2, -1 converts to 4294967295 and is refused by the same comparison
    // that refuses 3.
    if (static_cast<unsigned int>(value) > highest)
      return fail(incorrect + at() + " <" + shown + ">");
    // Stored only after both checks, so a refused code leaves the caller's variable as it was.
    result = value;
    return true;
  }

  bool next(std::string& line) { return lines_.next(line); }

  // Returns false in every case, so a check can report its fault and end the caller's condition in
  // one expression.
  static bool fail(const std::string& message)
  {
    reportRcsError(message);
    return false;
  }

private:
  RcsLineReader lines_;
};

// Reports like LutReader::fail but gives the loader's failure code, 1, for checks made outside the
// reader's own methods.
int refused(const std::string& message)
{
  LutReader::fail(message);
  return 1;
}

}

// Reads the header lines and then the tables in one fixed order, without seeking back. Each fault
// is reported where it is found and ends the load with 1; 0 is returned only after the last pair
// is stored and the statistics are computed.
int RCSLUT::loadRcsLutFile_(std::istream& in)
{
  LutReader reader(in);
  std::string token;
  // Steps over the first line, whose token chose this format. The result needs no test here: if
  // there is no such line, the title read below fails and reports it.
  reader.next(token);
  reset_();
  // The title is the whole line, not its first token, and a blank line is accepted as an empty
  // title.
  if (!reader.next(patternTitle_))
  {
    patternTitle_.clear();
    return refused("Error processing pattern title for RCS LUT" + reader.at());
  }
  int tables = 0;
  // The short-circuit order is the order of the lines in the text, so these calls must not be
  // rearranged. Whichever one fails has already written its message, which is why the body just
  // returns.
  if (!reader.value(token, "Error processing table type for RCS LUT") ||
    !reader.code(token, tableType_, "table type", 2, "Incorrect table type found for RCS LUT", token) ||
    !reader.value(token, "Error processing distribution function for RCS LUT") ||
    !reader.code(token, distributionFunction_, "distribution function", 3,
      "Incorrect distribution function found for RCS LUT", token) ||
    !reader.value(token, "Error processing scintillation modulation for RCS LUT") ||
    !reader.number(token, modulation_, "modulation"))
    return 1;
  if (modulation_ < 0.0f)
    return refused("Modulation value found for RCS LUT" + reader.at() + " <" + token + ">, must be >= 0");
  if (!reader.value(token, "Error processing # tables for RCS LUT") ||
    !reader.number(token, tables, "number of tables"))
    return 1;

  std::vector<float> values;
  // A count of 0 reads no table and the load still succeeds.
  for (int k = 1; k <= tables; ++k)
  {
    const std::string table = " for RCS LUT # " + std::to_string(k);
    float frequency = 0.0f;
    float elevation = 0.0f;
    int polarity = 0;
    int size = 0;
    if (!reader.value(token, "Error processing RCS freq" + table) || !reader.number(token, frequency, "frequency"))
      return 1;
    if (frequency <= 0.0f)
      return refused("Incorrect frequency value found" + table + reader.at() + " <" + token + ">");
    if (!reader.value(token, "Error processing elev" + table) || !reader.number(token, elevation, "elevation") ||
      !reader.value(token, "Error processing polarity" + table) ||
      !reader.code(token, polarity, "polarity", 8, "Incorrect polarity found" + table, token) ||
      !reader.value(token, "Error processing (azim, rcs) table size" + table) ||
      !reader.number(token, size, "table size"))
      return 1;
    if (size < 1)
      return refused("Incorrect table size found" + table + reader.at() + " <" + token + ">");
    std::vector<std::string> units;
    int angleUnit = 0;
    int rcsUnit = 0;
    // Both unit codes stand on one line, so a refused code is shown with the whole line rather
    // than with its own token.
    if (!reader.list(units, "Error processing angle and RCS units" + table, "angle and RCS units" + table) ||
      !reader.code(units[0], angleUnit, "angle unit", 1, "Incorrect angle unit found" + table, reader.line()) ||
      !reader.code(units[1], rcsUnit, "rcs unit", 1, "Incorrect RCS unit found" + table, reader.line()))
      return 1;
    // The elevation is converted from degrees whatever the angle unit says; that unit governs the
    // azimuths only.
    RCSTable* cut = getTable_(frequency, rcsRadians(elevation), static_cast<PolarityType>(polarity), true);
    for (int j = 1; j <= size; ++j)
    {
      const std::string pair = "(azim, rcs) pair " + std::to_string(j) + table;
      std::vector<std::string> tokens;
      float azimuth = 0.0f;
      double value = 0.0;
      if (!reader.list(tokens, "Error processing " + pair, pair) || !reader.number(tokens[0], azimuth, "azimuth") ||
        !reader.number(tokens[1], value, "value"))
        return 1;
      // RCS unit 1 means decibels, so 20 is stored as 100 square metres; unit 0 is already square
      // metres and is only narrowed to float.
      const float squareMetres = rcsUnit == 1 ? rcsSquareMetres(value) : static_cast<float>(value);
      // Angle unit 0 means degrees, so an azimuth of 90 is stored as about 1.5708; with unit 1 it
      // is stored as read.
      cut->setRCS(angleUnit == 0 ? rcsRadians(azimuth) : azimuth, squareMetres);
      // Gathers the values of all tables in square metres, for the single statistics pass after
      // the loop.
      countValue_(squareMetres, values);
    }
  }
  computeStatistics_(&values);
  return 0;
}

}
