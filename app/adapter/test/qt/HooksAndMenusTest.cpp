// The client library's hook, selection, pop-up menu and bookmark calls through the Qt plug-in
// server's dispatcher into the application adapter, over the extension services' hook manager,
// selection and bookmark list, and the pop-up menus of the main window.

#include <set>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "pluginapi/BookmarkTocManager.h"
#include "app/extensions/HookManager.h"
#include "app/extensions/Selection.h"
#include "pluginapi/WhatWasClicked.h"
#include "pluginapi/PIORVANEBookmark.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginapi/PIORVANEHook.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "testing/EnvironmentGuard.h"

namespace {

using Calls = std::vector<std::string>;

/// Hooks kept in a set; observers recorded.
class SetHooks : public Orvane::Extensions::HookManager
{
public:
  // Adds behind what the vector holds and does not clear it. The set is sorted, so the ids come
  // out ascending, whatever order they were hooked in.
  void getEntityHooks(std::vector<uint64_t>& entities) override { entities.insert(entities.end(), hooked.begin(), hooked.end()); }
  // Hooking twice or unhooking an entity that is not hooked changes nothing and still answers 0.
  int setEntityHooked(uint64_t id, bool hook) override
  {
    if (hook)
      hooked.insert(id);
    else
      hooked.erase(id);
    return 0;
  }
  bool isEntityHooked(uint64_t id) override { return hooked.count(id) != 0; }
  int unhookAllEntities() override
  {
    hooked.clear();
    return 0;
  }
  int registerHookObserver(PluginClientData*, PIORVANE::HookObserver* observer) override
  {
    // A set takes the same observer twice without complaint, so the refusal of a duplicate that
    // the test expects has to come from the adapter.
    observers.insert(observer);
    return 0;
  }
  // Answers 5 for an unknown observer, a number the adapter does not use, so it would stand out if
  // it were passed through to the caller.
  int removeHookObserver(PIORVANE::HookObserver* observer) override { return observers.erase(observer) ? 0 : 5; }
  void registerRightClickObserver(std::shared_ptr<HookRightClickObserver>) override {}
  void removeRightClickObserver(std::shared_ptr<HookRightClickObserver>) override {}

  std::set<uint64_t> hooked;
  std::set<PIORVANE::HookObserver*> observers;
};

/// One selected entity.
class OneSelection : public Orvane::Extensions::Selection
{
public:
  uint64_t currentSelection() const override { return selected; }
  void setSelection(uint64_t id) override { selected = id; }
  void clearSelection() override { selected = 0; }
  // Zero stands for nothing selected.
  uint64_t selected = 0;
};

/// Bookmarks recorded as calls; every read answers a fixed event.
class RecordingBookmarks : public Orvane::Extensions::BookmarkTocManager
{
public:
  int loadFile(const std::string&, bool) override { return 1; }
  void clear() override {}
  int saveFile(const std::string& fileName) override
  {
    calls.push_back("save " + fileName);
    return 0;
  }
  int addBookmarkEvent(double time, const std::string& category, const std::string& text, void** event) override
  {
    // std::to_string() writes six decimals, so 30.0 is recorded as "30.000000"; the expected text
    // is built the same way. The handle given back is this object's address, which serves as a
    // non-null event.
    calls.push_back("add " + std::to_string(time) + " " + category + " " + text);
    *event = this;
    return 0;
  }
  // The reads are not recorded. "stored" here and "shown" in getBookmarkEventData() tell which of
  // the two was asked.
  int getBookmarkEvent(void*, double* time, std::string& category, std::string& text) override
  {
    *time = 12.5;
    category = "stored";
    text = "raw";
    return 0;
  }
  int removeBookmarkEvent(void* event) override
  {
    // A null event stands for all bookmarks, so the record distinguishes the two meanings of the
    // one call.
    calls.push_back(event ? "remove one" : "remove all");
    return 0;
  }
  int getAllBookmarkEvents(std::vector<void*>* events) override
  {
    events->push_back(this);
    return 0;
  }
  // Writes through time without a check. The bookmark test passes null for it, so the adapter has
  // to put storage of its own in place before it calls this.
  int getBookmarkEventData(void*, double* time, std::string& category, std::string& text) override
  {
    *time = 12.5;
    category = "shown";
    text = "Raw";
    return 0;
  }
  Calls calls;
};

/// The scenario loaded or not.
class MenuScenarioState : public PIServer::NullDoVeri
{
public:
  bool isScenarioInitialized() override { return initialized; }
  bool initialized = true;
};

/// A call-back of each version that records its requests and adds one item to the pop-up.
class MenuCallback : public PIORVANE::ContextMenuCallbackV3, public FunctorTwoParams__
{
public:
  explicit MenuCallback(std::string name) : name_(std::move(name)) {}

