// The copy and paste entries of the editor's own list menu over the system clipboard and the host's real
// scenario data.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/scenarioeditor/clipboard/ClipboardActions.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

// Drives the copy and paste menu actions as a user would: a test requests the menu for a
// selection, triggers the entry it gets back and then looks at the system clipboard or the
// scenario. Both actions remember the selection of their latest menu request, so the order of
// requests and triggers decides what an entry does. The members build on one another in
// declaration order: the host comes first, then the platforms, then the beam on plane and the gate
// on that beam.
class ClipboardActionsTest : public ::testing::Test
{
protected:
  ClipboardActionsTest()
  {
    const DOVeri::PICustomRenderingHeader freeHeader("free");
    freeRendering = DOVeri::createCustomRendering(0, &freeHeader);
    // The clipboard outlives each fixture, so a block left by an earlier test would make the paste
    // entry appear before anything was copied here.
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
  }

  std::vector<QtSep::EntityInfo> selection(const std::vector<uint64_t>& ids) const
  {
    std::vector<QtSep::EntityInfo> entities;
    for (uint64_t id : ids)
      entities.push_back({id, QtSep::getEntityType(id), QtSep::getEntityName(id)});
    return entities;
  }

  /// The entry that the action offers for the selection, with its weight; null when it offers none.
  static QAction* offered(QtSep::Action& action, const std::vector<QtSep::EntityInfo>& entities, int* weight = nullptr)
  {
    // The caller owns the records that the request adds, but the QAction has to outlive its
    // record, because the tests trigger it after the deletion below.
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested(entities, records);
    QAction* entry = nullptr;
    for (QtSep::MenuInfo* record : records)
    {
      if (auto* info = dynamic_cast<QtSep::ActionInfo*>(record))
      {
        entry = info->action;
        if (weight)
          *weight = info->weight;
      }
      delete record;
    }
    return entry;
  }

  // A set of ids makes comparisons independent of list order, and an additional paste shows up
  // even when the names are equal.
  static std::set<uint64_t> beamsOf(uint64_t host)
  {
    std::vector<DOVeri::UniqueID_t> ids;
    DOVeri::getBeamList(host, &ids);
    return {ids.begin(), ids.end()};
  }

  ShellTest::EditorHost editor;
  uint64_t plane = ShellTest::platform("plane");
  uint64_t ship = ShellTest::platform("ship");
  uint64_t radar = ShellTest::beam(plane, "radar");
  uint64_t window = ShellTest::gate(radar, "window");
  uint64_t freeRendering = 0;
  QtSep::CopyAction copy;
  QtSep::PasteAction paste;
};

TEST_F(ClipboardActionsTest, CopyIsOfferedForTopLevelEntitiesOrOneChild)
{
  const struct
  {
    std::vector<uint64_t> ids;
    bool offered;
  } cases[] = {
    {{plane}, true},
    {{plane, ship, freeRendering}, true},
    {{radar}, true},
    {{window}, true},
    {{plane, radar}, false},
    {{0}, false},
  };
  for (const auto& test : cases)
  {
    // The helper leaves the weight untouched when there is no entry, so it is checked only inside
    // the branch below.
    int weight = 0;
    const QAction* entry = offered(copy, selection(test.ids), &weight);
    EXPECT_EQ(test.offered, entry != nullptr) << test.ids.size() << " entities from " << test.ids.front();
    if (entry)
    {
      EXPECT_EQ("Copy Entity", entry->text());
      EXPECT_EQ(250, weight);
    }
  }
}

TEST_F(ClipboardActionsTest, ACopiedBeamIsOfferedAndPastedOnlyOntoOnePlatform)
{
  EXPECT_FALSE(offered(paste, selection({ship})));
  offered(copy, selection({radar}))->trigger();
  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  ASSERT_TRUE(mimeData);
  EXPECT_EQ(QStringList{QtSep::CP_VERSION}, mimeData->formats());

  // A beam cannot host a beam, and a child block needs exactly one host, so two platforms are
  // refused as well.
  EXPECT_FALSE(offered(paste, selection({radar})));
  EXPECT_FALSE(offered(paste, selection({plane, ship})));
  int weight = 0;
  QAction* entry = offered(paste, selection({ship}), &weight);
  ASSERT_TRUE(entry);
  EXPECT_EQ("Paste Entity", entry->text());
  EXPECT_EQ(255, weight);
  entry->trigger();
  // The copied radar sits on plane, so ship had no beam before and a single id here is the pasted
  // one.
  const std::set<uint64_t> pasted = beamsOf(ship);
  ASSERT_EQ(1u, pasted.size());
  EXPECT_EQ("radar", QtSep::getEntityName(*pasted.begin()));
  // The entry forgets its selection once used.
  entry->trigger();
  EXPECT_EQ(pasted, beamsOf(ship));
}

TEST_F(ClipboardActionsTest, ALaterMenuRequestForgetsTheCopiedSelection)
{
  // Filling the clipboard first lets the last check tell an emptied clipboard from one that was
  // never written.
  offered(copy, selection({ship}))->trigger();
  ASSERT_TRUE(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)->hasFormat(QtSep::CP_VERSION));
  QAction* entry = offered(copy, selection({plane}));
  ASSERT_TRUE(entry);
  // Platform and beam together offer no entry, yet the request still replaces the selection held
  // for the earlier one.
  offered(copy, selection({plane, radar}));
  // Nothing is left to copy, so the clipboard is emptied.
  entry->trigger();
  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  EXPECT_TRUE(!mimeData || !mimeData->hasFormat(QtSep::CP_VERSION));
}

}
