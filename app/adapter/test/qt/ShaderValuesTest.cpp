// The client library's shader value calls through the Qt plug-in server's dispatcher into the
// application adapter's shader manager: uniforms of one to four Boolean, integer or float components
// on the scenario's and a platform model's state sets.

#include <osg/StateSet>
#include <osg/Uniform>
#include "QtAdapterFixture.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEShader.h"

namespace {

class ShaderValuesTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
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
  std::vector<bool> flags{false};
  EXPECT_EQ(PIORVANE::getShaderValueB(PIORVANE::SHADER_SCENARIO, 0, "flags", flags), 0);
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true, true})) << "emptied first";
  std::vector<int> ints;
  EXPECT_EQ(PIORVANE::getShaderValueI(PIORVANE::SHADER_SCENARIO, 0, "mode", ints), 0);
  EXPECT_EQ(ints, std::vector<int>{3});
  EXPECT_TRUE(takeLines().empty());

  // Setting again with another count makes a uniform of the new type.
  EXPECT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", {2.f}), 0);
  EXPECT_EQ(scenarioUniform("tint")->getType(), osg::Uniform::FLOAT);
}

TEST_F(ShaderValuesTest, RefusalsNameTheOperation)
{
  EXPECT_EQ(PIORVANE::setShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", {1, 2, 3, 4, 5}), 1);
  EXPECT_EQ(takeLines(), error("setShaderValueF(): Invalid number of arguments."));
  EXPECT_EQ(PIORVANE::setShaderValueI(PIORVANE::SHADER_SCENARIO, 0, "mode", {}), 1) << "refused by the client library";
  EXPECT_EQ(scenarioUniform("tint"), nullptr);

  PIORVANE::setShaderValueF(PIORVANE::SHADER_SCENARIO, 0, "tint", {1.f});
  std::vector<int> ints;
  std::vector<bool> flags;
  EXPECT_EQ(PIORVANE::getShaderValueI(PIORVANE::SHADER_SCENARIO, 0, "tint", ints), 1);
  EXPECT_TRUE(ints.empty());
  EXPECT_EQ(PIORVANE::getShaderValueB(PIORVANE::SHADER_SCENARIO, 0, "tint", flags), 1);
  EXPECT_EQ(PIORVANE::getShaderValueB(PIORVANE::SHADER_SCENARIO, 0, "none", flags), 1);
  EXPECT_EQ(PIORVANE::setShaderValueB(static_cast<PIORVANE::ShaderContext>(3), 0, "flag", {true}), 1);
  EXPECT_EQ(PIORVANE::setShaderValueB(PIORVANE::SHADER_PLATFORMMODEL, 4242, "flag", {true}), 1);
  std::vector<float> floats;
  EXPECT_EQ(PIORVANE::getShaderValueF(PIORVANE::SHADER_MAPLAYER, 0, "flag", floats), 1);
  EXPECT_EQ(takeLines(), (Lines{error("getShaderValueI(): Value type not integer.")[0],
                           error("getShaderValueB(): Value type not Boolean.")[0],
                           error("getShaderValueB(): Unknown name for values.")[0],
                           error("setShaderValueB(): Shader Context not supported.")[0],
                           error("setShaderValueB(): Failed to find platform.")[0],
                           error("getShaderValueF(): Failed to find map layer.")[0]}));
}

TEST_F(ShaderValuesTest, APlatformsValuesAreOnItsModel)
{
  const uint64_t platform = kelVisTest::StoreBuilder(store).addPlatform("ship");
  EXPECT_EQ(PIORVANE::setShaderValueI(PIORVANE::SHADER_PLATFORMMODEL, platform, "band", {1, 2}), 0);
  const kelVis::PlatformNode* node = viewer->getSceneManager()->getScenarioManager()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node, nullptr);
  const osg::Uniform* band = node->getModel()->getStateSet()->getUniform("band");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->getType(), osg::Uniform::INT_VEC2);
  EXPECT_EQ(scenarioUniform("band"), nullptr);
  std::vector<int> ints;
  EXPECT_EQ(PIORVANE::getShaderValueI(PIORVANE::SHADER_PLATFORMMODEL, platform, "band", ints), 0);
  EXPECT_EQ(ints, (std::vector<int>{1, 2}));
}