  void menuRequested(PIORVANE::WhatWasClicked kind, DOVeri::UniqueID_t id, PIORVANE::ContextMenu* menu) override
  {
    // Recorded before the throw below, so a call-back that fails still shows that it was asked. A
    // click on the scene gives "a v1 2 0": the kind is 2 and there is no entity.
    requests.push_back(name_ + " v1 " + std::to_string(kind) + " " + std::to_string(id));
    if (throws)
      throw std::runtime_error("broken");
    if (addsItem)
    {
      // Builds a sub-menu with one item and one separator while the pop-up is being filled, the
      // time at which additions are accepted. The two results are kept because the call-back
      // itself cannot fail the test.
      PIORVANE::ContextMenu* sub = PIORVANE::addContextMenuSubMenu(menu, name_ + " sub", 10);
      results.push_back(PIORVANE::addContextMenuItem(sub, name_ + " item", this, 20));
      results.push_back(PIORVANE::addContextMenuSeparator(sub, 30));
      // Kept past the end of the call on purpose: tests use it later to check that a menu whose
      // pop-up is finished is refused.
      laterMenu = sub;
    }
  }
  void menuRequested(PIORVANE::WhatWasClicked kind, const std::vector<DOVeri::UniqueID_t>& ids,
    const std::map<std::string, std::string>& metadata, PIORVANE::ContextMenu*) override
  {
    // The text is the kind, then the ids, then the metadata in key order, such as "a v2 3 3 5
    // Source=tree" for kind 3 with the entities 3 and 5.
    std::string text = name_ + " v2 " + std::to_string(kind);
    for (const auto id : ids)
      text += " " + std::to_string(id);
    for (const auto& [key, value] : metadata)
      text += " " + key + "=" + value;
    requests.push_back(text);
  }
  void menuRequested(const std::string& list, PIORVANE::ContextMenuData* data, PIORVANE::ContextMenu*) override
  {
    // The data arrives as its base type, and the casts find out which list it is. The 99 stands
    // for neither, so data of the wrong type cannot pass for an empty list.
    const auto* gogs = dynamic_cast<PIORVANE::GogContextMenuData*>(data);
    const auto* bookmarks = dynamic_cast<PIORVANE::BookmarkContextMenuData*>(data);
    requests.push_back(name_ + " v3 " + list + " " +
      std::to_string(gogs ? gogs->gogs.size() : bookmarks ? bookmarks->bookmarks.size() : 99));
  }
  // Both entry points end in Call(), so one picked item counts as one run whichever of them is
  // used.
  long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
  long Call(PIObject*, void*) override
  {
    ++runs;
    return 0;
  }

  Calls requests;
  std::vector<int> results;
  bool addsItem = false;
  bool throws = false;
  int runs = 0;
  PIORVANE::ContextMenu* laterMenu = nullptr;

private:
  std::string name_;
};

/// A version-1 call-back only.
class PlainCallback : public PIORVANE::ContextMenuCallback
{
public:
  // Derives from the first interface alone, so the later kinds of request have no method to arrive
  // at.
  void menuRequested(PIORVANE::WhatWasClicked kind, DOVeri::UniqueID_t, PIORVANE::ContextMenu*) override
  {
    kinds.push_back(kind);
  }
  std::vector<int> kinds;
};

class HooksAndMenusTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  // The context shares ownership of the scenario, and the tests change its state through the
  // fixture's own pointer.
  HooksAndMenusTest() { host.context->setDoVeri(scenario); }

