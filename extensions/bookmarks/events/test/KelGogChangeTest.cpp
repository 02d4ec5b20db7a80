// The GOG bookmark over a real GOG manager and data store: finding its overlay free or attached,
// showing and hiding it, its list text and validity, following loads, unloads and platform renames
// and removals, and its editor with the list kept current.

#include <memory>
#include <string>
#include <vector>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <osg/Group>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/GogChangeFrame.h"
#include "extensions/bookmarks/events/KelGogChange.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "kelData/MemoryDataStore.h"
#include "kelUtil/GogManagerImpl.h"
#include "kelUtil/GogObject.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

using Orvane::BookmarkEvents::GogChangeFrame;
using Orvane::BookmarkEvents::KelGogChange;
using Ternelo2::BookmarkEvents::BMEvent;

namespace
{

// One short line of two points. Each test file gets this same content, so overlays differ only in
// their path and their host.
const char* const ringGog = "version 2\nstart\nline\nlla 10 10 0\nlla 11 11 0\nend\n";

// The scene is declared before the manager, which takes a raw pointer to it. Events receive
// references to the manager, the store and the signals, so tests create them as locals that end
// first. Two scratch directories allow the same file name under two different paths.
class KelGogChangeTest : public ::testing::Test
{
protected:
  // Each test starts with one platform, Alpha, and no overlay loaded. The connection collects the
  // reporting events in order, for comparison by address.
  void SetUp() override
  {
    QObject::connect(&signals_, &Orvane::BookmarkEvents::KelGogSignalProvider::dataExternallyChanged,
      [this](const BMEvent* event) { redrawn_.push_back(event); });
    alpha_ = addPlatform("Alpha");
  }

  // Creation and naming share one transaction, so the single commit publishes a platform that
  // already has its name. The returned id stays the same through later renames.
  kelData::ObjectId addPlatform(const std::string& name)
  {
    kelData::DataStore::Transaction txn;
    const kelData::ObjectId id = store_.addPlatform(&txn)->id();
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    return id;
  }

  // Changes the name under an unchanged id, which lets a test tell an event that follows its
  // platform from one that looks the name up once.
  void rename(kelData::ObjectId id, const std::string& name)
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
  }

  // Writes the file and loads it. A host of 0 means a free overlay, and another id attaches it to
  // that platform. Loading one name twice from the same directory rewrites the same content at the
  // same path, so a free and an attached overlay can share a file.
  std::shared_ptr<kelUtil::GogObject> load(const kelTest::ScratchDirectory& dir, const std::string& name,
    kelData::ObjectId host = 0)
  {
    const std::string file = dir.write(name, ringGog);
    return host ? manager_.loadAttachedGog(file, host, true) : manager_.loadGog(file, true);
  }

  // The form is a quoted file name, a quoted platform name that is empty for a free overlay, and 1
  // to draw or 0 to hide.
  std::unique_ptr<KelGogChange> event(const std::string& form)
  {
    auto made = std::make_unique<KelGogChange>(manager_, store_, signals_);
    made->setText(form, nullptr);
    return made;
  }

  kelTest::ScratchDirectory a_;
  kelTest::ScratchDirectory b_;
  kelData::MemoryDataStore store_;
  osg::ref_ptr<osg::Group> scene_ = new osg::Group;
  kelUtil::GogManagerImpl manager_{scene_.get()};
  Orvane::BookmarkEvents::KelGogSignalProvider signals_{nullptr};
  std::vector<const BMEvent*> redrawn_;
  kelData::ObjectId alpha_ = 0;
};

}

TEST_F(KelGogChangeTest, AFreeBookmarkShowsTheFreeOverlayOfItsFileName)
{
  // Three candidates for one file name: a free one in each directory, and one on Alpha that shares
  // its path with the first.
  const std::shared_ptr<kelUtil::GogObject> first = load(a_, "ring.gog");
  const std::shared_ptr<kelUtil::GogObject> second = load(b_, "ring.gog");
  const std::shared_ptr<kelUtil::GogObject> attached = load(a_, "ring.gog", alpha_);
  // Matched by the file name's last part; executed by the bookmark's own name.
  const std::unique_ptr<KelGogChange> hide = event("\"/c/ring.gog\" \"\" 0");
  // Only the last part of the path is compared here, so "/c/ring.gog" counts as found although no
  // such file was loaded.
  EXPECT_TRUE(hide->isEventValid());
  EXPECT_EQ("Hide: ring.gog", hide->userTextString());
  hide->setTimeStamp(kelCore::TimeStamp(2024, kelCore::Seconds(10.0)));
  hide->execute(kelCore::TimeStamp(2024, kelCore::Seconds(10.0)), true);
  EXPECT_TRUE(first->isVisible()) << "getGog found nothing named /c/ring.gog";

  // With the full path that the manager knows, the same kind of bookmark does take effect.
  const std::unique_ptr<KelGogChange> own = event("\"" + first->fileName() + "\" \"\" 0");
  own->setTimeStamp(kelCore::TimeStamp(2024, kelCore::Seconds(10.0)));
  own->execute(kelCore::TimeStamp(2024, kelCore::Seconds(10.0)), true);
  // The second overlay stays because its path differs, and the attached one stays because it has a
  // host, even though its file is the very same.
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  EXPECT_TRUE(attached->isVisible());
}

