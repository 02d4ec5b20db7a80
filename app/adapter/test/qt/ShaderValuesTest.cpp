// The client library's shader calls through the Qt plug-in server's dispatcher into the application
// adapter's shader manager: shader functions in the virtual programs, and uniforms of one to four
// Boolean, integer or float components, of the scenario's and a platform model's state sets.

#include <osg/Program>
#include <osg/StateSet>
#include <osg/Uniform>
#include <osgEarth/VirtualProgram>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEShader.h"

namespace {

// The tests set, read back and attach through the client library, then look at the scene graph
// itself to see where the value or function ended up. The fixture supplies the store, the viewer
// and the log that takeLines() hands over. A successful call returns 0 and logs nothing, while a
// refused one returns 1. The helpers fetch from the scenario's state set anew at every call, so a
// test sees the state after the latest change. Platform tests first add a platform to the store
// and then find its node in the scene.
class ShaderValuesTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  /// The virtual program of the scenario's state set; null when none.
  osgEarth::VirtualProgram* scenarioProgram() const
  {
    return osgEarth::VirtualProgram::get(viewer->getSceneManager()->getScenarioManager()->getStateSet());
  }
  /// The entry point of the program's function of that name; "" when none.
  static std::string entryPoint(const osgEarth::VirtualProgram* program, const std::string& name)
  {
    osgEarth::VirtualProgram::Function function;
    // The null check comes first, so a state set without a virtual program gives "" just as a
    // missing function does.
    return program && program->getFunction(name, function) ? function.entryPoint : std::string();
  }

  /// The uniform of that name on the scenario's state set; null when none.
  const osg::Uniform* scenarioUniform(const std::string& name) const
  {
    const osg::StateSet* stateSet = viewer->getSceneManager()->getScenarioManager()->getStateSet();
    return stateSet ? stateSet->getUniform(name) : nullptr;
  }
};

}

TEST_F(ShaderValuesTest, ValuesMakeUniformsOfTheirKindAndCount)
{
  // The number of values picks the type: three floats give FLOAT_VEC3, one integer gives INT and
  // four Booleans give BOOL_VEC4.
  EXPECT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", {0.5f, 0.25f, 1.f}), 0);
  const osg::Uniform* tint = scenarioUniform("tint");
  ASSERT_NE(tint, nullptr);
  EXPECT_EQ(tint->getType(), osg::Uniform::FLOAT_VEC3);
  osg::Vec3 value;
  EXPECT_TRUE(tint->get(value));
  EXPECT_EQ(value, osg::Vec3(0.5f, 0.25f, 1.f));
  std::vector<float> floats;
  EXPECT_EQ(PIORVANE::getShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", floats), 0);
  EXPECT_EQ(floats, (std::vector<float>{0.5f, 0.25f, 1.f}));

  EXPECT_EQ(PIORVANE::setShaderValueI(PIORVANE::SHADER_SCENARIO, 0, "mode", {3}), 0);
  EXPECT_EQ(scenarioUniform("mode")->getType(), osg::Uniform::INT);
  EXPECT_EQ(PIORVANE::setShaderValueB(PIORVANE::SHADER_SCENARIO, 0, "flags", {true, false, true, true}), 0);
  EXPECT_EQ(scenarioUniform("flags")->getType(), osg::Uniform::BOOL_VEC4);
  // One element is put in beforehand to show that the getter clears its output: appending would
  // leave five elements instead of four.
  std::vector<bool> flags{false};
  EXPECT_EQ(PIORVANE::getShaderValueB(PIORVANE::SHADER_SCENARIO, 0, "flags", flags), 0);
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true, true})) << "emptied first";
  std::vector<int> ints;
  EXPECT_EQ(PIORVANE::getShaderValueI(PIORVANE::SHADER_SCENARIO, 0, "mode", ints), 0);
  EXPECT_EQ(ints, std::vector<int>{3});
  EXPECT_TRUE(takeLines().empty());

  // Setting again with another count makes a uniform of the new type.
  EXPECT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", {2.f}), 0);
  // The uniform is looked up again because the pointer fetched earlier may refer to one that is no
  // longer in the state set.
  EXPECT_EQ(scenarioUniform("tint")->getType(), osg::Uniform::FLOAT);
}

