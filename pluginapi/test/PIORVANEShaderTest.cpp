/*
 * Checks how shader sources and values of three types are sent to the host and read back. Table
 * rows compare the sent record and returned status; a separate test lets the host fill a list and
 * read the entity id.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEShader.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PIORVANE;
using namespace PITest;

namespace
{

constexpr PIServerFunctions_t SHADER = PI_SERVERFUNC_ORVANE_SHADER;
// Output lists for the getter rows, at namespace scope so that rows can name their addresses.
std::vector<bool> bools;
std::vector<int> ints;
std::vector<float> floats;

/// A shader call: unanswered 1, answered 0.
CatchAllCase shader(const char* name, std::function<int()> call, std::vector<int32_t> sentInts,
  std::vector<double> doubles, std::vector<std::string> strings, std::vector<void*> pointers = {stubAddress()})
{
  // The status sits in ints[1]: sent as 1, overwritten with 0 by the reply.
  return {name, resultOf(call), SHADER, std::move(sentInts), std::move(doubles), std::move(strings),
    std::move(pointers), writesInt(1, 0), "1", "0"};
}

// Ints begin with selector, status and context, and int or bool values follow: {true, false, true}
// with context 1 gives {1, 1, 1, 1, 0, 1}. Floats go to the doubles instead, and an empty list
// leaves just the first three ints.
const CatchAllCase SHADER_CALLS[] = {
  shader("attachShader", [] { return attachShader(SHADER_PLATFORMMODEL, 7, "glow", "void main() {}"); }, {0, 1, 1},
    {}, {"glow", "void main() {}"}),
  shader("setShaderValueBSendsEachValueAsAnInt",
    [] { return setShaderValueB(SHADER_PLATFORMMODEL, 7, "on", {true, false, true}); }, {1, 1, 1, 1, 0, 1}, {},
    {"on"}),
  shader("setShaderValueISendsTheValuesBehindTheContext",
    [] { return setShaderValueI(SHADER_MAPLAYER, 7, "n", {4, -5, 6}); }, {2, 1, 2, 4, -5, 6}, {}, {"n"}),
  shader("setShaderValueFSendsTheValuesAsDoubles",
    [] { return setShaderValueF(SHADER_SCENARIO, 7, "f", {0.5f, 1.5f, -2.0f}); }, {3, 1, 0}, {0.5, 1.5, -2.0},
    {"f"}),
  shader("setShaderValueIWithNoValuesSendsNone", [] { return setShaderValueI(SHADER_SCENARIO, 7, "n", {}); },
    {2, 1, 0}, {}, {"n"}),
  shader("getShaderValueB", [] { return getShaderValueB(SHADER_SCENARIO, 7, "on", bools); }, {4, 1, 0}, {}, {"on"},
    {stubAddress(), &bools}),
  shader("getShaderValueI", [] { return getShaderValueI(SHADER_SCENARIO, 7, "n", ints); }, {5, 1, 0}, {}, {"n"},
    {stubAddress(), &ints}),
  shader("getShaderValueF", [] { return getShaderValueF(SHADER_SCENARIO, 7, "f", floats); }, {6, 1, 0}, {}, {"f"},
    {stubAddress(), &floats}),
};

INSTANTIATE_TEST_SUITE_P(PIORVANEShader, CatchAllCall, testing::ValuesIn(SHADER_CALLS), rowName<CatchAllCase>);

// 0x800000003 would read as 3 if cut to 32 bits.
TEST(ShaderValues, AreFilledByTheHostForTheEntityItReadsWhole)
{
  RecordingHost host;
  DOVeri::UniqueID_t seen = 0;
  host.answer(SHADER, 6, [&seen](PI_DATA_CATCHALL& record) -> void* {
    seen = *static_cast<const DOVeri::UniqueID_t*>(record.pointers[0]);
    *static_cast<std::vector<float>*>(record.pointers[1]) = {0.25f};
    // Filling the list does not change the status; this write does.
    record.ints[1] = 0;
    return nullptr;
  });
  std::vector<float> values;
  EXPECT_EQ(0, getShaderValueF(SHADER_PLATFORMMODEL, 0x800000003ull, "f", values));
  EXPECT_EQ(0x800000003ull, seen);
  EXPECT_EQ(std::vector<float>{0.25f}, values);
}

}
