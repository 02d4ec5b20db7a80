#pragma once

// A scenario as the recording host tells it to the client calls of the editor's menus: whether it
// exists, the clock mode and the entities' types and platform names; and the context-menu requests
// that the editor sent.

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"

namespace ShellTest
{

/// The selectors of the host's context-menu request.
enum ContextMenuRequest : int
{
  REGISTER_CALLBACK = 0,
  REMOVE_CALLBACK = 1,
  ADD_ITEM = 2,
  ADD_SEPARATOR = 3,
  ADD_SUB_MENU = 4
};

/// What the recording host answers about the scenario.
struct RecordingScenario
{
  bool initialized = true;
  DOVeri::PIClockMode_t clockMode = DOVeri::PI_CLOCKMODE_STEP;
  std::map<uint64_t, DOVeri::PIScenarioObjectType_t> types;
  /// Platform names by id.
  std::map<uint64_t, std::string> names;
  /// The menu that the host hands back for every new submenu.
  void* submenu = nullptr;

  /// Makes the host answer from this scenario while both live.
  void serve(PITest::RecordingHost& host)
  {
    host.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [this](PI_DATA_CATCHALL& record) {
      record.ints[0] = initialized ? 1 : 0;
      return nullptr;
    });
    host.answer(PI_SERVERFUNC_DATA_CLOCK, 2, [this](PI_DATA_CATCHALL& record) {
      record.ints[1] = clockMode;
      return nullptr;
    });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_GETOBJECTTYPE, [this](DOVeri::PI_DATA_STRUCT& record) {
      const auto found = types.find(record.id);
      record.int1 = found == types.end() ? DOVeri::PI_OBJECT_NONE : found->second;
      return nullptr;
    });
    host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_GETHEADER, [this](DOVeri::PI_DATA_STRUCT& record) {
      const auto found = names.find(record.id);
      if (found != names.end() && record.objectType == DOVeri::PI_OBJECT_PLATFORM)
        static_cast<DOVeri::PIPlatformHeader*>(record.pointer1)->callsign = found->second;
      return nullptr;
    });
    host.answer(PI_SERVERFUNC_ORVANE_CONTEXTMENU, ADD_SUB_MENU, [this](PI_DATA_CATCHALL& record) {
      record.pointers[0] = submenu;
      return nullptr;
    });
  }
};

/// One context-menu request as "item <text> <weight> @<menu>", "separator <weight> @<menu>" or
/// "submenu <text> <weight> @<parent>", the menus named by the test.
inline std::vector<std::string> menuRequests(const PITest::RecordingHost& host, const std::map<void*, std::string>& menus)
{
  const auto menuName = [&menus](void* menu) {
    const auto found = menus.find(menu);
    return found == menus.end() ? std::string("?") : found->second;
  };
  std::vector<std::string> requests;
  for (const PITest::RecordedRequest& call : host.callsOf(PI_SERVERFUNC_ORVANE_CONTEXTMENU))
  {
    switch (call.selector())
    {
    case ADD_ITEM:
      requests.push_back("item " + call.strings.at(0) + " " + std::to_string(call.ints.at(2)) + " @" +
                         menuName(call.pointers.at(0)));
      break;
    case ADD_SEPARATOR:
      requests.push_back("separator " + std::to_string(call.ints.at(2)) + " @" + menuName(call.pointers.at(0)));
      break;
    case ADD_SUB_MENU:
      requests.push_back("submenu " + call.strings.at(0) + " " + std::to_string(call.ints.at(1)) + " @" +
                         menuName(call.pointers.at(1)));
      break;
    default:
      break;
    }
  }
  return requests;
}

}
