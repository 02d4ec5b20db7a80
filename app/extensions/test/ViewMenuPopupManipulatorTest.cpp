/*
 * Drives the popup manipulator with hand-made mouse events and direct calls, and checks which
 * listeners it asks, in which order, and what menu results. A right press followed by a right
 * release first asks listeners to identify the click, then lets them add entries to a menu of that
 * type. Recording listeners write both steps to a log owned by the fixture, while the menu itself
 * is read back through Qt's active popup. The tests need a running QApplication, and deferred
 * deletions are flushed by hand because no event loop runs here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <osgGA/EventQueue>
#include <osgViewer/View>
#include "pluginapi/DefinePopupMenuListener.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "pluginapi/WhatWasClicked.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "testing/QtTestApplication.h"

namespace {

using Lintra::Extensions::DefinePopupMenuListener;
using Lintra::Extensions::ViewMenuPopupManipulator;
using Lintra::Extensions::WhatWasClicked;
using testing::ElementsAre;

/// Writes "<name> identify", "<name> add <type>" into a shared log; may answer a type and add an entry.
class RecordingListener : public DefinePopupMenuListener
{
public:
  // By default the listener recognises nothing but adds an entry. Passing false for addsEntry
  // leaves the menu empty while the calls are still logged.
  RecordingListener(std::string name, std::vector<std::string>& log, QString answer = {}, bool addsEntry = true)
    : name_(std::move(name)), log_(log), answer_(std::move(answer)), addsEntry_(addsEntry)
  {
  }

  WhatWasClicked* identifyClick(osgViewer::View*, int, int) override
  {
    log_.push_back(name_ + " identify");
    // Null says that this listener did not recognise the click. Otherwise the answer is a new
    // object to which the listener keeps no pointer.
    return answer_.isEmpty() ? nullptr : new WhatWasClicked{answer_, {}};
  }

  void addToMenu(const WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    std::string entry = name_ + " add " + clicked.type.toStdString();
    // The id appears in the log only when the property is present, as in "a add Entity 42" against
    // "a add Scene".
    if (clicked.properties.contains(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID))
      entry += " " + std::to_string(clicked.properties[Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID].toULongLong());
    log_.push_back(entry);
    // Every recording listener uses weight 10, so the order of their entries in a menu reflects
    // the order in which the listeners were called.
    if (addsEntry_)
      menu.insertMenuAction(nullptr, 10, new QAction(QString::fromStdString(name_), menu.topLevelMenu()));
  }

private:
  std::string name_;
  std::vector<std::string>& log_;
  QString answer_;
  bool addsEntry_;
};

class ViewMenuPopupManipulatorTest : public ::testing::Test
{
protected:
  // Closes popups in a loop, as another may become active once one is closed. Menus that delete
  // themselves only post that deletion, so it is carried out here before the next test starts.
  void TearDown() override
  {
    while (QWidget* popup = QApplication::activePopupWidget())
      popup->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  /// Sends one mouse event of the kind to the manipulator; answers what it returned.
  int send(osgGA::GUIEventAdapter::EventType type, int button = osgGA::GUIEventAdapter::RIGHT_MOUSE_BUTTON)
  {
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(type);
    event->setButton(button);
    event->setX(12.7f);
    event->setY(30.2f);
    switch (type)
    {
    // The handlers are called directly, so the value returned is the manipulator's own answer and
    // not that of a viewer's event handling.
    case osgGA::GUIEventAdapter::PUSH: return manipulator_.push(*event, *view_);
    case osgGA::GUIEventAdapter::RELEASE: return manipulator_.release(*event, *view_);
    // Any type other than PUSH and RELEASE ends up here; the tests use it for DRAG.
    default: return manipulator_.drag(*event, *view_);
    }
  }

  void rightClick()
  {
    send(osgGA::GUIEventAdapter::PUSH);
    send(osgGA::GUIEventAdapter::RELEASE);
  }

  /// The shown menu's entries; empty when none is shown.
  QStringList shownEntries() const
  {
    // The cast gives null both when there is no popup and when the popup is not a QMenu, and the
    // list then stays empty.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList entries;
    if (menu)
    {
      for (QAction* action : menu->actions())
        entries.append(action->text());
    }
    return entries;
  }

  // Declared before manipulator_ and therefore destroyed after it, so listeners held by the
  // manipulator never outlive the log they refer to.
  std::vector<std::string> log_;
  osg::ref_ptr<osgViewer::View> view_ = new osgViewer::View;
  ViewMenuPopupManipulator manipulator_;
};

TEST_F(ViewMenuPopupManipulatorTest, RightClickAsksInWeightOrderAndEveryListenerAdds)
{
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("late", log_, "Legend"), 20);
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("early", log_, "Entity"), 5);
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("middle", log_), 10);
  rightClick();
  // Weights 5, 10 and 20 set the order, not the order of registration. As early already answers
  // Entity, middle and late are not asked to identify the click, yet both still add to the menu.
  EXPECT_THAT(log_, ElementsAre("early identify", "early add Entity", "middle add Entity", "late add Entity"));
  EXPECT_EQ(QStringList({"early", "middle", "late"}), shownEntries());
}

TEST_F(ViewMenuPopupManipulatorTest, EventsAreNeverConsumed)
{
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("a", log_), 1);
  EXPECT_EQ(0, send(osgGA::GUIEventAdapter::PUSH));
  EXPECT_EQ(0, send(osgGA::GUIEventAdapter::RELEASE));
  EXPECT_FALSE(shownEntries().isEmpty());
  EXPECT_EQ(0, send(osgGA::GUIEventAdapter::DRAG));
}

TEST_F(ViewMenuPopupManipulatorTest, AnyDragCancelsTheClickButOtherButtonsDoNot)
{
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("a", log_), 1);
  send(osgGA::GUIEventAdapter::PUSH);
  // The drag carries the left button and still cancels the pending right press, so the release
  // that follows asks nobody.
  send(osgGA::GUIEventAdapter::DRAG, osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON);
  send(osgGA::GUIEventAdapter::RELEASE);
  EXPECT_TRUE(log_.empty());

  send(osgGA::GUIEventAdapter::PUSH);
  // A left release neither completes nor cancels the right press, so the right release below still
  // opens the menu.
  send(osgGA::GUIEventAdapter::RELEASE, osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON);
  EXPECT_TRUE(log_.empty());
  send(osgGA::GUIEventAdapter::RELEASE);
  // No listener recognised the click, so the menu type falls back to Scene.
  EXPECT_THAT(log_, ElementsAre("a identify", "a add Scene"));
}

TEST_F(ViewMenuPopupManipulatorTest, WithoutListenersAClickShowsNothing)
{
  rightClick();
  EXPECT_EQ(nullptr, QApplication::activePopupWidget());
}

TEST_F(ViewMenuPopupManipulatorTest, ListenerHeldOnceAtItsFirstPositionAndEqualWeightsKeepTheirOrder)
{
  const auto first = std::make_shared<RecordingListener>("first", log_, QString(), false);
  manipulator_.addDefinePopupListener(first, 10);
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("second", log_, QString(), false), 10);
  // Adding the same listener again, even with another weight, creates no second entry: it is asked
  // once per click.
  manipulator_.addDefinePopupListener(first, 1);
  rightClick();
  EXPECT_THAT(log_, ElementsAre("first identify", "second identify", "first add Scene", "second add Scene"));

  log_.clear();
  manipulator_.removeDefinePopupListener(first);
  // The second removal finds nothing to remove and must leave the other listener in place.
  manipulator_.removeDefinePopupListener(first);
  rightClick();
  EXPECT_THAT(log_, ElementsAre("second identify", "second add Scene"));
}

TEST_F(ViewMenuPopupManipulatorTest, EntityMenuOpensForTheEntityAndFailsWhenEmpty)
{
  EXPECT_FALSE(manipulator_.popupMenuForEntity(42, 1000, 1000));
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("a", log_, QString(), false), 1);
  // The listener is called but adds nothing, and an empty menu counts as failure and is not shown.
  EXPECT_FALSE(manipulator_.popupMenuForEntity(42, 1000, 1000));
  EXPECT_EQ(nullptr, QApplication::activePopupWidget());
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("b", log_), 2);
  EXPECT_TRUE(manipulator_.popupMenuForEntity(42, -5, -5));
  EXPECT_EQ(QStringList({"b"}), shownEntries());
  // Nobody is asked to identify anything, since the entity is given. The call without listeners
  // logged nothing, the second logged a, and the third logged a and b.
  EXPECT_THAT(log_, ElementsAre("a add Entity 42", "a add Entity 42", "b add Entity 42"));
}

TEST_F(ViewMenuPopupManipulatorTest, NewMenuIsFilledButNotShownAndDeletesItselfWhenHidden)
{
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("a", log_), 1);
  WhatWasClicked clicked{Lintra::Extensions::CLICKED_GUI_ENTITIES, {}};
  QWidget parent;
  // QPointer turns null when the menu is destroyed, which is how the test can see the menu delete
  // itself.
  QPointer<QMenu> menu = manipulator_.newMenu(&clicked, &parent);
  EXPECT_EQ(&parent, menu->parent());
  EXPECT_FALSE(menu->isVisible());
  ASSERT_EQ(1, menu->actions().size());
  menu->popup(QPoint(0, 0));
  menu->close();
  // Closing only posts the deletion, so the menu is still there until this call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(menu.isNull());
}

TEST_F(ViewMenuPopupManipulatorTest, AFilledMenuKeepsItsEntriesFirstAndTakesTheListenersAfterThem)
{
  manipulator_.addDefinePopupListener(std::make_shared<RecordingListener>("a", log_), 1);
  // A listener with a sub-menu and a separator of the menu itself.
  class SubMenuListener : public DefinePopupMenuListener
  {
  public:
    WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }
    void addToMenu(const WhatWasClicked&, kelQt::WeightedMenuManager& menu) override
    {
      // Null as the first argument means the top level of the menu. The weights 0 here and 5 for
      // the separator place both ahead of the recording listener's entry with weight 10, although
      // that listener is called first.
      QMenu* subMenu = menu.getOrCreateMenu(nullptr, 0, QStringLiteral("Sub"));
      menu.insertMenuAction(subMenu, 0, new QAction(QStringLiteral("inner"), subMenu));
      menu.insertMenuSeparator(nullptr, 5);
    }
  };
  manipulator_.addDefinePopupListener(std::make_shared<SubMenuListener>(), 2);
  QMenu menu;
  menu.addAction(QStringLiteral("own 1"));
  menu.addAction(QStringLiteral("own 2"));
  WhatWasClicked clicked{Lintra::Extensions::CLICKED_GUI_ENTITIES, {}};
  manipulator_.populateMenu(menu, &clicked);
  QStringList entries;
  for (QAction* action : menu.actions())
    entries.append(action->isSeparator() ? QStringLiteral("--") : action->text());
  EXPECT_EQ(QStringList({"own 1", "own 2", "Sub", "--", "a"}), entries);
  // What the listeners made now belongs to the menu.
  QMenu* subMenu = menu.actions()[2]->menu();
  ASSERT_NE(nullptr, subMenu);
  EXPECT_EQ(&menu, subMenu->parent());
  ASSERT_EQ(1, subMenu->actions().size());
  EXPECT_EQ("inner", subMenu->actions()[0]->text());
  // Index 4 is the entry a, after two own entries, Sub and the separator.
  EXPECT_EQ(&menu, menu.actions()[4]->parent());
}

}