  /// Builds the pop-up for what was clicked as the main window does; the menu's actions by text.
  std::vector<std::string> popUp(const QString& kind, const QMap<QString, QVariant>& properties = {})
  {
    // A local passed by address; it is needed just while the menu is being filled.
    Lintra::Extensions::WhatWasClicked clicked{kind, properties};
    // One menu serves all pop-ups of a test. Clearing it drops the earlier actions, so the
    // returned texts belong to this click alone.
    menu.clear();
    popups->populateMenu(menu, &clicked);
    std::vector<std::string> texts;
    for (QAction* action : menu.actions())
      texts.push_back(action->text().toStdString());
    return texts;
  }
  /// The first item of the pop-up's first sub-menu.
  QAction* firstItem() const
  {
    // Gives null when there is no action, no sub-menu or an empty one, so a test can assert on the
    // result instead of crashing.
    QMenu* sub = menu.actions().empty() ? nullptr : menu.actions().front()->menu();
    return sub && !sub->actions().empty() ? sub->actions().front() : nullptr;
  }

  std::shared_ptr<MenuScenarioState> scenario = std::make_shared<MenuScenarioState>();
  QMenu menu;
};

}

TEST_F(HooksAndMenusTest, HooksGoToTheHookManagerWithThePluginsObservers)
{
  std::vector<unsigned long> ids;
  PIORVANE::getEntityHooks(ids);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(PIORVANE::setEntityHooked(4, true), 1) << "the null hook manager";
  auto hooks = std::make_shared<SetHooks>();
  services.installHookManager(hooks);
  EXPECT_EQ(PIORVANE::setEntityHooked(4, true), 0);
  EXPECT_EQ(PIORVANE::setEntityHooked(6, true), 0);
  EXPECT_TRUE(PIORVANE::isEntityHooked(6));
  PIORVANE::getEntityHooks(ids);
  // The vector was still empty after the first query; as hooks are appended, a filled one would
  // have kept its old ids.
  EXPECT_EQ(ids, (std::vector<unsigned long>{4, 6}));
  EXPECT_EQ(PIORVANE::unhookAllEntities(), 0);
  EXPECT_FALSE(PIORVANE::isEntityHooked(6));

  // Invented addresses, told apart by value. They must not be followed: no observer lives there,
  // and nothing in this test notifies one.
  auto* observer = reinterpret_cast<PIORVANE::HookObserver*>(0x10);
  auto* another = reinterpret_cast<PIORVANE::HookObserver*>(0x20);
  EXPECT_EQ(adapter->registerHookObserver(&plugin, observer), 0);
  EXPECT_EQ(adapter->registerHookObserver(&plugin, observer), 1);
  EXPECT_EQ(takeLines(), error("registerHookObserver(): attempting duplicate registration"));
  // The adapter keeps its own record of observers and refuses one that was not registered.
  EXPECT_EQ(adapter->removeHookObserver(another), 1);
  EXPECT_EQ(takeLines(), error("removeHookObserver(): removing non-existing observer"));
  // A second plug-in, so that stopping the first can be seen to take away its own observer and
  // leave the other.
  PluginClientData other{"other.so"};
  EXPECT_EQ(adapter->registerHookObserver(&other, another), 0);
  host.context->notifyPluginStop(&plugin);
  EXPECT_EQ(hooks->observers, std::set<PIORVANE::HookObserver*>{another}) << "a stopped plug-in's observers go";
  // The other plug-in's observer is still known to the adapter after the stop, and so can be
  // removed in the ordinary way.
  EXPECT_EQ(adapter->removeHookObserver(another), 0);

  adapter->setServiceProvider(nullptr);
  EXPECT_EQ(adapter->registerHookObserver(&plugin, observer), 1);
  EXPECT_EQ(adapter->removeHookObserver(observer), 1);
  EXPECT_EQ(takeLines(), (Lines{error("registerHookObserver(): Invalid hook manager")[0],
                           error("removeHookObserver(): Invalid hook manager")[0]}));
}

TEST_F(HooksAndMenusTest, TheSelectionIsTheSelectionServices)
{
  auto selection = std::make_shared<OneSelection>();
  services.installSelection(selection);
  PIORVANE::setCurrentSelection(42);
  EXPECT_EQ(selection->selected, 42u);
  EXPECT_EQ(PIORVANE::getCurrentSelection(), 42u);
  adapter->setServiceProvider(nullptr);
  // Without the service the answer is 0, the same as for nothing selected; the logged error is
  // what tells the two apart.
  EXPECT_EQ(PIORVANE::getCurrentSelection(), 0u);
  EXPECT_EQ(takeLines(), error("getCurrentSelection(): Current Selection module not available."));
}

