/*
 * Tests the tab widget proxy and the page proxies it hands out. The table test compares each
 * operation's record and result using a fresh host, whereas the fixture tests talk to a small
 * simulated server that stores labels and builds pages through the factory passed in the request.
 * Construction uses the same request code as the later operations, so tests have to tell the
 * creation record, selector 0, from the rest. The remaining cases cover page ownership, proxies
 * that outlive their pages, and requests that get no answer.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/PIHandleRegistry.h"
#include "pluginapi/PIIcon.h"
#include "pluginapi/PITabWidget.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

char g_tabs;

/// Runs the operation on a tab widget proxy whose handle is g_tabs and which does not own it.
template <typename Operation>
auto onTabs(Operation operation)
{
  // The tab widget needs a parent because a null one sends no creation request. Its own handle is
  // then set by hand, since that request may go unanswered.
  PIVerticalFrame parent;
  parent.setObject(&g_tabs);
  parent.setOwnsObject(false);
  PITabWidget tabs(&parent);
  tabs.setObject(&g_tabs);
  tabs.setOwnsObject(false);
  return operation(tabs);
}

void* tabsHandle()
{
  return &g_tabs;
}

// Int 0 selects the operation. For current the call sends {2, -1}, so an unanswered record returns
// -1, and writing 2 into int 1 returns 2.
const CatchAllCase TAB_CALLS[] = {
  {"numTabs", resultOf([] { return onTabs([](PITabWidget& t) { return t.numTabs(); }); }), PI_SERVERFUNC_TABWIDGET,
   {1, 0}, {}, {}, {tabsHandle()}, writesInt(1, 4), "0", "4"},
  {"current", resultOf([] { return onTabs([](PITabWidget& t) { return t.current(); }); }), PI_SERVERFUNC_TABWIDGET,
   {2, -1}, {}, {}, {tabsHandle()}, writesInt(1, 2), "-1", "2"},
  {"setCurrent", effectOf([] { onTabs([](PITabWidget& t) { t.setCurrent(3); }); }), PI_SERVERFUNC_TABWIDGET, {3, 3},
   {}, {}, {tabsHandle()}, writesNothing(), "", ""},
  {"setTabIcon", effectOf([] {
     onTabs([](PITabWidget& t) {
       PIIcon icon;
       icon.setObject(&g_icon);
       icon.setOwnsObject(false);
       t.setTabIcon(1, &icon);
     });
   }),
   PI_SERVERFUNC_TABWIDGET, {4, 1}, {}, {}, {tabsHandle(), &g_icon}, writesNothing(), "", ""},
  {"tabText", resultOf([] { return onTabs([](PITabWidget& t) { return t.tabText(1); }); }), PI_SERVERFUNC_TABWIDGET,
   {5, 1}, {}, {""}, {tabsHandle()}, writesString(0, "Inserted"), "", "Inserted"},
  {"setTabText", effectOf([] { onTabs([](PITabWidget& t) { t.setTabText(2, "Label"); }); }), PI_SERVERFUNC_TABWIDGET,
   {6, 2}, {}, {"Label"}, {tabsHandle()}, writesNothing(), "", ""},
  {"removeTab", effectOf([] { onTabs([](PITabWidget& t) { t.removeTab(0); }); }), PI_SERVERFUNC_TABWIDGET, {9, 0}, {},
   {}, {tabsHandle()}, writesNothing(), "", ""},
};

class TabCall : public testing::TestWithParam<CatchAllCase>
{
};

TEST_P(TabCall, SendsItsRecordAndReadsTheAnswer)
{
  // The constructor's request is the first of the code; the row's request follows it.
  const CatchAllCase& row = GetParam();
  RecordingHost host;
  EXPECT_EQ(row.unanswered, row.call());
  const std::vector<RecordedRequest> sent = host.callsOf(PI_SERVERFUNC_TABWIDGET);
  ASSERT_EQ(2u, sent.size());
  EXPECT_EQ(row.ints, sent[1].ints);
  EXPECT_EQ(row.strings, sent[1].strings);
  EXPECT_EQ(row.pointers, sent[1].pointers);
  host.answer(PI_SERVERFUNC_TABWIDGET, [&row](void* record) -> void* {
    auto& r = *static_cast<PI_DATA_CATCHALL*>(record);
    // The creation record holds the single int 0, so a row's answer that writes int 1 must not
    // touch it.
    if (r.ints[0] != 0)
      row.answer(r);
    return nullptr;
  });
  EXPECT_EQ(row.answered, row.call());
}

INSTANTIATE_TEST_SUITE_P(PITabWidget, TabCall, testing::ValuesIn(TAB_CALLS), rowName<CatchAllCase>);

/// A host that keeps tab pages the way the plug-in server does: pages made by the request's factory.
class TabHostTest : public WidgetTest
{
protected:
  // Answers by selector: 0 creates, 1 counts, 5 reads a label, 7 appends and 8 inserts. Other
  // selectors leave the record as sent.
  TabHostTest()
  {
    host_.answer(PI_SERVERFUNC_TABWIDGET, [this](void* record) -> void* {
      auto& r = *static_cast<PI_DATA_CATCHALL*>(record);
      switch (r.ints[0])
      {
      case 0:
        r.pointers[0] = nextHandle();
        break;
      case 1:
        r.ints[1] = int32_t(labels_.size());
        break;
      case 5:
        r.strings[0] = labels_.at(size_t(r.ints[1]));
        break;
      case 7:
      case 8:
      {
        // Appending inserts at the end and inserting uses int 1. With labels A, B, C, selector 8
        // with index 1 gives A, Inserted, B, C.
        const size_t at = r.ints[0] == 7 ? labels_.size() : size_t(r.ints[1]);
        labels_.insert(labels_.begin() + long(at), r.strings[0]);
        auto* factory = static_cast<PIVerticalFrameFactory*>(r.pointers[2]);
        // The factory makes the page proxy, and pointer 1 carries it back to addTab or insertTab.
        r.pointers[1] = factory->newVerticalFrame(nextHandle(), true);
        break;
      }
      }
      return nullptr;
    });
    parent_.setObject(nextHandle());
    parent_.setOwnsObject(false);
  }

  PIVerticalFrame parent_;
  std::vector<std::string> labels_;
};

TEST_F(TabHostTest, CreationSendsTheParentAndLayoutBlockAndTakesPointerZero)
{
  const PI_VISUAL_OPTIONS* seen = nullptr;
  host_.answer(PI_SERVERFUNC_TABWIDGET, [&seen](void* record) -> void* {
    auto& r = *static_cast<PI_DATA_CATCHALL*>(record);
    seen = static_cast<const PI_VISUAL_OPTIONS*>(r.pointers[2]);
    r.pointers[0] = &g_tabs;
    return nullptr;
  });
  PITabWidget tabs(&parent_, PI_LAYOUT_FILL_X, 10, 20, 1, 3, 4, 5);
  tabs.setOwnsObject(false);
  const RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(std::vector<int32_t>{0}, sent.ints);
  // Pointer 0 is null although the host wrote g_tabs there, because the recording holds the record
  // as sent.
  EXPECT_EQ((std::vector<void*>{nullptr, parent_.getObject(), const_cast<PI_VISUAL_OPTIONS*>(seen)}), sent.pointers);
  // The same address shows that the proxy passes its own layout block and not a copy.
  EXPECT_EQ(&tabs.layout(), seen);
  EXPECT_TRUE(sameLayout(layoutOf(10, 20, 1, 3, 4, 5, 2, 2, PI_LAYOUT_FILL_X), tabs.layout()));
  EXPECT_EQ(&g_tabs, tabs.getObject());
  EXPECT_TRUE(callsOf(PI_SERVERFUNC_GUI_MAPCLASSINSTANCE).empty());
}

TEST_F(TabHostTest, ANullParentSendsNothing)
{
  PITabWidget tabs(nullptr);
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(nullptr, tabs.getObject());
}

TEST_F(TabHostTest, AddAndInsertMakeOwnedPageProxiesWithoutFurtherRequests)
{
  PITabWidget tabs(&parent_);
  // Declared after tabs, so the pages are destroyed before the tab widget.
  std::vector<std::unique_ptr<PICanvas>> pages;
  for (const char* label : {"A", "B", "C"})
    pages.emplace_back(tabs.addTab(label));
  pages.emplace_back(tabs.insertTab(1, "Inserted"));
  EXPECT_EQ(4, tabs.numTabs());
  EXPECT_EQ("Inserted", tabs.tabText(1));

  // Entry 0 is the creation, 1 to 3 are the appends and 4 is the insertion at index 1.
  const std::vector<RecordedRequest> sent = callsOf(PI_SERVERFUNC_TABWIDGET);
  EXPECT_EQ(std::vector<int32_t>{7}, sent[1].ints);
  EXPECT_EQ(std::vector<std::string>{"A"}, sent[1].strings);
  EXPECT_EQ((std::vector<int32_t>{8, 1}), sent[4].ints);
  EXPECT_EQ(tabs.getObject(), sent[4].pointers[0]);
  EXPECT_EQ(nullptr, sent[4].pointers[1]);
  for (const auto& page : pages)
  {
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, dynamic_cast<PIVertFrameWrapper*>(page.get()));
    EXPECT_TRUE(page->ownsObject());
    EXPECT_TRUE(sameLayout(layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), page->layout()));
  }
  // Deleting a page proxy deletes its page.
  void* const pageHandle = pages[0]->getObject();
  pages[0].reset();
  const std::vector<RecordedRequest> deletions = callsOf(PI_SERVERFUNC_OBJECT_DELETE);
  ASSERT_EQ(1u, deletions.size());
  EXPECT_EQ(pageHandle, deletions[0].record);
}

TEST_F(TabHostTest, PagesGoWithTheirTabWidget)
{
  auto* tabs = new PITabWidget(&parent_);
  std::unique_ptr<PICanvas> page(tabs->addTab("A"));
  EXPECT_TRUE(PIHandleRegistry::isLive(page->getObject()));
  // Deleting the tab widget ends the life of the page's handle but leaves the page proxy
  // allocated.
  delete tabs;
  EXPECT_FALSE(PIHandleRegistry::isLive(page->getObject()));
  host_.clearRequests();
  // The handle is already dead, so the proxy's destructor must not send a deletion for it.
  page.reset();
  EXPECT_TRUE(callsOf(PI_SERVERFUNC_OBJECT_DELETE).empty());
}

TEST_F(WidgetTest, UnansweredPageRequestsGiveNoPage)
{
  PIVerticalFrame parent;
  PITabWidget tabs(&parent);
  // Nothing fills pointer 1, so no page proxy comes back; the getters below return their presets.
  EXPECT_EQ(nullptr, tabs.addTab("A"));
  EXPECT_EQ(nullptr, tabs.insertTab(0, "B"));
  EXPECT_EQ(0, tabs.numTabs());
  EXPECT_EQ(-1, tabs.current());
  EXPECT_EQ("", tabs.tabText(0));
}

}
