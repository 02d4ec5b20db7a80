/*
 * Finds the mapping file and turns its lines into settings and model names. Each line is cut into
 * words, stripped of its comment and then of its quotes, and its first two words are applied as a
 * keyword and value. Results go straight into the caller's settings and map, so whatever the file
 * does not mention keeps the value it came in with.
 */
#include "plugins/filereader/wam/WAMMappingFile.h"

#include <cstdlib>
#include <iostream>
#include <vector>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "utils/text/RegexLineHelpers.h"
#include "core/text/StringUtils.h"
#include "plugins/filereader/wam/WAMFields.h"
#include "utils/files/FileHelpers.h"
#include "utils/text/RegularExpression.h"
#include "utils/text/StringConversion.h"

std::string findWAMMappingFile()
{
  static const struct
  {
    const char* variable;
    const char* suffix;
  } candidates[] = {
    {"ORVANE_USER_DIR", "/wamModel.map"},
    {"ORVANE_HOME", "/wamModel.map"},
    {"ORVANE_DIR", "/config/ORVANE/wamModel.map"},
  };
  // The table order is the search priority. An unset variable is skipped because a std::string
  // cannot be built from a null pointer.
  for (const auto& candidate : candidates)
  {
    const char* directory = std::getenv(candidate.variable);
    if (directory == nullptr)
      continue;
    const std::string path = std::string(directory) + candidate.suffix;
    if (UTILS::fileIsFile(path))
      return path;
  }
  return "";
}

namespace
{

void applyMappingLine(const std::vector<std::string>& words, double callerMaximumSpeed, WAMPrefs& prefs,
  WAMModelMap& modelMap)
{
  // Covers blank lines, lines holding just a comment, and a keyword without a value.
  if (words.size() < 2)
    return;
  const std::string& keyword = words[0];
  const std::string& value = words[1];
  if (keyword == "Maximum_Speed_Filter")
  {
    // With a caller limit of 600, a file line giving 900 changes nothing, yet the keyword is still
    // consumed here and does not become a model entry.
    if (callerMaximumSpeed < 0.0)
      prefs.maximumSpeed = WAMLib::readReal(value);
  }
  else if (keyword == "Reject_Local_Track_Quality")
    prefs.rejectZeroQuality = UTILS::stringIsTrueToken(value);
  else if (keyword == "Ignore_Duplicate_Position")
    prefs.ignoreDuplicatePosition = UTILS::stringIsTrueToken(value);
  else if (keyword == "Use_Calculated_Speed_Filter")
    prefs.useCalculatedSpeedFilter = UTILS::stringIsTrueToken(value);
  else if (keyword == "Classification")
    prefs.classification = value;
  else if (keyword == "Classification_Color")
    prefs.classificationColor = UTILS::stringConvertHexToUInt(value);
  else
    modelMap[keyword] = value;
}

}

void readWAMMappingFile(const std::string& path, double callerMaximumSpeed, WAMPrefs& prefs, WAMModelMap& modelMap)
{
  // Group 2 captures the opening run of quotes and \2 demands the same run at the end, so ""F 16""
  // is one word. An unclosed "F 16 falls to the second alternative and splits at the blank.
  const UTILS::RegexObject wordPattern("(((\")+)[^\"]*\\2)|([^\\s]+)");
  const UTILS::RegexObject commentPattern("(#)|(//)");
  kelCore::RegularFileStream file(path);
  std::cout << "Loading WAM mapping file: \"" << path << "\"" << std::endl;
  if (!file.is_open())
    std::cerr << "Cannot open " << path << ": " << file.error() << std::endl;
  kelCore::LineReader lines(file);
  std::string line;
  while (lines.nextStripped(line))
  {
    std::vector<std::string> words;
    for (const UTILS::MatchObject& match : wordPattern.scan(line, false))
      words.push_back(line.substr(static_cast<size_t>(match.start), static_cast<size_t>(match.end - match.start)));
    // Comments are cut while the words still carry their quotes; the quotes come off afterwards,
    // so the keyword comparison sees bare text.
    UTILS::re_comment(&words, commentPattern);
    UTILS::remove_quotes(&words);
    applyMappingLine(words, callerMaximumSpeed, prefs, modelMap);
  }
  // The settings and models from the lines before the overlong one stay applied.
  if (lines.tooLong())
    std::cerr << path << ": " << lines.error() << "; the lines after it are not read" << std::endl;
}