TEST_F(HooksAndMenusTest, CallbacksAreRegisteredOnce)
{
  MenuCallback callback("a");
  EXPECT_EQ(PIORVANE::registerContextMenuCallback(&callback), 0);
  // A second registration answers 2. As it adds nothing, one removal is enough, and the next finds
  // the call-back unknown and answers 1.
  EXPECT_EQ(PIORVANE::registerContextMenuCallback(&callback), 2);
  EXPECT_EQ(PIORVANE::removeContextMenuCallback(&callback), 0);
  EXPECT_EQ(PIORVANE::removeContextMenuCallback(&callback), 1);
}

TEST_F(HooksAndMenusTest, TheMenuListenerJoinsThePopUpsOfTheSupportObjectForTheAdaptersLife)
{
  // The fixture's adapter has joined before the test body starts. Each recorded pair is the
  // listener and a number: 500 for joining, and -1 for leaving further down.
  ASSERT_EQ(support.popupCalls.size(), 1u);
  const auto* listener = support.popupCalls[0].first;
  EXPECT_NE(listener, nullptr);
  EXPECT_EQ(support.popupCalls[0].second, 500);
  adapter->setServiceProvider(nullptr);
  MenuCallback callback("a");
  PIORVANE::registerContextMenuCallback(&callback);
  popUp(Lintra::Extensions::CLICKED_SCENE);
  EXPECT_EQ(callback.requests, Calls{"a v1 2 0"}) << "the pop-ups are the support object's, not the services'";

  // The context lets go of the adapter before it is destroyed, so no later call can be dispatched
  // to an object that is gone.
  host.context->setPiOrvane(nullptr);
  adapter.reset();
  ASSERT_EQ(support.popupCalls.size(), 2u);
  // The same listener that joined is the one that leaves. If it stayed, the next pop-up would call
  // into the destroyed adapter.
  EXPECT_EQ(support.popupCalls[1], std::make_pair(listener, -1));
  callback.requests.clear();
  popUp(Lintra::Extensions::CLICKED_SCENE);
  EXPECT_TRUE(callback.requests.empty());
}

