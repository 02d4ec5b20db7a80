// Commands of the main window on its views and docks: looking straight down with north up, closing a
// tabbed dock widget with a middle click on its tab, the view and cloud commands in the menus, and
// centring the main view on the scenario's platforms.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QBoxLayout>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QtTest/QTest>

#include <memory>

#include "app/extensions/ExtensionServices.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "pluginapi/WhatWasClicked.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "kelVis/FocusManager.h"
#include "kelVis/Picker.h"
#include "kelUtil/ScreenCoordinateCalculator.h"

#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "testing/QtTestPrinters.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

using Orvane::Gui::kelMainWindow;

namespace {

// Adds nothing to the fixture; it gives the tests below a suite name of their own.
class ViewCommandsTest : public kelTest::WindowTestFixture
{
protected:
};

/// A middle-button press at the global position.
QMouseEvent middlePress(const QPoint& global)
{
  // The local position is always (0, 0), so only the global one says where the press is. The
  // middle button is given twice: as the button that caused the event and as the one held down.
  return QMouseEvent(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(global), Qt::MiddleButton, Qt::MiddleButton,
    Qt::NoModifier);
}

}

TEST_F(ViewCommandsTest, TopDownNorthLooksStraightDownAndKeepsTheRange)
{
  kelMainWindow window(nullptr, console);
  window.topDownNorth();  // before the viewer: nothing to turn
  QString error;
  ASSERT_EQ(window.startSdk(QString(), &error), 0);
  kelVis::View* view = window.viewer()->getMainView();
  view->getFocusManager()->focus(view);
  // Longitude 10, latitude 20, altitude 0, heading 30, pitch -45 and a range of 2000 km; the
  // duration 0.0 sets it without a flight.
  view->setViewpoint(osgEarth::Viewpoint("", 10.0, 20.0, 0.0, 30.0, -45.0, 2000000.0), 0.0);
  // A frame in between lets the view take up the slanted viewpoint before it is turned.
  window.redrawOpenGL(true);

  window.topDownNorth();
  window.redrawOpenGL(true);
  const osgEarth::Viewpoint viewpoint = view->getViewpoint();
  // Heading and pitch must change, from 30 to 0 and from -45 to -90 degrees, while the range stays
  // within a metre of what was set.
  EXPECT_NEAR(viewpoint.heading().get().as(osgEarth::Units::DEGREES), 0.0, 1e-6);
  EXPECT_NEAR(viewpoint.pitch().get().as(osgEarth::Units::DEGREES), -90.0, 1e-6);
  EXPECT_NEAR(viewpoint.range().get().as(osgEarth::Units::METERS), 2000000.0, 1.0);
}

TEST_F(ViewCommandsTest, AMiddleClickOnATabClosesItsDockWidget)
{
  kelMainWindow window(nullptr, console);
  // The window is the parent and deletes both docks, so the test must not.
  auto* first = new QDockWidget("First Dock", &window);
  auto* second = new QDockWidget("Second Dock", &window);
  window.addDockWidget(Qt::LeftDockWidgetArea, first);
  // Puts the second dock on top of the first, which makes one tab bar with two tabs.
  window.tabifyDockWidget(first, second);
  window.show();
  // The tab bar gets its place and size from the layout of the shown window, and the tab
  // rectangles below depend on it.
  QCoreApplication::processEvents();

  QTabBar* tabs = nullptr;
  // Looks for the bar with exactly two tabs, since the window may have other tab bars among its
  // children.
  for (QTabBar* bar : window.findChildren<QTabBar*>())
    if (bar->count() == 2)
      tabs = bar;
  ASSERT_NE(tabs, nullptr);
  // The position of the tab is looked up by its title, so the test does not depend on the order Qt
  // gives the tabs.
  const int secondTab = tabs->tabText(0) == "Second Dock" ? 0 : 1;

  // The left press goes first and at the same spot: were it tried after the middle one, the dock
  // would already be closed and nothing could be told from it.
  QMouseEvent left(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(tabs->mapToGlobal(tabs->tabRect(secondTab).center())),
    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // event() is protected in QWidget but public in QObject, so the cast lets the test call the
  // window's override directly, without the event queue.
  static_cast<QObject&>(window).event(&left);
  EXPECT_TRUE(second->isVisible()) << "only the middle button closes";

  QMouseEvent middle = middlePress(tabs->mapToGlobal(tabs->tabRect(secondTab).center()));
  static_cast<QObject&>(window).event(&middle);
  EXPECT_FALSE(second->isVisible());
  // The other dock must stay, which shows that the tab under the pointer was picked and not the
  // whole group.
  EXPECT_TRUE(first->isVisible());
}

TEST_F(ViewCommandsTest, DockTabsMoveToTheTopWithTheirSetting)
{
  kelMainWindow window(nullptr, console);
  // Qt keeps the tab position for each dock area separately, so all four are checked before and
  // after the change.
  for (Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea,
         Qt::BottomDockWidgetArea})
    EXPECT_EQ(window.tabPosition(area), QTabWidget::South) << "at the bottom by default";
  window.settings()->setValue("Main Window/Docks Widgets Use Top Tabs", true);
  for (Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea, Qt::TopDockWidgetArea,
         Qt::BottomDockWidgetArea})
    EXPECT_EQ(window.tabPosition(area), QTabWidget::North) << "at once";
}