TEST_F(KelGogChangeTest, TheListTextAndValidityFollowTheLoadedOverlays)
{
  // The returned pointers are dropped on purpose of brevity, since the manager keeps both overlays
  // loaded: one free, one on Alpha.
  load(a_, "ring.gog");
  load(a_, "ring.gog", alpha_);
  struct Case
  {
    std::string form;
    std::string text;
    bool valid;
  };
  // The text shows the file name without its folder, then the platform after a colon. Case counts,
  // so "Ring.gog" is not found. With the unknown platform "Bravo" the free ring.gog is no
  // substitute, and both notes appear. An empty file name leaves two spaces before its note.
  const std::vector<Case> cases = {
    {"\"/x/ring.gog\" \"\" 1", "Draw: ring.gog", true},
    {"\"/x/ring.gog\" \"Alpha\" 0", "Hide: ring.gog : Alpha", true},
    {"\"/x/Ring.gog\" \"\" 1", "Draw: Ring.gog (N/A: GOG not found)", false},
    {"\"/data/ring.gog\" \"Bravo\" 1", "Draw: ring.gog (N/A: GOG not found) : Bravo (N/A: Platform not found)", false},
    {"\"\" \"\" 1", "Draw:  (N/A: GOG not found)", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.form);
    const std::unique_ptr<KelGogChange> made = event(c.form);
    EXPECT_EQ(c.text, made->userTextString());
    EXPECT_EQ(c.valid, made->isEventValid());
  }
}

TEST_F(KelGogChangeTest, FollowsLoadsAndUnloads)
{
  const std::unique_ptr<KelGogChange> free = event("\"ring.gog\" \"\" 1");
  const std::unique_ptr<KelGogChange> attached = event("\"ring.gog\" \"Alpha\" 1");
  const std::unique_ptr<KelGogChange> empty = event("\"\" \"\" 1");
  // Nothing is loaded yet. The events exist before their overlays, so they can only become valid
  // by hearing of the loads.
  EXPECT_FALSE(free->isEventValid());
  const std::shared_ptr<kelUtil::GogObject> freeA = load(a_, "ring.gog");
  const std::shared_ptr<kelUtil::GogObject> freeB = load(b_, "ring.gog");
  const std::shared_ptr<kelUtil::GogObject> onA = load(a_, "ring.gog", alpha_);
  const std::shared_ptr<kelUtil::GogObject> onB = load(b_, "ring.gog", alpha_);
  EXPECT_TRUE(free->isEventValid());
  EXPECT_TRUE(attached->isEventValid());
  std::unique_ptr<BMEvent> copy(attached->clone());
  EXPECT_TRUE(copy->isEventValid());
  // Four loads but two reports: each event binds to the first overlay that fits, and the second
  // one from the other directory changes nothing. The event with an empty file name reports
  // nothing, and neither does cloning.
  EXPECT_EQ((std::vector<const BMEvent*>{free.get(), attached.get()}), redrawn_);

  // A free bookmark looks no further; an attached one finds the other overlay on its platform.
  redrawn_.clear();
  // The event was bound to this overlay and does not move on to the other free one, which is still
  // loaded.
  manager_.deleteGog(freeA.get());
  EXPECT_FALSE(free->isEventValid());
  // The attached event was bound to the first overlay on Alpha and now takes the second one, so it
  // stays valid. Its clone does the same and reports separately.
  manager_.deleteGog(onA.get());
  EXPECT_TRUE(attached->isEventValid());
  // The first entry belongs to the free overlay's removal, the other two to the attached one's.
  EXPECT_EQ((std::vector<const BMEvent*>{free.get(), attached.get(), copy.get()}), redrawn_);
  redrawn_.clear();
  // The last overlay on Alpha goes, so there is nothing left to switch to. The platform itself
  // still exists, and its name therefore carries no note.
  manager_.deleteGog(onB.get());
  EXPECT_FALSE(attached->isEventValid());
  EXPECT_EQ("Draw: ring.gog (N/A: GOG not found) : Alpha", attached->userTextString()) << "the platform is kept";
  EXPECT_EQ((std::vector<const BMEvent*>{attached.get(), copy.get()}), redrawn_);
  // Read again, the free one finds the overlay still loaded.
  free->setText("\"ring.gog\" \"\" 1", nullptr);
  EXPECT_TRUE(free->isEventValid());
  // An event without a file name has stayed unbound through all the loads above.
  EXPECT_EQ("Draw:  (N/A: GOG not found)", empty->userTextString());
}

