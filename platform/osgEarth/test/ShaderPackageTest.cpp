#include <gtest/gtest.h>

#include <osgEarth/ShaderPackage>
#include "test/MessageRecorder.h"

using osgEarth::ShaderPackage;
using osgEarth::VirtualProgram;

namespace {

// The entry point differs from the names the source is stored under, so a mix-up of name and entry
// point would show.
const char* const kTint =
  "#version 120\n"
  "#pragma vp_entryPoint tintIt\n"
  "#pragma vp_location fragment_coloring\n"
  "uniform vec4 tint;\n"
  "void tintIt(inout vec4 color) { color *= tint; }\n";

struct Refusal
{
  const char* source;
  const char* reason;
};

}

TEST(ShaderPackageTest, PragmasSayWhatASourceDefinesAndWhereItRuns)
{
  struct Case
  {
    const char* source;
    const char* entryPoint;
    VirtualProgram::Location location;
    float order;
  };
  const Case cases[] = {
    {kTint, "tintIt", VirtualProgram::FRAGMENT_COLORING, 1.f},
    {"#pragma vp_entryPoint lift\r\n# pragma  vp_location   vertex_model\r\n#pragma vp_order -2.5\r\n"
     "void lift (inout vec4 v) { v.z += 1.0; }\r\n",
      "lift", VirtualProgram::VERTEX_MODEL, -2.5f},
    {"  #pragma vp_location vertex_view\n#pragma vp_entryPoint v\n#pragma optimize(off)\nvoid v(inout vec4 x) {}\n",
      "v", VirtualProgram::VERTEX_VIEW, 1.f},
    {"#pragma vp_entryPoint c\n#pragma vp_location vertex_clip\nvoid\n  c\t(inout vec4 x) {}\n", "c",
      VirtualProgram::VERTEX_CLIP, 1.f},
    {"#pragma vp_entryPoint l\n#pragma vp_location fragment_lighting\n#pragma vp_order 7\nvoid l(inout vec4 x) {}\n",
      "l", VirtualProgram::FRAGMENT_LIGHTING, 7.f},
  };
  for (const Case& c : cases)
  {
    VirtualProgram::Function function;
    std::string reason;
    ASSERT_TRUE(ShaderPackage::parse("name", c.source, function, reason)) << c.source << reason;
    EXPECT_EQ(function.name, "name");
    EXPECT_EQ(function.entryPoint, c.entryPoint);
    EXPECT_EQ(function.source, c.source);
    EXPECT_EQ(function.location, c.location);
    // Exact comparison works because 1, -2.5 and 7 are all exact in a float.
    EXPECT_EQ(function.order, c.order);
  }
}

TEST(ShaderPackageTest, SourcesThatDoNotSayWhereTheyRunOrAskForFilesAreRefused)
{
  // Several rows are near misses. "2x" starts with a number and "nan" is accepted by common number
  // parsers, yet both are refused as orders. "void ff" and "avoid f" contain the text "void f", so
  // a plain substring search for the definition would wrongly accept them.
  const Refusal refusals[] = {
    {"void f(inout vec4 c) {}\n", "Shader \"s\" names no entry point (#pragma vp_entryPoint)"},
    {"#pragma vp_entryPoint f\nvoid f(inout vec4 c) {}\n", "Shader \"s\" names no location (#pragma vp_location)"},
    {"#pragma vp_entryPoint f\n#pragma vp_location geometry\nvoid f(inout vec4 c) {}\n",
      "Shader \"s\": unknown location \"geometry\""},
    {"#pragma vp_entryPoint f\n#pragma vp_location fragment_coloring\n#pragma vp_order 2x\nvoid f(inout vec4 c) {}\n",
      "Shader \"s\": the order \"2x\" is not a number"},
    {"#pragma vp_entryPoint f\n#pragma vp_location fragment_coloring\n#pragma vp_order nan\nvoid f(inout vec4 c) {}\n",
      "Shader \"s\": the order \"nan\" is not a number"},
    {"#pragma vp_entryPoint f(x);g\n#pragma vp_location fragment_coloring\n",
      "Shader \"s\": the entry point \"f(x);g\" is not a GLSL name"},
    {"#pragma vp_entryPoint f\n#pragma vp_location fragment_coloring\nvoid ff(inout vec4 c) {}\n",
      "Shader \"s\" does not define its entry point \"f\""},
    {"#pragma vp_entryPoint f\n#pragma vp_location fragment_coloring\navoid f(inout vec4 c) {}\n",
      "Shader \"s\" does not define its entry point \"f\""},
    {"#pragma vp_entryPoint f\n#pragma vp_location fragment_coloring\n#pragma include ../../etc/passwd\n"
     "void f(inout vec4 c) {}\n",
      "Shader \"s\": files are not included (#pragma include ../../etc/passwd)"},
  };
  for (const Refusal& refusal : refusals)
  {
    VirtualProgram::Function function;
    std::string reason;
    EXPECT_FALSE(ShaderPackage::parse("s", refusal.source, function, reason)) << refusal.source;
    EXPECT_EQ(reason, refusal.reason);
  }
}

TEST(ShaderPackageTest, ALoadedShaderIsTheProgramsFunctionOfItsNameAndRefusalsAreReported)
{
  // Made before the first load so that it catches each message of the test.
  osgEarthTest::MessageRecorder messages;
  osg::ref_ptr<VirtualProgram> program = new VirtualProgram;
  // Adding a name again replaces its source: the first "tint" has no location and would be
  // refused, so the load succeeds only with kTint. Adding "broken" reports nothing; its refusal
  // comes when it is loaded.
  ShaderPackage package;
  package.add("tint", "#pragma vp_entryPoint old\n");
  package.add("tint", kTint);
  package.add("broken", "void f() {}\n");
  ASSERT_TRUE(package.load(program.get(), "tint"));
  VirtualProgram::Function function;
  ASSERT_TRUE(program->getFunction("tint", function));
  EXPECT_EQ(function.entryPoint, "tintIt");
  EXPECT_EQ(function.source, kTint);

  EXPECT_FALSE(package.load(program.get(), "missing"));
  EXPECT_FALSE(package.load(program.get(), "broken"));
  EXPECT_FALSE(package.load(nullptr, "tint"));
  // The failed loads have added nothing to the program.
  EXPECT_EQ(program->getFunctionNames(), std::vector<std::string>{"tint"});
  EXPECT_EQ(messages.messages(), (std::vector<std::string>{
    "[osgEarth] Shader \"missing\" is not in the package\n",
    "[osgEarth] Shader \"broken\" names no entry point (#pragma vp_entryPoint)\n",
    "[osgEarth] Shader \"tint\" has no virtual program to go into\n"}));
}