TEST_F(ViewCommandsTest, TheViewCommandsAndTheCloudToggleJoinTheFormsMenus)
{
  kelMainWindow window(nullptr, console);
  ASSERT_NE(window.cloudStateManager(), nullptr) << "there from the start, for the extensions";
  // Null until the viewer is started, unlike the cloud manager above, so code that runs earlier
  // has to allow for that.
  EXPECT_EQ(window.mediaLoadManager(), nullptr);
  QString error;
  ASSERT_EQ(window.startSdk(QString(), &error), 0);
  ASSERT_NE(window.mediaLoadManager(), nullptr);
  EXPECT_EQ(window.serviceProvider()->cloudStateManager(), window.cloudStateManager());

  QStringList menus;
  for (QAction* entry : window.menubar()->actions())
    menus << entry->text();
  // The whole list is compared, so a second "Eye" or "Display" menu would fail here even if it
  // held the right entries.
  EXPECT_EQ(menus, (QStringList{"File", "View", "Eye", "Data Manager", "Display", "Plug-ins", "Help"}))
    << "the Eye and Display menus of the form are used, not made again";
  // The texts of the entries in the menu bar's menu of that title. An unknown title gives an empty
  // list, so the contains() checks then fail.
  const auto menuTexts = [&window](const QString& title) {
    QStringList texts;
    for (QAction* entry : window.menubar()->actions())
      if (entry->menu() && entry->text() == title)
        for (QAction* item : entry->menu()->actions())
          texts << item->text();
    return texts;
  };
  EXPECT_TRUE(menuTexts("Display").contains("Cloud Texture"));
  const QStringList eye = menuTexts("Eye");
  EXPECT_TRUE(eye.contains("Overhead"));
  EXPECT_TRUE(eye.contains("Cockpit Mode"));
  // Looked up by registered name, which also covers commands whose place in a menu is not checked
  // here.
  for (const char* command : {"Cloud Texture", "Overhead", "Cockpit Mode", "X Offset Up", "Reset Offset"})
    EXPECT_NE(window.actionRegistry()->findAction(command), nullptr) << command;

  // The border settings reach the main view's focus manager.
  window.settings()->setValue("Main Window/Display/Focused Border Thickness", 5);
  // Set after start-up, so this shows a change reaching a focus manager that already exists.
  EXPECT_EQ(window.viewer()->getMainView()->getFocusManager()->getFocusedBorderProperties().thickness_, 5);
}