TEST_F(HooksAndMenusTest, PluginsFillThePopUpAndAPickedItemRunsOnce)
{
  // No pop-up is being filled, so there is no menu that null could stand for.
  EXPECT_EQ(PIORVANE::addContextMenuItem(nullptr, "early", nullptr, 1), 1) << "no pop-up";
  EXPECT_EQ(takeLines(), error("Unable to create menu item early."));
  MenuCallback first("a"), second("b");
  first.addsItem = true;
  PIORVANE::registerContextMenuCallback(&first);
  PIORVANE::registerContextMenuCallback(&second);

  // The entity's id travels as a qulonglong and reaches both call-backs as 7. The menu has a
  // single entry since the second call-back adds nothing.
  EXPECT_EQ(popUp(Lintra::Extensions::CLICKED_ENTITY, {{"EntityId", QVariant::fromValue<qulonglong>(7)}}),
    std::vector<std::string>{"a sub"});
  EXPECT_EQ(first.results, (std::vector<int>{0, 0}));
  // The call-back implements all three versions, yet a click on an entity is asked through the
  // first alone.
  EXPECT_EQ(first.requests, Calls{"a v1 0 7"});
  EXPECT_EQ(second.requests, Calls{"b v1 0 7"});
  ASSERT_NE(firstItem(), nullptr);
  EXPECT_EQ(firstItem()->text().toStdString(), "a item");

  EXPECT_EQ(PIORVANE::addContextMenuItem(first.laterMenu, "late", &first, 1), 1) << "the pop-up is built";
  // Discards the message of the late addition, so that the final check sees just what follows.
  takeLines();
  // A QPointer turns null when its object is deleted, which is how the test can see the item go
  // without touching freed memory.
  QPointer<QAction> item = firstItem();
  item->trigger();
  EXPECT_EQ(first.runs, 1);
  // deleteLater() takes effect in an event loop and none is running here, so the postponed
  // deletions are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(item.isNull()) << "a picked pop-up's items are gone: each runs at most once";

  // Building another pop-up after a pick must work normally, with the call-back asked again and
  // nothing logged.
  first.addsItem = false;
  popUp(Lintra::Extensions::CLICKED_SCENE);
  EXPECT_EQ(first.requests.back(), "a v1 2 0");
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(HooksAndMenusTest, AMenuOfAnEarlierPopUpIsRefused)
{
  MenuCallback callback("a");
  callback.addsItem = true;
  PIORVANE::registerContextMenuCallback(&callback);
  popUp(Lintra::Extensions::CLICKED_SCENE);
  PIORVANE::ContextMenu* earlier = callback.laterMenu;
  // From now on the first call-back adds nothing, so any refusal belongs to the stale menu used
  // below.
  callback.addsItem = false;
  struct Adder : PIORVANE::ContextMenuCallback
  {
    void menuRequested(PIORVANE::WhatWasClicked, DOVeri::UniqueID_t, PIORVANE::ContextMenu*) override
    {
      // Runs while the second pop-up is being filled. Adding from outside would be refused with 1
      // for want of a pop-up and would not test the stale menu.
      result = PIORVANE::addContextMenuItem(menu, "stale", nullptr, 1);
    }
    PIORVANE::ContextMenu* menu = nullptr;
    // Neither success nor one of the adapter's answers, so a call-back that was not asked would be
    // noticed.
    int result = -1;
  } adder;
  adder.menu = earlier;
  PIORVANE::registerContextMenuCallback(&adder);
  popUp(Lintra::Extensions::CLICKED_SCENE);
  // 2 means that the menu is not part of the current pop-up, as against 1 when no pop-up is being
  // filled.
  EXPECT_EQ(adder.result, 2);
  EXPECT_EQ(takeLines(), error("Unable to create menu item stale."));
}

TEST_F(HooksAndMenusTest, EachKindOfClickReachesTheCallbacksThatServeIt)
{
  MenuCallback v3("a");
  PlainCallback v1;
  PIORVANE::registerContextMenuCallback(&v3);
  PIORVANE::registerContextMenuCallback(&v1);

  popUp(Lintra::Extensions::CLICKED_GUI_ENTITIES, {{"Other", "x"}});
  EXPECT_TRUE(v3.requests.empty()) << "no entity list: nobody is asked";
  popUp(Lintra::Extensions::CLICKED_GUI_ENTITIES,
    {{"EntityList", QVariantList{QVariant::fromValue<qulonglong>(3), QVariant::fromValue<qulonglong>(5)}},
      {"Source", "tree"}});
  // The click kind is 3 and the entities are 3 and 5. Of the properties, "Source" becomes metadata
  // and "EntityList" does not.
  EXPECT_EQ(v3.requests.back(), "a v2 3 3 5 Source=tree") << "a list does not convert to text";
  // Its address merely stands for an overlay; the call-back counts the entries and does not look
  // inside them.
  int gog = 0;
  popUp(Lintra::Extensions::CLICKED_GOG, {{"GogList", QVariantList{QVariant::fromValue<void*>(&gog)}}});
  EXPECT_EQ(v3.requests.back(), "a v3 " + PIORVANE::CLICKED_GUI_GOG_LIST_NAME + " 1");
  // A list that is present but empty is still passed on, with the count 0, whereas an absent one
  // asked nobody.
  popUp(Lintra::Extensions::CLICKED_BOOKMARKS, {{"BookmarkList", QVariantList{}}});
  EXPECT_EQ(v3.requests.back(), "a v3 " + PIORVANE::CLICKED_GUI_BOOKMARK_LIST_NAME + " 0");
  const size_t asked = v3.requests.size();
  popUp(Lintra::Extensions::CLICKED_LEGEND);
  EXPECT_EQ(v3.requests.size(), asked) << "legends are not the plug-ins'";
  popUp(Lintra::Extensions::CLICKED_MINIMAP);
  // One entry after all these clicks: the entity list, the overlays, the bookmarks and the legend
  // passed the plain call-back by.
  EXPECT_EQ(v1.kinds, std::vector<int>{PIORVANE::CLICKED_MINIMAP}) << "version 1 hears only its kinds";
}

TEST_F(HooksAndMenusTest, AThrowingCallbackIsReportedAndTheNextStillAsked)
{
  MenuCallback first("a"), second("b");
  // The call-back at the lower address is made to throw. If they are asked in address order, it
  // comes first, and the other is reached only if the exception is contained.
  PIORVANE::ContextMenuCallback* lower = std::min<PIORVANE::ContextMenuCallback*>(&first, &second);
  (lower == &first ? first : second).throws = true;
  PIORVANE::registerContextMenuCallback(&first);
  PIORVANE::registerContextMenuCallback(&second);
  popUp(Lintra::Extensions::CLICKED_SCENE);
  // One request each: the thrower records before it throws, and it is not asked again.
  EXPECT_EQ(first.requests.size(), 1u);
  EXPECT_EQ(second.requests.size(), 1u);
}

TEST_F(HooksAndMenusTest, AStoppedPluginsCallbacksAreNotAsked)
{
  PlainCallback callback;
  PIORVANE::registerContextMenuCallback(&callback);
  // The call-back was registered through the client library under the fixture's plug-in, whose
  // stop must forget it.
  host.context->notifyPluginStop(&plugin);
  popUp(Lintra::Extensions::CLICKED_SCENE);
  EXPECT_TRUE(callback.kinds.empty());
  // Already forgotten by the stop, so removing it answers 1 as for a call-back that was not
  // registered.
  EXPECT_EQ(PIORVANE::removeContextMenuCallback(&callback), 1);
}

TEST_F(HooksAndMenusTest, BookmarksNeedAScenarioAndGoToTheBookmarkList)
{
  auto bookmarks = std::make_shared<RecordingBookmarks>();
  services.installBookmarkTocManager(bookmarks);
  void* handle = nullptr;
  EXPECT_EQ(PIORVANE::addBookmarkEvent(30.0, "Cat", "Text", &handle), 0);
  ASSERT_NE(handle, nullptr);
  const auto id = static_cast<PIORVANE::PIBookmarkID_t>(handle);
  double time = 0;
  std::string category, text;
  EXPECT_EQ(PIORVANE::getBookmarkEvent(id, &time, &category, &text), 0);
  // Both times are formatted alike, so that the three outputs can be compared as one list of
  // strings.
  EXPECT_EQ((std::vector<std::string>{std::to_string(time), category, text}),
    (std::vector<std::string>{std::to_string(12.5), "stored", "raw"}));
  // Outputs that the caller does not want may be null; the one that is given is still filled.
  EXPECT_EQ(PIORVANE::getBookmarkEventData(id, nullptr, &category, nullptr), 0);
  EXPECT_EQ(category, "shown");
  std::vector<void*> all;
  EXPECT_EQ(PIORVANE::getAllBookmarkEvents(&all), 0);
  EXPECT_EQ(all.size(), 1u);
  EXPECT_EQ(PIORVANE::removeBookmarkEvent(nullptr), 0);
  {
    // The variable is needed for this one save, so the guard is confined to the block.
    kelTest::EnvironmentGuard guard;
    guard.set("BOOKMARK_DIR", "/data");
    EXPECT_EQ(PIORVANE::saveBookmarksFile("$(BOOKMARK_DIR)/marks.toc"), 0);
  }
  // Three entries: the reads leave none, the null handle was passed on as the request to remove
  // all, and the file name arrived expanded.
  EXPECT_EQ(bookmarks->calls, (Calls{"add " + std::to_string(30.0) + " Cat Text", "remove all", "save /data/marks.toc"}));
  EXPECT_EQ(PIORVANE::saveBookmarksFile(""), 1);
  EXPECT_EQ(takeLines(), error("saveBookmarksFile(): No filename specified"));
  EXPECT_EQ(adapter->getAllBookmarkEvents(nullptr), 1);
  EXPECT_EQ(takeLines(), error("getAllBookmarkEvents(): Input vector should not be NULL"));

  // The handle is a valid one, so the refusal comes from the scenario's state alone.
  scenario->initialized = false;
  EXPECT_EQ(PIORVANE::removeBookmarkEvent(id), 1);
  EXPECT_EQ(takeLines(), error("removeBookmarkEvent(): Scenario not initialized"));
  // Loaded again, or the removal below would stop at the scenario check and not get as far as the
  // manager.
  scenario->initialized = true;
  adapter->setServiceProvider(nullptr);
  EXPECT_EQ(PIORVANE::removeBookmarkEvent(id), 1);
  EXPECT_EQ(PIORVANE::saveBookmarksFile("x.toc"), 1);
  EXPECT_EQ(takeLines(), (Lines{error("removeBookmarkEvent(): Bookmark manager not found")[0],
                           error("saveBookmarksFile(): Bookmark manager not found")[0]}));
}
