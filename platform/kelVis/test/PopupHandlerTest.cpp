// The pop-up balloon without drawing: its title and hover text, its size from the padding and
// spacing, where it stands (by the entity or in the corner), and when it goes.

#include <gtest/gtest.h>
#include <osg/Viewport>
#include <osgText/Text>
#include "kelVis/PlatformNode.h"
#include "kelVis/PopupHandler.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "StoreBuilder.h"

namespace {

class HoverContent : public kelVis::LabelContentCallback
{
public:
  std::string createString(const kelData::PlatformPrefs&, const kelData::PlatformUpdate&,
    const kelData::DisplayFields& fields) override
  {
    return fields.xlat() ? "Lat 0.0" : "label";
  }
};

class PopupHandlerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    platform = build.addPlatform("HOVER");
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0);
    {
      kelData::DataStore::Transaction txn;
      store.mutable_platformPrefs(platform, &txn)->mutable_commonprefs()->mutable_labelprefs()
        ->mutable_hoverdisplayfields()->set_xlat(true);
      txn.commit();
    }
    scenario->bind(&store);
    store.update(0.0);
    node = scenario->find(platform);
    node->setLabelContentCallback(new HoverContent);
    // A camera 1 000 km straight above the platform, the platform in the middle of 800 x 600 pixels.
    osg::Vec3d at;
    ASSERT_EQ(node->getPosition(&at), 0);
    osg::Vec3d up = at;
    up.normalize();
    osg::Camera* camera = view->getCamera();
    camera->setViewport(new osg::Viewport(0.0, 0.0, 800.0, 600.0));
    camera->setViewMatrixAsLookAt(at + up * 1.0e6, at, osg::Vec3d(0.0, 0.0, 1.0));
    camera->setProjectionMatrixAsPerspective(30.0, 800.0 / 600.0, 1.0, 1.0e8);
  }

  osg::Vec3d balloonAt() const { return handler->getBalloon()->getMatrix().getTrans(); }

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  osg::ref_ptr<kelVis::PopupHandler> handler = new kelVis::PopupHandler(view.get());
  kelData::ObjectId platform = 0;
  kelVis::EntityNode* node = nullptr;
};

}

TEST_F(PopupHandlerTest, TheBalloonTellsTheNameAndHoverTextBesideTheEntity)
{
  EXPECT_FALSE(handler->isShowing());
  EXPECT_EQ(view->getOrCreateHUD()->getNumChildren(), 1u) << "drawn in the view's HUD";
  handler->showPopup(node);
  ASSERT_TRUE(handler->isShowing());
  EXPECT_EQ(handler->getEntity(), node);
  EXPECT_EQ(handler->getTitle()->getText().createUTF8EncodedString(), "HOVER");
  EXPECT_EQ(handler->getContent()->getText().createUTF8EncodedString(), "Lat 0.0") << "the hover display fields";
  EXPECT_NEAR(balloonAt().x(), 410.0, 1e-6);
  EXPECT_NEAR(balloonAt().y(), 310.0, 1e-6);

  // Padding round the text on each side, spacing between title and text.
  const double width = handler->getWidth(), height = handler->getHeight();
  handler->setPadding(0);
  EXPECT_DOUBLE_EQ(handler->getWidth(), width - 20.0);
  EXPECT_DOUBLE_EQ(handler->getHeight(), height - 20.0);
  handler->setChildSpacing(0);
  EXPECT_DOUBLE_EQ(handler->getHeight(), height - 24.0);
  const osg::Vec3 titleAt = handler->getTitle()->getPosition();
  EXPECT_FLOAT_EQ(titleAt.y(), static_cast<float>(handler->getHeight())) << "the title at the top";

  handler->setShowInCorner(true);
  handler->update();
  EXPECT_NEAR(balloonAt().x(), 800.0 - 10.0 - handler->getWidth(), 1e-6);
  EXPECT_NEAR(balloonAt().y(), 10.0, 1e-6);

  handler->showPopup(nullptr);
  EXPECT_FALSE(handler->isShowing());
  EXPECT_EQ(handler->getEntity(), nullptr);
}

TEST_F(PopupHandlerTest, TheBalloonGoesAfterItsDurationOrWithItsEntity)
{
  handler->setDuration(0);
  handler->showPopup(node);
  handler->update();
  EXPECT_FALSE(handler->isShowing()) << "limited to no time";

  handler->setLimitVisibility(false);
  handler->showPopup(node);
  handler->update();
  EXPECT_TRUE(handler->isShowing()) << "stays while not limited";

  store.removeEntity(platform);
  handler->update();
  EXPECT_FALSE(handler->isShowing());
  EXPECT_EQ(handler->getEntity(), nullptr);
}