TEST_F(KelGogChangeTest, FollowsItsPlatformThroughRenamesAndRemovals)
{
  // Loaded before the event is read, so the event binds inside setText and reports at once. That
  // report has to be cleared before the rename is checked.
  load(a_, "ring.gog", alpha_);
  const std::unique_ptr<KelGogChange> attached = event("\"ring.gog\" \"Alpha\" 1");
  EXPECT_EQ((std::vector<const BMEvent*>{attached.get()}), redrawn_) << "matched while read";
  redrawn_.clear();
  rename(alpha_, "Bravo");
  // The form said "Alpha". The text follows the platform's current name, and the overlay stays
  // bound.
  EXPECT_EQ("Draw: ring.gog : Bravo", attached->userTextString());
  EXPECT_EQ((std::vector<const BMEvent*>{attached.get()}), redrawn_);

  redrawn_.clear();
  store_.removeEntity(alpha_);
  EXPECT_FALSE(attached->isEventValid());
  // The event keeps the last known name, "Bravo", not the one from its form. Losing the platform
  // and the overlay together is reported once.
  EXPECT_EQ("Draw: ring.gog (N/A: GOG not found) : Bravo (N/A: Platform not found)", attached->userTextString());
  EXPECT_EQ(1u, redrawn_.size());

  // A platform renamed to the bookmark's name binds it, with its overlay when one is loaded there.
  const kelData::ObjectId other = addPlatform("Charlie");
  // The overlay comes from the other directory and still fits by its file name. It is loaded while
  // the platform is called "Charlie", so the event has no reason to bind before the rename.
  load(b_, "ring.gog", other);
  redrawn_.clear();
  rename(other, "Bravo");
  EXPECT_TRUE(attached->isEventValid());
  EXPECT_EQ("Draw: ring.gog : Bravo", attached->userTextString());
  // Platform and overlay are both found again in one step, with a single report.
  EXPECT_EQ(1u, redrawn_.size());
}

TEST_F(KelGogChangeTest, TheEditorListsTheLoadedOverlaysAndEditsTheEvent)
{
  const std::shared_ptr<kelUtil::GogObject> free = load(a_, "ring.gog");
  const std::shared_ptr<kelUtil::GogObject> attached = load(a_, "ring.gog", alpha_);
  // Uses the full path, because the editor selects its row by the whole file name and not by the
  // last part.
  const std::unique_ptr<KelGogChange> shown = event("\"" + attached->fileName() + "\" \"Alpha\" 1");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  auto* frame = Orvane::BookmarkEvents::frameOf<GogChangeFrame>(&page);
  ASSERT_NE(nullptr, frame);
  auto* list = page.findChild<QTreeWidget*>("gogTreeWidget");
  ASSERT_EQ(2, list->topLevelItemCount());
  // A row shows the short file name, with the platform added for an attached overlay. The full
  // path is in the tooltip, which tells apart rows whose files have the same name in different
  // folders.
  EXPECT_EQ("ring.gog", list->topLevelItem(0)->text(0));
  EXPECT_EQ("ring.gog : Alpha", list->topLevelItem(1)->text(0));
  EXPECT_EQ(QString::fromStdString(free->fileName()), list->topLevelItem(0)->toolTip(0));

  QSignalSpy validity(&frameSignals, &Ternelo2::BookmarkEvents::FrameSignalProvider::guiValidChanged);
  shown->populateFrame(&page);
  // The spy was attached after construction, so this one signal comes from filling the frame.
  EXPECT_EQ(1, validity.count());
  EXPECT_TRUE(page.findChild<QCheckBox*>("draw")->isChecked());
  EXPECT_EQ(alpha_, frame->attachedPlatformId());
  EXPECT_EQ("Alpha", frame->attachedPlatformCallsign());

  // A rename while the editor is open changes the text, not the row's data.
  rename(alpha_, "Bravo");
  // The selection survives the change of text, which the update below relies on.
  EXPECT_EQ("ring.gog : Bravo", list->topLevelItem(1)->text(0));
  frame->setDraw(false);
  // Differs from the page in file, platform and draw state, so all three parts of the text below
  // must have been taken over. The platform appears under its new name, "Bravo".
  std::unique_ptr<KelGogChange> edited = event("\"other.gog\" \"\" 1");
  edited->updateFromFrame(&page);
  EXPECT_EQ("Hide: ring.gog : Bravo", edited->userTextString());
  EXPECT_TRUE(edited->isEventValid());
  EXPECT_TRUE(edited->isGuiValid(&page));

  // A bookmark whose file differs in its folder only selects nothing.
  list->clearSelection();
  // A free ring.gog is loaded, so this bookmark would count as valid by its file name. The editor
  // is stricter and compares the whole path.
  event("\"/elsewhere/ring.gog\" \"\" 1")->populateFrame(&page);
  EXPECT_TRUE(frame->filename().isEmpty());
  EXPECT_FALSE(edited->isGuiValid(&page));
}