TEST_F(ShaderValuesTest, RefusalsNameTheOperation)
{
  // Five values is one more than the largest vector uniform holds.
  EXPECT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", {1, 2, 3, 4, 5}), 1);
  EXPECT_EQ(takeLines(), error("setShaderValueF(): Invalid number of arguments."));
  // This refusal leaves no line in the adapter's log: the exact list compared at the end of the
  // test starts with the getShaderValueI() error.
  EXPECT_EQ(PIORVANE::setShaderValueI(PIORVANE::SHADER_SCENARIO, 0, "mode", {}), 1) << "refused by the client library";
  // The refused call with five values must not leave a uniform behind, not even a shortened one.
  EXPECT_EQ(scenarioUniform("tint"), nullptr);

  // A single float makes a FLOAT uniform, so the integer and Boolean getters below find the name
  // but not their type.
  PIORVANE::setShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", {1.f});
  std::vector<int> ints;
  std::vector<bool> flags;
  EXPECT_EQ(PIORVANE::getShaderValueI(PIORVANE::SHADER_SCENARIO, 0, "tint", ints), 1);
  EXPECT_TRUE(ints.empty());
  EXPECT_EQ(PIORVANE::getShaderValueB(PIORVANE::SHADER_SCENARIO, 0, "tint", flags), 1);
  EXPECT_EQ(PIORVANE::getShaderValueB(PIORVANE::SHADER_SCENARIO, 0, "none", flags), 1);
  EXPECT_EQ(PIORVANE::setShaderValueB(static_cast<PIORVANE::ShaderContext>(3), 0, "flag", {true}), 1);
  // No platform was added in this test, so 4242 matches nothing in the scenario.
  EXPECT_EQ(PIORVANE::setShaderValueB(PIORVANE::SHADER_PLATFORMMODEL, 4242, "flag", {true}), 1);
  std::vector<float> floats;
  EXPECT_EQ(PIORVANE::getShaderValueF(PIORVANE::SHADER_MAPLAYER, 0, "flag", floats), 1);
  // The lines are compared as a whole and in call order, so an extra, missing or swapped message
  // fails too. error() gives a list of lines, hence the [0] to take its one line.
  EXPECT_EQ(takeLines(), (Lines{error("getShaderValueI(): Value type not integer.")[0],
                           error("getShaderValueB(): Value type not Boolean.")[0],
                           error("getShaderValueB(): Unknown name for values.")[0],
                           error("setShaderValueB(): Shader Context not supported.")[0],
                           error("setShaderValueB(): Failed to find platform.")[0],
                           error("getShaderValueF(): Failed to find map layer.")[0]}));
}

TEST_F(ShaderValuesTest, APlatformsValuesAreOnItsModel)
{
  // The id given by the store serves both as the argument of the shader calls and as the key for
  // finding the node in the scene.
  const uint64_t platform = kelVisTest::StoreBuilder(store).addPlatform("ship");
  EXPECT_EQ(PIORVANE::setShaderValueI(PIORVANE::SHADER_PLATFORMMODEL, platform, "band", {1, 2}), 0);
  const kelVis::PlatformNode* node = viewer->getSceneManager()->getScenarioManager()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node, nullptr);
  const osg::Uniform* band = node->getModel()->getStateSet()->getUniform("band");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->getType(), osg::Uniform::INT_VEC2);
  // The same name on the scenario stays unset, which shows that the context argument chooses the
  // state set.
  EXPECT_EQ(scenarioUniform("band"), nullptr);
  std::vector<int> ints;
  EXPECT_EQ(PIORVANE::getShaderValueI(PIORVANE::SHADER_PLATFORMMODEL, platform, "band", ints), 0);
  EXPECT_EQ(ints, (std::vector<int>{1, 2}));
}

namespace {

/// A fragment function that multiplies the colour by the uniform "tint".
const char* const kTint =
  "#pragma vp_entryPoint tintIt\n"
  "#pragma vp_location fragment_coloring\n"
  "uniform vec4 tint;\n"
  "void tintIt(inout vec4 color) { color *= tint; }\n";

}

