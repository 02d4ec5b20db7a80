#include "plugins/filereader/legacy/KeplerInput.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/geodesy/CoordinateConverter.h"
#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"
#include "utils/text/RegexLineHelpers.h"
#include "core/text/StringUtils.h"
#include "utils/text/CLocale.h"
#include "utils/text/RegularExpression.h"
#include "utils/text/StringConversion.h"

namespace KEPLER2ASI
{

namespace
{

constexpr double FEET_TO_METRES = 0.30479999;
constexpr double METRES_TO_FEET = 3.28084;

/// A word of a line: a quoted text (a run of double quotes, no double quote, the same run) or a run of characters
/// that are not white space.
const char* const WORD_PATTERN = "(((\")+)[^\"]*\\2)|([^\\s]+)";
/// The marks that start a comment.
const char* const COMMENT_PATTERN = "(#)|(//)";

bool reportError(const std::string& text)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << text << std::endl;
  return false;
}

std::string lineText(unsigned long line)
{
  return ".  Line#: " + std::to_string(line);
}

long integerValue(const std::string& word)
{
  return std::strtol(word.c_str(), nullptr, 10);
}

double numberValue(const std::string& word)
{
  return strtod_l(word.c_str(), nullptr, UTILS::cLocale());
}

/// One keyword line: the values after the keyword, and where they stand.
struct KeywordLine
{
  const std::vector<std::string>& values;
  unsigned long number;

  /// Value `index` read as a number.
  double value(size_t index) const { return numberValue(values[index]); }
};

void setGeodeticState(KeplerInput& input, const KeywordLine& line)
{
  // Geodetic latitude, longitude (deg), altitude (m) and east, north, up velocity (m/s) through an earth-fixed
  // coordinate to the feet the propagator works in.
  kelCore::CoordinateConverter converter;
  converter.setReferenceOriginDegrees(0.0, 0.0, 0.0);
  const kelCore::Vec3 position(line.value(1) * kelCore::DEG2RAD, line.value(2) * kelCore::DEG2RAD,
    line.value(3));
  const kelCore::Vec3 velocity(line.value(4), line.value(5), line.value(6));
  const kelCore::Coordinate lla(kelCore::COORD_SYS_LLA, position, kelCore::Vec3(0.0, 0.0, 0.0), velocity, 0.0);
  kelCore::Coordinate ecef;
  converter.convert(lla, ecef, kelCore::COORD_SYS_ECEF);
  for (int i = 0; i < 3; ++i)
  {
    input.stateVector[i] = ecef.position()[i] * METRES_TO_FEET;
    input.stateVector[i + 3] = ecef.velocity()[i] * METRES_TO_FEET;
  }
}

/// A keyword of the file: its name, the number of values it takes and what it does with them; false after
/// reporting a value it refuses.
struct Keyword
{
  const char* name;
  size_t valueCount;
  bool (*apply)(KeplerInput& input, const KeywordLine& line);
};

const Keyword KEYWORDS[] = {
  {"ind", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      const long mode = integerValue(line.values[0]);
      if (mode < 1 || mode > 4)
        return reportError("Invalid propagation mode detected" + lineText(line.number));
      input.mode = static_cast<int>(mode);
      return true;
    }},
  {"tzero", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      input.firstStepTime = line.value(0);
      return true;
    }},
  {"tend", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      input.endTime = line.value(0);
      if (input.endTime <= 0.0)
        return reportError("Invalid end time detected, value <= 0" + lineText(line.number));
      return true;
    }},
  {"dt", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      input.step = line.value(0);
      return true;
    }},
  {"hgd", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      input.eventAltitude = line.value(0) * FEET_TO_METRES;
      return true;
    }},
  {"otfile", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      input.outputFile = line.values[0];
      return true;
    }},
  {"latref", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      input.referenceLatitude = line.value(0);
      return true;
    }},
  {"lonref", 1,
    [](KeplerInput& input, const KeywordLine& line) {
      input.referenceLongitude = line.value(0);
      return true;
    }},
  {"statevec", 7,
    [](KeplerInput& input, const KeywordLine& line) {
      input.epochTime = line.value(0);
      for (size_t i = 0; i < 6; ++i)
        input.stateVector[i] = line.value(i + 1);
      input.hasStateVector = true;
      return true;
    }},
  {"stateveclla", 7,
    [](KeplerInput& input, const KeywordLine& line) {
      input.epochTime = line.value(0);
      setGeodeticState(input, line);
      input.hasStateVector = true;
      return true;
    }},
};

/// The step count of the input as a double: 0 when the step is not above 0 or the count not at least 1.
double stepCountValue(const KeplerInput& input)
{
  if (!(input.step > 0.0))
    return 0.0;
  const double count = std::floor((input.endTime - input.firstStepTime) / input.step + 0.5);
  return count >= 1.0 ? count : 0.0;
}

/// True when `word` begins with every letter of `name`, in any case.
bool namesKeyword(const std::string& word, const char* name)
{
  const std::string_view keyword(name);
  return kelCore::caseCompare(std::string_view(word).substr(0, keyword.size()), keyword) == 0;
}

/// The words of one line, comment cut and quotes removed.
std::vector<std::string> lineWords(const std::string& line, const UTILS::RegexObject& word,
  const UTILS::RegexObject& comment)
{
  std::vector<std::string> words;
  for (const UTILS::MatchObject& match : UTILS::re_scan(word, line))
    words.push_back(line.substr(match.start, match.end - match.start));
  UTILS::re_comment(&words, comment);
  UTILS::remove_quotes(&words);
  return words;
}

}

int KeplerInput::stepCount() const
{
  const double count = stepCountValue(*this);
  return count > static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

bool readKeplerInput(std::istream& in, const std::string& path, KeplerInput& input)
{
  input = KeplerInput();
  UTILS::changeExtension(&input.outputFile, path, ".asi");
  const UTILS::RegexObject comment(COMMENT_PATTERN);
  const UTILS::RegexObject word(WORD_PATTERN);

  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
  {
    const unsigned long lineNumber = lines.lineNumber();
    const std::vector<std::string> words = lineWords(line, word, comment);
    if (words.empty())
      continue;
    for (const std::string& text : words)
      if (text.empty())
        return reportError("Illegal empty string or empty quote detected" + lineText(lineNumber));

    const std::vector<std::string> values(words.begin() + 1, words.end());
    const KeywordLine keywordLine{values, lineNumber};
    for (const Keyword& keyword : KEYWORDS)
    {
      if (!namesKeyword(words[0], keyword.name))
        continue;
      if (values.size() < keyword.valueCount)
        return reportError(std::string("Keyword ") + keyword.name + " needs " + std::to_string(keyword.valueCount)
          + (keyword.valueCount == 1 ? " value" : " values") + " in " + path + lineText(lineNumber));
      if (!keyword.apply(input, keywordLine))
        return false;
    }
  }
  if (lines.tooLong())
    return reportError(path + ": " + lines.error());

  if (input.firstStepTime < 0.0 || input.firstStepTime >= input.endTime)
    return reportError("Invalid tzero time detected, value < 0 or >= tend" + lineText(lines.lineNumber()));
  if (!input.hasStateVector)
    return reportError("No state vector (statevec or stateveclla) in " + path);
  if (stepCountValue(input) > static_cast<double>(INT_MAX))
    return reportError("Time step too small in " + path + ": more than 2147483647 steps from tzero to tend");
  return true;
}

}
