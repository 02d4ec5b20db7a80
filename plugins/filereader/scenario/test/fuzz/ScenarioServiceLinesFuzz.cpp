// Runs arbitrary text, line by line, through the scenario's external-file keyword lines and the
// generic-data and event lines of its entities (words split at blanks), then links the model,
// updates it, writes the generic data, rewrites the file names and lists them: codes and
// messages, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

// Extraction skips leading white space, so "File   a.txt" gives two words and a line of blanks
// gives none; callers must check for an empty result before reading word 0.
std::vector<std::string> words(const std::string& line)
{
  std::vector<std::string> tokens;
  std::istringstream in(line);
  std::string word;
  while (in >> word)
    tokens.push_back(word);
  return tokens;
}

// One signature for all file keyword handlers, which lets a table hold them as member pointers.
typedef ErrorCodesUD (ScenarioUD::*Handler)(const std::vector<std::string>&, uint64_t);

// One row of the dispatch table: the exact first word of a line and the member function that takes
// the line.
struct FileKeyword
{
  const char* keyword;
  Handler handler;
};

// Words are compared whole, so "File" does not catch "GOGFile" and the order of the rows does not
// matter.
const FileKeyword FILE_KEYWORDS[] = {{"DEDMap", &ScenarioUD::asiDEDMap_}, {"GOGFile", &ScenarioUD::asiGOGFile_},
  {"WVSMap", &ScenarioUD::asiWVSMap_}, {"ImageFile", &ScenarioUD::asiImageFile_},
  {"MediaFile", &ScenarioUD::asiMediaFile_}, {"ViewFile", &ScenarioUD::asiViewFile_}, {"File", &ScenarioUD::asiFile_},
  {"ITConfigFile", &ScenarioUD::asiITConfigFile_}, {"RuleFile", &ScenarioUD::asiRuleFile_},
  {"SoundFile", &ScenarioUD::asiSoundFile_}};

// Handles a line whose second word is the id of an entity. A line without that word, or whose id
// does not parse, is dropped before any generic data is created.
void loadGenericLine(ScenarioUD& scenario, const std::vector<std::string>& tokens, uint64_t lineNumber, bool event)
{
  uint64_t id = 0;
  // The size test comes first because it guards the access to word 1.
  if (tokens.size() < 2 || !udGetObjectID(tokens[1], id, true))
    return;
  GenericDataUD* data = scenario.createGenericData(id);
  // The last argument is the file version, fixed here for each kind of line instead of being taken
  // from the scenario.
  if (event)
    data->loadEvent(tokens, &scenario.dataFormat, scenario.filename, lineNumber, 6.0);
  else
    data->load(tokens, &scenario.dataFormat, scenario.filename, lineNumber, 24.0);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::ostringstream messages;
  std::ostream* previous = g_ErrorStreamUD;
  setErrorStreamUD(messages);

  {
    ScenarioUD scenario;
    // Set before the first line is read, because loadGenericLine passes the scenario's file name
    // on with each line.
    scenario.setFilename("/scenarios/fuzz.asi");
    // Kept in a variable so that the call sign can be set before the platform takes the header
    // over. A line "GenericData 1 ..." carries this platform's id.
    auto header = std::make_unique<PlatformHeaderUD>(1, &scenario.dataFormat);
    header->SetCallSign("Ship1");
    scenario.addPlatform(std::make_unique<PlatformUD>(&scenario, std::move(header)));

    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    uint64_t lineNumber = 0;
    while (std::getline(text, line))
    {
      const std::vector<std::string> tokens = words(line);
      ++lineNumber;
      if (tokens.empty())
        continue;
      if (tokens[0] == "GenericData" || tokens[0] == "EventData")
      {
        // These two keywords are not in the table, so the line is finished here.
        loadGenericLine(scenario, tokens, lineNumber, tokens[0] == "EventData");
        continue;
      }
      // The loop runs on after a match, but the keywords differ, so at most one handler sees the
      // line; an unknown keyword is ignored.
      for (const FileKeyword& keyword : FILE_KEYWORDS)
        if (tokens[0] == keyword.keyword)
          (scenario.*keyword.handler)(tokens, lineNumber);
    }
    scenario.makeRefLinks();
    scenario.update(15.0, false);
    std::ostringstream saved;
    for (const auto& entry : scenario.genericDataMap)
      entry.second->save(saved, &scenario.dataFormat);
    // Runs before the listing below, so that the files are listed after their names were
    // rewritten.
    scenario.modifyFileNames(UTILS::FILENAME_RELATIVE, "/scenarios/other");
    // Counts in int and casts, since an enumeration has no increment of its own.
    for (int kind = 0; kind <= 10; ++kind)
      scenario.getExternalFile(static_cast<EExternalFileType>(kind));
  }

  // The scenario is gone by now; the stream is put back before messages is destroyed.
  setErrorStreamUD(*previous);
  return 0;
}
