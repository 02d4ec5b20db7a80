// Runs arbitrary text, line by line, through the Load operations of a platform, a beam, a gate, a
// line-of-bearing group, a custom rendering and the generic data of one scenario model (words split
// at blanks; the keyword decides the record), then links the model, updates it at a few times and
// writes it as ASI text: codes and messages, never a crash.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

/// Registers the record through the scenario's add function; the record, now the scenario's.
template <typename Record>
Record* registered(ScenarioUD& scenario, ErrorCodesUD (ScenarioUD::*add)(std::unique_ptr<Record>),
  std::unique_ptr<Record> record)
{
  // Taken before the move, which leaves the unique_ptr empty; the caller gets a pointer that does
  // not own the record.
  Record* kept = record.get();
  (scenario.*add)(std::move(record));
  return kept;
}

// Splits at runs of white space, so tabs and a trailing carriage return separate words too. No
// word is empty, and a blank line gives an empty vector.
std::vector<std::string> words(const std::string& line)
{
  std::vector<std::string> tokens;
  std::istringstream in(line);
  std::string word;
  while (in >> word)
    tokens.push_back(word);
  return tokens;
}

bool startsWith(const std::string& text, const char* prefix)
{
  // Searching backwards from position 0 can match only at the start, so the rest of the text is
  // not scanned; a text shorter than the prefix gives false.
  return text.rfind(prefix, 0) == 0;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // Takes both the error stream and std::cout, so it has to outlive the two redirections below.
  std::ostringstream messages;
  std::ostream* previous = g_ErrorStreamUD;
  setErrorStreamUD(messages);
  std::streambuf* output = std::cout.rdbuf(messages.rdbuf());

  {
    // The inner block destroys the scenario while the streams are still redirected, so whatever
    // its destructor prints lands in messages as well.
    ScenarioUD scenario;
    // The records hang together as a tree: beam 2, group 4 and rendering 5 on platform 1, gate 3
    // on beam 2. Each host is registered before a record that needs its pointer is built.
    PlatformUD* platform = registered(scenario, &ScenarioUD::addPlatform,
      std::make_unique<PlatformUD>(&scenario, std::make_unique<PlatformHeaderUD>(1, &scenario.dataFormat)));
    BeamUD* beam =
      registered(scenario, &ScenarioUD::addBeam, std::make_unique<BeamUD>(platform, std::make_unique<BeamHeaderUD>(2)));
    GateUD* gate =
      registered(scenario, &ScenarioUD::addGate, std::make_unique<GateUD>(beam, std::make_unique<GateHeaderUD>(3)));
    LOBGroupUD* group = registered(scenario, &ScenarioUD::addLOBGroup,
      std::make_unique<LOBGroupUD>(platform, std::make_unique<LOBGroupHeaderUD>(4)));
    auto createdRendering = std::make_unique<CustomRenderingUD>(platform, std::make_unique<CustomRenderingHeaderUD>(5));
    // The platform gets the bare pointer first, because createdRendering is empty once it has been
    // moved into the scenario.
    platform->AddCustomRendering(createdRendering.get());
    CustomRenderingUD* rendering = registered(scenario, &ScenarioUD::addCustomRendering, std::move(createdRendering));
    GenericDataUD* generic = scenario.createGenericData(1);

    // Built with an explicit size, so zero bytes inside the input stay part of the text.
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    uint64_t lineNumber = 0;
    while (std::getline(text, line))
    {
      const std::vector<std::string> tokens = words(line);
      // Counted before blank lines are skipped, so the number is the line's 1-based place in the
      // input.
      ++lineNumber;
      if (tokens.empty())
        continue;
      const std::string& keyword = tokens[0];
      // The two gate keywords that do not begin with "Gate" are named in full. Whatever no test
      // claims goes to the beam, unknown words included: "GenericDataX" fails the exact match and
      // ends there.
      if (startsWith(keyword, "Platform"))
        platform->Load(tokens, &scenario, lineNumber);
      else if (startsWith(keyword, "LOB"))
        group->Load(tokens, &scenario, lineNumber);
      else if (startsWith(keyword, "CustomRendering"))
        rendering->Load(tokens, &scenario, lineNumber);
      else if (keyword == "GenericData")
        generic->load(tokens, &scenario.dataFormat, "fuzz.asi", lineNumber, scenario.version);
      else if (keyword == "EventData")
        generic->loadEvent(tokens, &scenario.dataFormat, "fuzz.asi", lineNumber, scenario.version);
      else if (startsWith(keyword, "Gate") || keyword == "TargetGateData" || keyword == "BodyGateData")
        gate->Load(tokens, &scenario, lineNumber);
      else
        beam->Load(tokens, &scenario, lineNumber);
    }
    scenario.makeRefLinks();
    // The same model is updated four times in a row, from before zero to a very large time, so
    // each step starts from the state the last one left.
    for (double time : {-1.0, 0.0, 15.0, 1e9})
      scenario.update(time, false);
    scenario.isValid();
    std::ostringstream saved;
    platform->Save(saved, &scenario.dataFormat, false);
    scenario.cull(0.5f);
  }

  // std::cout must get its own buffer back before messages is destroyed at the return, or the next
  // write would go through a dangling pointer.
  std::cout.rdbuf(output);
  setErrorStreamUD(*previous);
  return 0;
}
