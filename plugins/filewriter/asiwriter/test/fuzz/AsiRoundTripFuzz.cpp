// Arbitrary text read as a scenario file by the project's file reader into the host's real scenario data (the
// data API over a memory store, behind the plug-in server's dispatcher, in the main program), exported whole by
// the batch writer, read back into fresh data and exported again. Where the first read succeeds, the read of
// the export must succeed too, and the second export must be the first: line for line and field for field,
// with the entities' and tables' ids numbered in the order the file first names them, since each store gives
// its own. A file whose platform points come out of time order is left out: the host derives a point's missing
// velocity from the point before it as the points arrive, says that the values it derives may then be wrong, and
// derives them again, in order, from the export.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "core/text/LineTokenizer.h"
#include "pluginapi/DOVeriEntities.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "testing/AsiScenarioRead.h"
#include "testing/PluginDataFuzzHost.h"

namespace
{

/// What one export wrote: whether it succeeded, and its lines as fields.
struct Export
{
  bool written = false;
  std::vector<std::vector<std::string>> lines;
};

/// The keywords that introduce an entity or a table under a host, whose second field is the new id.
bool introducesUnderHost(const std::string& keyword)
{
  static const char* const keywords[] = {"BeamID", "GateID", "LOBID", "Laser", "Projector", "CustomRendering",
    "DataTable"};
  for (const char* introducing : keywords)
    if (keyword == introducing)
      return true;
  return false;
}

/// The export's lines, comments and empty lines left out, with every id replaced by its number in the order
/// the file first names it: the id fields of the lines from the first entity on, entities and tables apart.
std::vector<std::vector<std::string>> numberedIds(const std::string& path)
{
  std::map<std::string, std::string> entities{{"0", "0"}};
  std::map<std::string, std::string> tables;
  const auto number = [](std::map<std::string, std::string>& ids, std::string& field) {
    const auto found = ids.emplace(field, "#" + std::to_string(ids.size()));
    field = found.first->second;
  };
  std::vector<std::vector<std::string>> lines;
  bool entityLines = false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::vector<std::string> fields;
    kelCore::tokenizeLine(text.substr(start, end - start), fields);
    start = end + 1;
    if (fields.empty() || fields[0][0] == '#')
      continue;
    const std::string& keyword = fields[0];
    entityLines = entityLines || keyword == "PlatformID";
    const bool tableLine = keyword == "DataTableUnits" || keyword == "DataTableRow";
    if (entityLines && fields.size() > 1)
      number(tableLine ? tables : entities, fields[1]);
    if (introducesUnderHost(keyword) && fields.size() > 2)
      number(keyword == "DataTable" ? tables : entities, fields[2]);
    if (keyword == "BeamTargetIDCmd" && fields.size() > 3)
      number(entities, fields[3]);
    lines.push_back(fields);
  }
  return lines;
}

/// Exports every platform of the scenario data into the file, in the writer's defaults.
Export exportScenario(const std::string& path)
{
  std::vector<uint64_t> platforms;
  DOVeri::getPlatformList(&platforms);
  FileWriterLib::FileWriterPreferences options;
  options.setFileName(path);
  options.setSelectedPlatforms(platforms);
  options.setFilePath(PIORVANE::PI_FILENAME_UNCHANGED);
  FileWriterLib::AsiWriter writer;
  Export made;
  made.written = writer.write(options) == 0;
  if (made.written)
    made.lines = numberedIds(path);
  return made;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const std::string stem = "/tmp/asi-round-trip-fuzz-" + std::to_string(getpid());
  const std::string input = stem + ".asi";
  // Both exports are written under one name, which the export names in its own lines.
  const std::string output = stem + "-export.asi";
  FILE* file = std::fopen(input.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  Export first;
  {
    kelTest::PluginDataFuzzHost scenario;
    if (kelTest::readAsiScenario(input) && !scenario.wroteLine("received out of order"))
      first = exportScenario(output);
  }
  std::remove(input.c_str());
  if (!first.written)
  {
    std::remove(output.c_str());
    return 0;
  }
  Export second;
  {
    kelTest::PluginDataFuzzHost scenario;
    if (!kelTest::readAsiScenario(output))
      __builtin_trap();
    second = exportScenario(output);
  }
  std::remove(output.c_str());
  if (!second.written || second.lines != first.lines)
    __builtin_trap();
  return 0;
}
