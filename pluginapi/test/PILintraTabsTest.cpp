#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t TABS = PI_SERVERFUNC_LINTRA_TABS;

std::vector<std::string> g_names;

const CatchAllCase PLOT_TAB_CALLS[] = {
  {"getTabNamesAnswersTheHostsIntegerNotTheSize", resultOf([] {
     g_names = {"one"};
     const int answer = getTabNames(&g_names);
     return shown(answer) + " " + shown(g_names.size());
   }),
   TABS, {0, 1}, {}, {}, {&g_names},
   both(writesInt(1, 7), [](PI_DATA_CATCHALL& r) { static_cast<std::vector<std::string>*>(r.pointers[0])->clear(); }),
   "1 1", "7 0"},
  {"setCurrentTab", resultOf([] { return setCurrentTab("Radar"); }), TABS, {1, 1}, {}, {"Radar"}, {},
   writesInt(1, 0), "1", "0"},
  {"getCurrentTab", resultOf([] { return getCurrentTab(); }), TABS, {2}, {}, {""}, {}, writesString(0, "Radar"), "",
   "Radar"},
  {"createTab", resultOf([] { return createTab("Radar"); }), TABS, {3, 1}, {}, {"Radar"}, {}, writesInt(1, 0), "1",
   "0"},
  {"removeTab", resultOf([] { return removeTab("Radar"); }), TABS, {4, 1}, {}, {"Radar"}, {}, writesInt(1, 0), "1",
   "0"},
  {"renameTabSendsTheOldNameFirst", resultOf([] { return renameTab("Radar", "Sonar"); }), TABS, {5, 1}, {},
   {"Radar", "Sonar"}, {}, writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PILintraTabs, CatchAllCall, testing::ValuesIn(PLOT_TAB_CALLS), rowName<CatchAllCase>);

}
