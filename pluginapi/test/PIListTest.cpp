#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/PIList.h"
#include "pluginapi/test/WidgetHost.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

/// A host that keeps one list the way the plug-in server does: items, data and a selection in selection order.
class ListHostTest : public WidgetTest
{
protected:
  ListHostTest()
  {
    makesHandles(PI_SERVERFUNC_LIST_ADDLIST);
    parent_.setObject(nextHandle());
    parent_.setOwnsObject(false);
    host_.answer(PI_SERVERFUNC_LIST_APPENDITEM, [this](void* record) -> void* {
      auto& r = *static_cast<PI_DATA_CATCHALL*>(record);
      items_.emplace_back(r.strings[0], r.pointers[1]);
      r.ints[0] = int32_t(items_.size()) - 1;
      return &r;
    });
    answerPointerRecord<PI_DATA_POINTER_AND_INT>(PI_SERVERFUNC_LIST_NUMITEMS, [this](PI_DATA_POINTER_AND_INT& r) {
      r.intValue = int32_t(items_.size());
      return &r.intValue;
    });
    answerPointerRecord<PI_DATA_POINTER_AND_INT>(PI_SERVERFUNC_LIST_REMOVEITEM, [this](PI_DATA_POINTER_AND_INT& r) {
      if (removes_ && size_t(r.intValue) < items_.size())
        items_.erase(items_.begin() + r.intValue);
      return nullptr;
    });
    answerPointerRecord<PI_DATA_POINTER_AND_INT>(PI_SERVERFUNC_LIST_GETSELECTED, [this](PI_DATA_POINTER_AND_INT& r) {
      // Rows in ascending order, so that a walk from 0 visits every selected row once.
      std::vector<int> rows = selection_;
      std::sort(rows.begin(), rows.end());
      const auto found = std::lower_bound(rows.begin(), rows.end(), r.intValue);
      r.intValue = found == rows.end() ? -1 : *found;
      return &r.intValue;
    });
    answerPointerRecord<PI_DATA_POINTER_INT_AND_BOOL>(PI_SERVERFUNC_LIST_SETSELECTED,
                                                      [this](PI_DATA_POINTER_INT_AND_BOOL& r) {
                                                        selection_.push_back(r.intValue);
                                                        return nullptr;
                                                      });
    answerPointerRecord<PI_DATA_POINTER_INT_AND_STRING>(PI_SERVERFUNC_LIST_GETITEMTEXT,
                                                        [this](PI_DATA_POINTER_INT_AND_STRING& r) -> void* {
                                                          if (size_t(r.intValue) >= items_.size())
                                                            return nullptr;
                                                          r.text = items_[size_t(r.intValue)].first;
                                                          return &r;
                                                        });
    answerPointerRecord<PI_DATA_POINTER_AND_INT>(PI_SERVERFUNC_LIST_GETITEMDATA, [this](PI_DATA_POINTER_AND_INT& r) {
      return size_t(r.intValue) < items_.size() ? items_[size_t(r.intValue)].second : nullptr;
    });
    answerPointerRecord<PI_DATA_POINTER_POINTER_AND_INT>(PI_SERVERFUNC_LIST_SETITEMDATA,
                                                         [this](PI_DATA_POINTER_POINTER_AND_INT& r) {
                                                           items_.at(size_t(r.intValue)).second = r.pointer2;
                                                           return nullptr;
                                                         });
  }

  template <typename Record, typename Answer>
  void answerPointerRecord(PIServerFunctions_t code, Answer answer)
  {
    host_.answerRecord<Record>(code, [answer](Record& r) -> void* { return answer(r); });
  }

  PIVerticalFrame parent_;
  std::vector<std::pair<std::string, void*>> items_;
  std::vector<int> selection_;
  bool removes_ = true;
};

TEST_F(ListHostTest, CreationSendsHeadersWidthAndLayoutThenNamesTheList)
{
  PIList list(&parent_, "Name\tValue", 80, PI_LAYOUT_FILL, 100, 200);
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_LIST_ADDLIST, PI_SERVERFUNC_GUI_MAPCLASSINSTANCE}), codes());
  const RecordedRequest create = callsOf(PI_SERVERFUNC_LIST_ADDLIST)[0];
  EXPECT_EQ(parent_.getObject(), create.pointer);
  EXPECT_EQ(80, create.intValue);
  EXPECT_EQ("Name\tValue", create.text);
  EXPECT_TRUE(sameLayout(layoutOf(100, 200, 2, 2, 2, 2, 2, 2, PI_LAYOUT_FILL), create.options));
  EXPECT_EQ(&list, host_.lastCall().pointer2);

  host_.clearRequests();
  PIList withoutHeaders(&parent_, nullptr, 25);
  EXPECT_EQ("", callsOf(PI_SERVERFUNC_LIST_ADDLIST)[0].text);
  host_.clearRequests();
  PIList orphan(nullptr, "A", 25);
  EXPECT_TRUE(codes().empty());
}

TEST_F(ListHostTest, ItemsKeepTheirTextsAndData)
{
  PIList list(&parent_, "Name\tValue", 80);
  int data = 0;
  EXPECT_EQ(0, list.appendItem("alpha\t1"));
  EXPECT_EQ(1, list.appendItem("beta\t2", &data));
  const RecordedRequest append = callsOf(PI_SERVERFUNC_LIST_APPENDITEM)[1];
  EXPECT_EQ(std::vector<int32_t>{-1}, append.ints);
  EXPECT_EQ((std::vector<void*>{list.getObject(), &data}), append.pointers);
  EXPECT_EQ("alpha\t1", list.getItemText(0));
  EXPECT_EQ("", list.getItemText(5));
  EXPECT_EQ(nullptr, list.getItemData(0));
  EXPECT_EQ(&data, list.getItemData(1));
  list.setItemData(0, &data);
  EXPECT_EQ(&data, list.getItemData(0));
  EXPECT_EQ(2, list.getNumItems());
}

