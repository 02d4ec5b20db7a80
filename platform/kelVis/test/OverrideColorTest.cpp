// Recolouring a part of the scene, and the picked entity's highlight that rests on it.

#include <gtest/gtest.h>
#include <osg/StateSet>
#include <osg/TexEnvCombine>
#include "kelVis/OverrideColor.h"
#include "kelVis/PickerHighlightShader.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "test/StoreBuilder.h"

using kelVis::OverrideColor;

namespace {

// Reads the texture combiner that a recolouring leaves on a state set, and checks it first
// directly and then through the picked entity's highlight. A missing attribute gives null, which
// the tests take as "not recoloured"; the state set itself must exist. The highlight puts the same
// combiner on the entity's own state set, only while it is enabled and an entity is highlighted.
const osg::TexEnvCombine* combinerOf(const osg::StateSet* state)
{
  return dynamic_cast<const osg::TexEnvCombine*>(
    state->getTextureAttribute(OverrideColor::kTextureUnit, osg::StateAttribute::TEXENV));
}

}

TEST(OverrideColorTest, CombinesTheColourAsTheModeSays)
{
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  osg::ref_ptr<OverrideColor> color = new OverrideColor(state);
  EXPECT_EQ(combinerOf(state), nullptr) << "OFF until a mode is set";
  color->setColor(osg::Vec4f(1.0f, 0.0f, 0.0f, 0.5f));
  color->setCombineMode(OverrideColor::REPLACE_COLOR);
  ASSERT_NE(combinerOf(state), nullptr);
  EXPECT_EQ(combinerOf(state)->getCombine_RGB(), static_cast<GLint>(osg::TexEnvCombine::REPLACE));
  EXPECT_EQ(combinerOf(state)->getSource0_RGB(), static_cast<GLint>(osg::TexEnvCombine::CONSTANT));
  EXPECT_EQ(combinerOf(state)->getConstantColor(), osg::Vec4(1.0f, 0.0f, 0.0f, 0.5f));
  // Alpha is still multiplied while the RGB is replaced.
  EXPECT_EQ(combinerOf(state)->getCombine_Alpha(), static_cast<GLint>(osg::TexEnvCombine::MODULATE));
  // The fixed pipeline applies a unit's combiner only when texturing is on for that unit, so a
  // texture has to come and go with the combiner.
  EXPECT_NE(state->getTextureAttribute(OverrideColor::kTextureUnit, osg::StateAttribute::TEXTURE), nullptr);
  color->setCombineMode(OverrideColor::MULTIPLY_COLOR);
  EXPECT_EQ(combinerOf(state)->getCombine_RGB(), static_cast<GLint>(osg::TexEnvCombine::MODULATE));
  EXPECT_EQ(combinerOf(state)->getSource0_RGB(), static_cast<GLint>(osg::TexEnvCombine::PREVIOUS));
  color->setCombineMode(OverrideColor::OFF);
  EXPECT_EQ(combinerOf(state), nullptr);
  EXPECT_EQ(state->getTextureAttribute(OverrideColor::kTextureUnit, osg::StateAttribute::TEXTURE), nullptr);
}

TEST(OverrideColorTest, HighlightFollowsThePickedEntityUntilItGoes)
{
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build(store);
  const kelData::ObjectId id = build.addPlatform("p");
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  scenario->bind(&store);
  kelVis::PickerHighlightShader highlight(scenario->getOrCreateStateSet());
  highlight.installShaderProgram(false);
  EXPECT_TRUE(highlight.isInstalled());
  EXPECT_FALSE(highlight.isEnabled());

  kelVis::EntityNode* node = scenario->find(id);
  highlight.setHighlighted(node);
  // The node may not have a state set yet, and the helper needs one to read from.
  EXPECT_EQ(combinerOf(node->getOrCreateStateSet()), nullptr) << "installed disabled";
  // Enabling must colour the entity that was already highlighted, without setting it again.
  highlight.setEnabled(true);
  ASSERT_NE(combinerOf(node->getStateSet()), nullptr);
  EXPECT_EQ(combinerOf(node->getStateSet())->getConstantColor(), osg::Vec4(highlight.color()));
  highlight.setHighlighted(nullptr);
  EXPECT_EQ(combinerOf(node->getStateSet()), nullptr);

  highlight.setHighlighted(node);
  // The node pointer is not used after this; only the highlight is asked, and it must have let go
  // of the entity.
  store.removeEntity(id);
  EXPECT_EQ(highlight.highlighted(), nullptr);
  highlight.setEnabled(false);  // nothing left to change
}