TEST_F(ViewCommandsTest, EntriesJoinTheFormsMenusByWeight)
{
  kelMainWindow window(nullptr, console);
  QString error;
  ASSERT_EQ(window.startSdk(QString(), &error), 0);
  auto* display = window.findChild<QMenu*>("menuDisplay");
  ASSERT_NE(display, nullptr);
  // Separators become "-", so their places are compared along with the entries.
  const auto entries = [](const QWidget* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
      texts.append(action->isSeparator() ? "-" : action->text());
    return texts;
  };
  // Only the first nine entries are fixed here; the full list is printed on failure to show where
  // something was put.
  EXPECT_EQ(entries(display).mid(0, 9), (QStringList{"Toggle Labels", "Cycle Tracks", "Toggle Dynamic Scale", "Toggle Beams",
    "Toggle Gates", "-", "Toggle Replay", "Cloud Texture", "-"})) << entries(display).join(", ").toStdString();

  // The form's entries weigh 100, 200 ...; the companions' 504, 505, 660 and 920.
  kelQt::ActionRegistry* registry = window.actionRegistry();
  window.serviceProvider()->insertMenuAction(display, 600,
    registry->registerAction("Test", "Between Replay And Clouds", new QAction("Between Replay And Clouds", &window)));
  // 50 is less than the smallest weight, 100, so the entry comes first although it is inserted
  // last.
  window.serviceProvider()->insertMenuAction(display, 50, registry->registerAction("Test", "First", new QAction("First", &window)));
  EXPECT_EQ(entries(display).mid(0, 10), (QStringList{"First", "Toggle Labels", "Cycle Tracks", "Toggle Dynamic Scale",
    "Toggle Beams", "Toggle Gates", "-", "Toggle Replay", "Between Replay And Clouds", "Cloud Texture"}));

  // The menus of the form weigh 100 (File) to 700 (Help); a look-up by title ignores mnemonics.
  EXPECT_EQ(display, window.serviceProvider()->getOrCreateMenu(nullptr, 1, "Dis&play"));
  // No menu of this title exists, so one is made. Its weight of 650 lies between Plug-ins, the
  // sixth at 600, and Help at 700.
  QMenu* tools = window.serviceProvider()->getOrCreateMenu(nullptr, 650, "Tools");
  ASSERT_NE(tools, nullptr);
  // Display is still fifth although it was asked for with weight 1: the weight counts only when a
  // menu is made.
  EXPECT_EQ(entries(window.menubar()), (QStringList{"File", "View", "Eye", "Data Manager", "Display", "Plug-ins", "Tools",
    "Help"}));

  // So do the tool bar's and the status bar's.
  auto* toolBarEntry = new QAction("Before Overhead", &window);
  // 240 is just below the 250 of Overhead, so the action lands directly in front of it.
  window.serviceProvider()->insertToolBarAction(240, toolBarEntry);
  EXPECT_EQ(entries(window.toolbar()).mid(0, 5), (QStringList{"-", "Flush", "Before Overhead", "Overhead", "-"}))
    << "the view support's entry weighs 250";
  // Created without a parent; once in the layout, the label belongs to the widget that the layout
  // manages.
  auto* statusWidget = new QLabel("Before Hover Mode");
  window.serviceProvider()->insertStatusBarWidget(550, statusWidget);
  auto* buttons = qobject_cast<QBoxLayout*>(window.statusBarButtons()->layout());
  ASSERT_NE(buttons, nullptr);
  const int place = buttons->indexOf(statusWidget);
  // Places count from 0, so this is the sixth. A label missing from the layout would give -1 and
  // fail here.
  EXPECT_EQ(5, place);
  EXPECT_EQ("hoverTextButton", buttons->itemAt(place + 1)->widget()->objectName());
}

TEST_F(ViewCommandsTest, CenterNextAndTheEntityMenuTetherTheMainViewToAPlatformOfTheScenario)
{
  kelMainWindow window(nullptr, console);
  QString error;
  ASSERT_EQ(window.startSdk(QString(), &error), 0);
  kelData::DataStore& store = *window.scenario()->dataStore();
  kelVisTest::StoreBuilder build(store);
  const kelData::ObjectId first = build.addPlatform("first");
  build.addPlatformUpdate(first, 0.0, 10.0, 20.0, 1000.0);
  const kelData::ObjectId second = build.addPlatform("second");
  build.addPlatformUpdate(second, 0.0, 11.0, 20.0, 1000.0);
  // Both platforms have their only update at 0.0, so moving the store on to 5.0 gives each of them
  // a current position.
  store.update(5.0);
  kelVis::View* view = window.viewer()->getMainView();
  // The centring commands act on the focused view, so the focus is set before the first of them
  // runs.
  view->getFocusManager()->focus(view);
  kelVis::ScenarioManager* scenario = window.viewer()->getSceneManager()->getScenarioManager();

  window.actionRegistry()->findAction("Center Next")->execute();
  // The camera is tethered to the platform's model node and not to the platform node itself.
  EXPECT_EQ(view->getCameraTether(), scenario->find<kelVis::PlatformNode>(first)->getModel());

  Lintra::Extensions::WhatWasClicked clicked;
  clicked.type = Lintra::Extensions::CLICKED_ENTITY;
  // The id is wrapped as qulonglong, the type the record's property carries here, so that the menu
  // code can read it back.
  clicked.properties[Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID] = QVariant::fromValue<qulonglong>(second);
  QMenu menu;
  window.menuPopupManipulator()->populateMenu(menu, &clicked);
  // Nothing has been picked in this test, so the command stands alone, without a heading.
  ASSERT_EQ(menu.actions().size(), 1);
  EXPECT_EQ(menu.actions().first()->text(), "Center");
  // The view is still tethered to the first platform, so the move to the second shows that the
  // entry goes by the id in the record.
  menu.actions().first()->trigger();
  EXPECT_EQ(view->getCameraTether(), scenario->find<kelVis::PlatformNode>(second)->getModel());

  window.actionRegistry()->findAction("Center Origin")->execute();
  // Centring on the origin has to let go of the platform, or the camera would go on following it.
  EXPECT_EQ(view->getCameraTether(), nullptr);
}

