// Runs arbitrary text, line by line, through the Load operations of a platform, a beam, a gate, a
// line-of-bearing group, a custom rendering and the generic data of one scenario model (words split
// at blanks; the keyword decides the record), then links the model, updates it at a few times and
// writes it as ASI text: codes and messages, never a crash.
#include <cstddef>
#include <cstdint>
#include <iostream>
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
  return text.rfind(prefix, 0) == 0;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::ostringstream messages;
  std::ostream* previous = g_ErrorStreamUD;
  setErrorStreamUD(messages);
  std::streambuf* output = std::cout.rdbuf(messages.rdbuf());

  {
    ScenarioUD scenario;
    auto* platform = new PlatformUD(&scenario, new PlatformHeaderUD(1, &scenario.dataFormat));
    platform->AddToScenario(&scenario);
    auto* beam = new BeamUD(platform, new BeamHeaderUD(2));
    beam->AddToScenario(&scenario);
    auto* gate = new GateUD(beam, new GateHeaderUD(3));
    gate->AddToScenario(&scenario);
    auto* group = new LOBGroupUD(platform, new LOBGroupHeaderUD(4));
    group->addToScenario(&scenario);
    auto* rendering = new CustomRenderingUD(platform, new CustomRenderingHeaderUD(5));
    platform->AddCustomRendering(rendering);
    rendering->AddToScenario(&scenario);
    GenericDataUD* generic = scenario.createGenericData(1);

    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    uint64_t lineNumber = 0;
    while (std::getline(text, line))
    {
      const std::vector<std::string> tokens = words(line);
      ++lineNumber;
      if (tokens.empty())
        continue;
      const std::string& keyword = tokens[0];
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
    for (double time : {-1.0, 0.0, 15.0, 1e9})
      scenario.update(time, false);
    scenario.isValid();
    std::ostringstream saved;
    platform->Save(saved, &scenario.dataFormat, false);
    scenario.cull(0.5f);
  }

  std::cout.rdbuf(output);
  setErrorStreamUD(*previous);
  return 0;
}