TEST_F(KelGogChangeTest, TheEditorShowsOnlyTheOverlayOfTheBookmarkLastShown)
{
  const std::shared_ptr<kelUtil::GogObject> ring = load(a_, "ring.gog");
  const std::shared_ptr<kelUtil::GogObject> zed = load(a_, "zed.gog");
  // Both overlays are free and lie in the same folder, so the file name alone decides which row
  // belongs to which bookmark.
  const std::unique_ptr<KelGogChange> first = event("\"" + ring->fileName() + "\" \"\" 1");
  const std::unique_ptr<KelGogChange> second = event("\"" + zed->fileName() + "\" \"\" 0");
  const std::unique_ptr<KelGogChange> unloaded = event("\"/elsewhere/ring.gog\" \"\" 1");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  first->constructFrame(&page, &frameSignals);
  auto* frame = Orvane::BookmarkEvents::frameOf<GogChangeFrame>(&page);
  ASSERT_NE(nullptr, frame);
  auto* list = page.findChild<QTreeWidget*>("gogTreeWidget");

  // Each bookmark shown replaces the row of the one shown before it, also when its own row sorts later.
  first->populateFrame(&page);
  EXPECT_EQ(QString::fromStdString(ring->fileName()), frame->filename());
  second->populateFrame(&page);
  // Filling the frame a second time must drop the ring row before it selects the zed row. With
  // both selected, the file name read from the frame could belong to the earlier bookmark.
  EXPECT_EQ(1, list->selectedItems().size());
  EXPECT_EQ(QString::fromStdString(zed->fileName()), frame->filename());
  std::unique_ptr<KelGogChange> edited = event("\"other.gog\" \"\" 1");
  edited->updateFromFrame(&page);
  // File and draw state both come from the second bookmark, whose form ends in 0.
  EXPECT_EQ("Hide: zed.gog", edited->userTextString());

  // A bookmark whose overlay is not listed leaves no row of another bookmark selected.
  unloaded->populateFrame(&page);
  // The zed row has to be cleared although no other row takes its place. The ring row is no match
  // either, since its folder differs.
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_FALSE(unloaded->isGuiValid(&page));
}

TEST_F(KelGogChangeTest, TheEditorsListFollowsTheManager)
{
  const std::unique_ptr<KelGogChange> shown = event("\"ring.gog\" \"\" 1");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  auto* list = page.findChild<QTreeWidget*>("gogTreeWidget");
  // The editor also opens with nothing loaded, and is simply not valid then.
  EXPECT_EQ(0, list->topLevelItemCount());
  EXPECT_FALSE(shown->isGuiValid(&page));
  // Loaded before ring but listed after it, so the rows are sorted by name and not by the order of
  // loading.
  const std::shared_ptr<kelUtil::GogObject> zed = load(a_, "zed.gog");
  const std::shared_ptr<kelUtil::GogObject> ring = load(a_, "ring.gog");
  // The same file and host twice gives one row.
  const std::shared_ptr<kelUtil::GogObject> again = load(a_, "ring.gog");
  // Three loads give two rows, because a row stands for a file and its host together.
  ASSERT_EQ(2, list->topLevelItemCount());
  EXPECT_EQ("ring.gog", list->topLevelItem(0)->text(0));
  EXPECT_EQ("zed.gog", list->topLevelItem(1)->text(0));
  list->topLevelItem(1)->setSelected(true);
  // The selected row goes with its overlay. The selection does not pass to the remaining ring row,
  // so the editor is no longer valid.
  manager_.deleteGog(zed.get());
  ASSERT_EQ(1, list->topLevelItemCount());
  EXPECT_FALSE(shown->isGuiValid(&page));
}