TEST_F(ViewCommandsTest, TheMenuOfThePickedEntityIsHeadedByItsName)
{
  kelMainWindow window(nullptr, console);
  QString error;
  ASSERT_EQ(window.startSdk("0", &error), 0);
  window.resize(800, 600);
  window.show();
  // The test goes on only once the window is really on screen, as picking below needs a drawn view
  // of real size.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  kelData::DataStore& store = *window.scenario()->dataStore();
  kelVisTest::StoreBuilder build(store);
  const kelData::ObjectId platform = build.addPlatform("Patrol Boat");
  build.addPlatformUpdate(platform, 0.0, 10.0, 20.0, 1000.0);
  store.update(5.0);
  kelVis::View* view = window.viewer()->getMainView();
  view->getFocusManager()->focus(view);
  // Brings the platform into view so that it can be picked, and is the reason why the menu's
  // command later reads "Uncenter".
  window.actionRegistry()->findAction("Center Next")->execute();
  // Several frames, so that the camera reaches the platform and the platform is drawn before its
  // place on the screen is worked out.
  for (int i = 0; i < 5; ++i)
    window.redrawOpenGL(true);

  // Nothing picked: the menu has no heading.
  Lintra::Extensions::WhatWasClicked clicked;
  clicked.type = Lintra::Extensions::CLICKED_ENTITY;
  clicked.properties[Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID] = QVariant::fromValue<qulonglong>(platform);
  QMenu plain;
  window.menuPopupManipulator()->populateMenu(plain, &clicked);
  ASSERT_EQ(plain.actions().size(), 1);

  // The mouse over the platform picks it.
  kelVis::EntityNode* node = window.viewer()->getSceneManager()->getScenarioManager()->find<kelVis::PlatformNode>(platform);
  ASSERT_NE(node, nullptr);
  // Turns the node's place in the world into window pixels. The view's matrices must be loaded
  // first, and after the last camera movement, or the pixel would belong to an older view.
  kelUtil::ScreenCoordinateCalculator screen;
  screen.updateMatrix(*view);
  const osg::Vec2f where = screen.calculate(*node).position();
  window.picker()->pickAt(view, where.x(), where.y());
  // Stops here if the pick missed, as the heading checked below depends on it.
  ASSERT_EQ(window.picker()->pickedEntity(), node);
  QMenu menu;
  // The record is the same as for the plain menu above; only the picked entity differs, and it
  // adds the name and the separator.
  window.menuPopupManipulator()->populateMenu(menu, &clicked);
  ASSERT_EQ(menu.actions().size(), 3);
  EXPECT_EQ("Patrol Boat", menu.actions()[0]->text());
  // Disabled, so the heading can be read but not chosen.
  EXPECT_FALSE(menu.actions()[0]->isEnabled());
  EXPECT_TRUE(menu.actions()[1]->isSeparator());
  EXPECT_EQ("Uncenter", menu.actions()[2]->text().toStdString()) << "the view is centred on it";

  // A record of another kind gets no heading.
  Lintra::Extensions::WhatWasClicked scene;
  scene.type = Lintra::Extensions::CLICKED_SCENE;
  // The platform is still picked at this point, so the kind of the record alone has to keep its
  // name out of the menu.
  QMenu sceneMenu;
  window.menuPopupManipulator()->populateMenu(sceneMenu, &scene);
  for (QAction* entry : sceneMenu.actions())
    EXPECT_NE("Patrol Boat", entry->text());
}