TEST_F(ShaderValuesTest, AttachedShadersAreTheFunctionsOfTheirNamesInTheStateSetsVirtualProgram)
{
  // The function is filed under the shader name passed to the call, "tint", and not under its
  // entry point, "tintIt".
  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_SCENARIO, 77, "tint", kTint), 0) << "the id is not looked at";
  EXPECT_EQ(entryPoint(scenarioProgram(), "tint"), "tintIt");
  const std::string darken =
    "#pragma vp_entryPoint darken\n#pragma vp_location fragment_coloring\nvoid darken(inout vec4 c) { c.rgb *= 0.5; }\n";
  // This source has another entry point but reuses the name "tint", so the entry point found
  // afterwards tells which code is in force.
  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_SCENARIO, 0, "tint", darken), 0);
  EXPECT_EQ(entryPoint(scenarioProgram(), "tint"), "darken") << "the earlier code of that name is replaced";
  // Exactly one name remains, so the second source took the place of the first instead of joining
  // it.
  EXPECT_EQ(scenarioProgram()->getFunctionNames(), std::vector<std::string>{"tint"});

  const uint64_t platform = kelVisTest::StoreBuilder(store).addPlatform("ship");
  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_PLATFORMMODEL, platform, "glow", kTint), 0);
  kelVis::PlatformNode* node = viewer->getSceneManager()->getScenarioManager()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(entryPoint(osgEarth::VirtualProgram::get(node->getModel()->getStateSet()), "glow"), "tintIt");
  // The scenario's program exists and still holds "tint", so the empty result means that "glow" in
  // particular is absent there.
  EXPECT_EQ(entryPoint(scenarioProgram(), "glow"), "") << "the platform's own";
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(ShaderValuesTest, ShadersThatCannotBeLoadedAreRefusedByName)
{
  const uint64_t platform = kelVisTest::StoreBuilder(store).addPlatform("ship");
  kelVis::PlatformNode* node = viewer->getSceneManager()->getScenarioManager()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node, nullptr);
  // A plain osg::Program fills the same attribute slot, PROGRAM, that a virtual program would
  // need, so the model's state set has no room for one.
  node->getModel()->getOrCreateStateSet()->setAttribute(new osg::Program);

  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_SCENARIO, 0, "plain", "void main() {}"), 1);
  // Entry point and location are given as in the sources that load, so the include line is what
  // sets this one apart.
  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_SCENARIO, 0, "file",
              "#pragma vp_entryPoint f\n#pragma vp_location fragment_coloring\n#pragma include /etc/passwd\n"
              "void f(inout vec4 c) {}\n"), 1);
  // The same source loads in the test above, so the refusal comes from the model's state set and
  // not from the code.
  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_PLATFORMMODEL, platform, "tint", kTint), 1)
    << "the model draws with a program of its own";
  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_PLATFORMMODEL, 4242, "tint", kTint), 1);
  EXPECT_EQ(PIORVANE::attachShader(PIORVANE::SHADER_MAPLAYER, 9, "tint", kTint), 1);
  EXPECT_EQ(PIORVANE::attachShader(static_cast<PIORVANE::ShaderContext>(3), 0, "tint", kTint), 1);
  // The first three messages differ just in the quoted shader name, which ties each one to its
  // call. The other three report a target that was not found or is not supported, and name no
  // shader.
  EXPECT_EQ(takeLines(),
    (Lines{error("attachShader(): Failed to load shader \"plain\". Check console for error messages.")[0],
      error("attachShader(): Failed to load shader \"file\". Check console for error messages.")[0],
      error("attachShader(): Failed to load shader \"tint\". Check console for error messages.")[0],
      error("attachShader(): Failed to find platform.")[0], error("attachShader(): Failed to find map layer.")[0],
      error("attachShader(): Shader Context not supported.")[0]}));
  // An empty list shows that the failed loads left no function under "plain" or "file".
  EXPECT_EQ(scenarioProgram()->getFunctionNames(), std::vector<std::string>{});
}
