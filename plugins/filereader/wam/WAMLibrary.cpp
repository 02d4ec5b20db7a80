/*
 * Builds the in-memory library from a track file, line by line. Each line is split at backslashes
 * and dispatched on its keyword; the record object parses its own fields and is stored only if
 * that succeeds. TRACK and POINT lines are tied together by currentPlatform, so the order of lines
 * in the file decides which platform owns a point. Platforms, points and actions are held by
 * unique_ptr, while currentPlatform merely observes.
 */
#include "plugins/filereader/wam/WAMLibrary.h"

#include <iostream>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"

namespace WAMLib
{

WAMLibrary::~WAMLibrary()
{
  reset();
}

void WAMLibrary::reset()
{
  // Cleared along with the platforms it points into, so that a POINT parsed after a reset is
  // ignored instead of reaching a deleted platform.
  currentPlatform = nullptr;
  for (const std::unique_ptr<WAMPlatform>& platform : platforms)
  {
    platform->points.clear();
    platform->track.reset();
  }
  platforms.clear();
  actions.clear();
}

int WAMLibrary::parseFile(const std::string& path, bool rejectZeroQuality)
{
  kelCore::RegularFileStream in(path);
  if (!in.is_open())
  {
    std::cerr << "Cannot open " << path << ": " << in.error() << std::endl;
    return 1;
  }
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.nextStripped(line))
    parseLine_(line, rejectZeroQuality);
  if (lines.tooLong())
  {
    std::cerr << path << ": " << lines.error() << std::endl;
    return 1;
  }
  // Looks at the whole library, so a file without tracks still gives 0 when an earlier file left
  // platforms.
  return platforms.empty() ? 2 : 0;
}

void WAMLibrary::parseLine_(const std::string& line, bool rejectZeroQuality)
{
  const std::vector<std::string> fields = tokenizeOnBackslash_(line);
  // The tokenizer returns at least one field, so front() is valid even for an empty line, whose
  // empty keyword is passed over silently.
  const std::string& keyword = fields.front();
  if (keyword == "TRACK")
    parseTrack_(fields);
  else if (keyword == "POINT")
    parsePoint_(fields, rejectZeroQuality);
  else if (keyword == "ACTION")
    parseAction_(fields);
  else if (!keyword.empty())
    std::cerr << "Unrecognized keyword: " << keyword << std::endl;
}

std::vector<std::string> WAMLibrary::tokenizeOnBackslash_(std::string line) const
{
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t backslash = line.find('\\'); backslash != std::string::npos; backslash = line.find('\\', start))
  {
    fields.push_back(line.substr(start, backslash - start));
    start = backslash + 1;
  }
  // The rest after the last backslash is a field even when empty: "POINT\a\" gives "POINT", "a"
  // and "". A start equal to the line's length is valid for substr.
  fields.push_back(line.substr(start));
  return fields;
}

void WAMLibrary::parseTrack_(const std::vector<std::string>& fields)
{
  auto track = std::make_unique<WAMTrack>();
  if (track->parseLine(fields) != 0)
  {
    std::cerr << "Unable to parse TRACK:\n" << fields.front() << std::endl;
    return;
  }
  auto platform = std::make_unique<WAMPlatform>();
  platform->track = std::move(track);
  // Taken before the move empties the local pointer; the platform itself stays at its address when
  // the vector grows.
  currentPlatform = platform.get();
  platforms.push_back(std::move(platform));
}

void WAMLibrary::parsePoint_(const std::vector<std::string>& fields, bool rejectZeroQuality)
{
  auto point = std::make_unique<WAMPoint>();
  if (point->parseLine(fields) != 0)
  {
    std::cerr << "Unable to parse POINT:\n" << fields.front() << std::endl;
    return;
  }
  if (currentPlatform == nullptr)
    return;
  // The quality is compared as text, so "00" or an empty quality does not count as zero. Dropped
  // points return before the flags below are touched.
  if (rejectZeroQuality && point->localTrackQuality == "0")
  {
    ++currentPlatform->droppedZeroQuality;
    return;
  }
  currentPlatform->hasOrientation = currentPlatform->hasOrientation || point->hasOrientation;
  currentPlatform->hasSpeed = currentPlatform->hasSpeed || point->hasSpeed;
  currentPlatform->points.push_back(std::move(point));
}

void WAMLibrary::parseAction_(const std::vector<std::string>& fields)
{
  auto action = std::make_unique<WAMAction>();
  if (action->parseLine(fields) != 0)
  {
    std::cerr << "Unable to parse ACTION:\n" << fields.front() << std::endl;
    return;
  }
  const std::string id = action->unitTrackID();
  // A repeated id replaces the stored action and deletes the earlier one.
  actions[id] = std::move(action);
}

}
