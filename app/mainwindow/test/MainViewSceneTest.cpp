// The main view's scene over a viewer without a window: its context-menu listener left in the menus
// outlives the scene, and with the scene's picker gone the menus are filled without an entity heading.

#include <gtest/gtest.h>
#include <memory>
#include <QMenu>
#include <QToolButton>
#include <osg/observer_ptr>
#include "app/mainwindow/MainViewScene.h"
#include "app/mainwindow/test/TestHostWindow.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/MouseDispatcher.h"
#include "kelVis/Picker.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "pluginapi/WhatWasClicked.h"
#include "testing/QtTestApplication.h"

TEST(MainViewSceneTest, WithThePickerGoneTheListenerLeftInTheMenusAddsNoHeading)
{
  orvaneMainWindowTest::TestHostWindow window;
  kelUtil::MouseDispatcher mouse;
  kelUtil::HudPositionEditor editor;
  QToolButton hoverButton;
  auto scene = std::make_unique<Orvane::Gui::MainViewScene>(mouse, window.manipulator_);
  scene->createPicker(*window.viewer_, *window.settings_);
  scene->createHud(*window.viewer_->getMainView(), nullptr, editor);
  scene->createMouseHandling(*window.viewer_->getSceneManager(), *window.settings_, hoverButton, *window.registry_);
  const osg::observer_ptr<kelVis::Picker> picker = scene->picker();
  ASSERT_TRUE(picker.valid());

  // Gone without taking its listeners out of the menus: the balloon's manipulator, which the
  // listener names, stays with the mouse handling; the picker goes with the scene.
  scene.reset();
  ASSERT_FALSE(picker.valid());
  Lintra::Extensions::WhatWasClicked clicked{Lintra::Extensions::CLICKED_ENTITY,
    {{Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID, QVariant::fromValue<quint64>(1)}}};
  QMenu menu;
  window.manipulator_->populateMenu(menu, &clicked);
  EXPECT_TRUE(menu.actions().isEmpty());
}