TEST_F(ListHostTest, ClearItemsRemovesTheFirstItemUntilNoneIsLeft)
{
  PIList list(&parent_, "Name", 80);
  for (const char* text : {"a", "b", "c"})
    list.appendItem(text);
  host_.clearRequests();
  list.clearItems();
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_LIST_NUMITEMS, PI_SERVERFUNC_LIST_REMOVEITEM, PI_SERVERFUNC_LIST_NUMITEMS,
                              PI_SERVERFUNC_LIST_REMOVEITEM, PI_SERVERFUNC_LIST_NUMITEMS, PI_SERVERFUNC_LIST_REMOVEITEM,
                              PI_SERVERFUNC_LIST_NUMITEMS}),
            codes());
  for (const RecordedRequest& removal : callsOf(PI_SERVERFUNC_LIST_REMOVEITEM))
    EXPECT_EQ(0, removal.intValue);
  EXPECT_TRUE(items_.empty());
}

TEST_F(ListHostTest, ClearItemsStopsWhenTheCountNoLongerDrops)
{
  PIList list(&parent_, "Name", 80);
  list.appendItem("kept");
  list.appendItem("kept too");
  removes_ = false;
  host_.clearRequests();
  list.clearItems();
  EXPECT_EQ((std::vector<int>{PI_SERVERFUNC_LIST_NUMITEMS, PI_SERVERFUNC_LIST_REMOVEITEM,
                              PI_SERVERFUNC_LIST_NUMITEMS}),
            codes());
}

TEST_F(ListHostTest, AWalkOverTheSelectionVisitsEverySelectedRowOnce)
{
  PIList list(&parent_, "Name", 80);
  for (int i = 0; i < 7; ++i)
    list.appendItem("row");
  list.setSelectedItem(5);
  list.setSelectedItem(2);
  const RecordedRequest select = callsOf(PI_SERVERFUNC_LIST_SETSELECTED)[0];
  EXPECT_EQ(5, select.intValue);
  EXPECT_TRUE(select.boolValue);

  std::vector<int> visited;
  for (int row = list.getSelectedItem(0); row != -1; row = list.getSelectedItem(row + 1))
    visited.push_back(row);
  EXPECT_EQ((std::vector<int>{2, 5}), visited);
  EXPECT_EQ(-1, list.getSelectedItem(6));
}

TEST_F(WidgetTest, UnansweredListCallsReturnTheirPresets)
{
  PIVerticalFrame parent;
  PIList list(&parent, "A", 25);
  EXPECT_EQ(-1, list.appendItem("x"));
  EXPECT_EQ(-1, list.getNumItems());
  EXPECT_EQ(-1, list.getSelectedItem(0));
  EXPECT_EQ("", list.getItemText(0));
  EXPECT_EQ(nullptr, list.getItemData(0));
  EXPECT_EQ(PIList::SELECT_EXTENDED, list.getSelectionMode());
  host_.clearRequests();
  list.clearItems();
  EXPECT_EQ(std::vector<int>{PI_SERVERFUNC_LIST_NUMITEMS}, codes());
}

TEST_F(WidgetTest, ListRequestsCarryTheirArguments)
{
  char object;
  PIList list;
  list.setObject(&object);
  list.setOwnsObject(false);
  list.removeItem();
  list.removeItem(3);
  list.deselectAll();
  list.setItemText(1, "a\tb");
  list.appendHeader("Column");
  list.appendHeader("Wide", 90);
  list.removeHeader(2);
  list.setSelectionMode(PIList::SELECT_SINGLE);
  list.getSelectionMode();
  EXPECT_EQ(nullptr, list.getFoxList());

  const std::vector<RecordedRequest> calls = host_.calls();
  std::vector<RecordedRequest> sent;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(sent), [](const RecordedRequest& r) {
    return r.code != PI_SERVERFUNC_GUI_OBJECTGARBAGE && r.code != PI_SERVERFUNC_ENGINE_REGISTERVERSION;
  });
  ASSERT_EQ(9u, sent.size());
  EXPECT_EQ(PI_SERVERFUNC_LIST_REMOVEITEM, sent[0].code);
  EXPECT_EQ(0, sent[0].intValue);
  EXPECT_EQ(3, sent[1].intValue);
  EXPECT_EQ(PI_SERVERFUNC_LIST_DESELECTALL, sent[2].code);
  EXPECT_EQ(&object, sent[2].record);
  EXPECT_EQ(PI_SERVERFUNC_LIST_SETITEMTEXT, sent[3].code);
  EXPECT_EQ(1, sent[3].intValue);
  EXPECT_EQ("a\tb", sent[3].text);
  EXPECT_EQ(PI_SERVERFUNC_LIST_APPENDHEADER, sent[4].code);
  EXPECT_EQ(25, sent[4].intValue);
  EXPECT_EQ("Column", sent[4].text);
  EXPECT_EQ(90, sent[5].intValue);
  EXPECT_EQ(PI_SERVERFUNC_LIST_REMOVEHEADER, sent[6].code);
  EXPECT_EQ(2, sent[6].intValue);
  EXPECT_EQ((std::vector<int32_t>{0, 1}), sent[7].ints);
  EXPECT_EQ(std::vector<void*>{&object}, sent[7].pointers);
  EXPECT_EQ((std::vector<int32_t>{1, 0}), sent[8].ints);
  for (const RecordedRequest& request : sent)
  {
    if (request.form == RecordForm::PointerRecord)
    {
      EXPECT_EQ(&object, request.pointer);
    }
  }
}

}
