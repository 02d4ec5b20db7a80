#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include "pluginapi/PILintraScripts.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PILintra;

namespace
{

constexpr PIServerFunctions_t PML = PI_SERVERFUNC_LINTRA_PML;
constexpr PIServerFunctions_t PYTHON = PI_SERVERFUNC_LINTRA_PYTHON;

std::istringstream g_script("plot 1\n");

const CatchAllCase SCRIPT_CALLS[] = {
  {"savePMLScriptWithDefaultFlags", effectOf([] { savePMLScript("plots.pml"); }), PML,
   {0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1}, {}, {"plots.pml"}, {}, writesNothing(), "", ""},
  {"savePMLScriptWithEveryFlagFalse", effectOf([] {
     savePMLScript("plots.pml", false, false, false, false, false, false, false, false, false, false);
   }),
   PML, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {"plots.pml"}, {}, writesNothing(), "", ""},
  {"savePMLScriptFlagsInTheirOrder", effectOf([] {
     savePMLScript("", false, true, false, false, false, false, false, true, true, false);
   }),
   PML, {0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0}, {}, {""}, {}, writesNothing(), "", ""},
  {"loadPMLScript", resultOf([] { return loadPMLScript("plots.pml"); }), PML, {1, 0}, {}, {"plots.pml"}, {},
   writesInt(1, 1), "0", "1"},
  {"loadPMLScriptStream", resultOf([] { return loadPMLScriptStream(g_script, "plots.pml"); }), PML, {2, 0}, {},
   {"plots.pml"}, {&g_script}, writesInt(1, 1), "0", "1"},
  {"runPythonCode", resultOf([] { return runPythonCode("print(1)"); }), PYTHON, {0, 1}, {}, {"print(1)"}, {},
   writesInt(1, 0), "1", "0"},
  {"runPythonCodeSendsEmptyCode", resultOf([] { return runPythonCode(""); }), PYTHON, {0, 1}, {}, {""}, {},
   writesInt(1, 0), "1", "0"},
};

INSTANTIATE_TEST_SUITE_P(PILintraScripts, CatchAllCall, testing::ValuesIn(SCRIPT_CALLS), rowName<CatchAllCase>);

TEST(PILintraScriptsTest, TheHostReadsTheCallersStreamDuringTheCall)
{
  RecordingHost host;
  std::string read;
  host.answer(PML, 2, [&read](PI_DATA_CATCHALL& record) -> void* {
    std::getline(*static_cast<std::istream*>(record.pointers[0]), read);
    record.ints[1] = 1;
    return nullptr;
  });
  std::istringstream script("plot 1\nplot 2\n");
  EXPECT_EQ(1, loadPMLScriptStream(script, "plots.pml"));
  EXPECT_EQ("plot 1", read);
  std::string rest;
  std::getline(script, rest);
  EXPECT_EQ("plot 2", rest);
}

}
