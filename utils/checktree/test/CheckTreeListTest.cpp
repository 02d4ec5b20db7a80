// The check tree list in a FOX window on the test's X display: its items' geometry, the list's
// operations with their notifications, the mouse and keyboard, and the picture it draws.
#include "utils/checktree/FXCheckTreeList.h"

#include <FXPNGImage.h>
#include <fxkeys.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/FoxTestApplication.h"
#include "testing/NotifyCapture.h"

namespace
{

using namespace FXEX;

using kelTest::foxApplication;

/// A message target that records what the list tells it, in order.
class Recorder : public FX::FXObject
{
  FXDECLARE(Recorder)

public:
  /// Keeps the list's notifications and handles them; input and window messages go on to the list.
  long onMessage(FX::FXObject*, FX::FXSelector selector, void* data)
  {
    switch (FXSELTYPE(selector))
    {
    case FX::SEL_SELECTED:
    case FX::SEL_DESELECTED:
    case FX::SEL_OPENED:
    case FX::SEL_CLOSED:
    case FX::SEL_EXPANDED:
    case FX::SEL_COLLAPSED:
    case FX::SEL_CHANGED:
    case FX::SEL_INSERTED:
    case FX::SEL_DELETED:
    case FX::SEL_CLICKED:
    case FX::SEL_TRIPLECLICKED:
    case FX::SEL_COMMAND:
      messages.emplace_back(FXSELTYPE(selector), data);
      return 1;
    case FX::SEL_DOUBLECLICKED:
      messages.emplace_back(FXSELTYPE(selector), data);
      return 0;
    default:
      return 0;
    }
  }

  std::vector<std::pair<FX::FXuint, void*>> messages;
};

FXDEFMAP(Recorder) RecorderMap[] = {
  FXMAPTYPES(FX::SEL_NONE, FX::SEL_LAST, Recorder::onMessage),
};
FXIMPLEMENT(Recorder, FX::FXObject, RecorderMap, ARRAYNUMBER(RecorderMap))

using Messages = std::vector<std::pair<FX::FXuint, void*>>;

/// A shown main window holding one list, with a root item "Categories".
class CheckTreeListTest : public testing::Test
{
protected:
  CheckTreeListTest()
  {
    window_ = new FX::FXMainWindow(&foxApplication(), "Check tree", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 260, 220);
    list_ = new FXCheckTreeList(window_, &recorder_, 7,
      FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y | FX::TREELIST_SHOWS_LINES | FX::TREELIST_SHOWS_BOXES | FX::TREELIST_ROOT_BOXES);
    window_->create();
    window_->show(FX::PLACEMENT_DEFAULT);
    root_ = list_->appendItem(nullptr, "Categories");
    list_->expandTree(root_);
    settle();
  }

  ~CheckTreeListTest() override
  {
    delete window_;
  }

  void settle()
  {
    kelTest::settleFoxWindows();
    window_->layout();
    kelTest::settleFoxWindows();
  }

  /// The window point of the item's check box: its left edge, in the middle of the item's row,
  /// found through the list's own hit test.
  std::pair<FX::FXint, FX::FXint> checkBox(const FXCheckTreeItem* item) const
  {
    FX::FXint left = -1;
    FX::FXint top = -1;
    FX::FXint bottom = -1;
    for (FX::FXint y = 0; y < list_->getHeight(); ++y)
      for (FX::FXint x = 0; x < list_->getWidth(); ++x)
        if (list_->getItemAt(x, y) == item && list_->hitItem(item, x, y) == FXCheckTreeItem::HIT_CHECKBOX)
        {
          if (top < 0)
          {
            top = y;
            left = x;
          }
          bottom = y;
          break;
        }
    if (top < 0)
      ADD_FAILURE() << "no check box for " << item->getText().text();
    return {left, (top + bottom) / 2};
  }

  void click(FX::FXint x, FX::FXint y, FX::FXuint state = 0)
  {
    FX::FXEvent event{};
    event.win_x = x;
    event.win_y = y;
    event.state = state;
    event.click_count = 1;
    list_->handle(list_, FXSEL(FX::SEL_LEFTBUTTONPRESS, 0), &event);
    list_->handle(list_, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event);
  }

  void key(FX::FXuint code, const char* text = "", FX::FXuint state = 0)
  {
    FX::FXEvent event{};
    event.code = code;
    event.text = text;
    event.state = state;
    list_->handle(list_, FXSEL(FX::SEL_KEYPRESS, 0), &event);
  }

  Messages take()
  {
    Messages taken;
    std::swap(taken, recorder_.messages);
    return taken;
  }

  Recorder recorder_;
  FX::FXMainWindow* window_;
  FXCheckTreeList* list_;
  FXCheckTreeItem* root_;
};

TEST(CheckTreeItemTest, MeasuresItselfFromItsIconsAndLabel)
{
  FX::FXMainWindow window(&foxApplication(), "Items");
  FXCheckTreeList list(&window);
  FXCheckTreeItem bare;
  EXPECT_EQ(0, bare.getHeight(&list));
  EXPECT_EQ(17, bare.getWidth(&list));
  EXPECT_EQ(FXCheckTreeItem::HIT_NOTHING, bare.hitItem(&list, 5, 0));

  FX::FXFont* font = list.getFont();
  const FX::FXint tw = font->getTextWidth("Red", 3) + 4;
  const FX::FXint th = font->getFontHeight() + 4;
  FXCheckTreeItem labelled("Red");
  EXPECT_EQ(th, labelled.getHeight(&list));
  EXPECT_EQ(2 + 13 + 2 + tw + 2, labelled.getWidth(&list));
  struct Hit
  {
    FX::FXint x;
    FX::FXint code;
  };
  for (const Hit& hit : {Hit{1, 0}, Hit{2, 4}, Hit{14, 4}, Hit{15, 2}, Hit{16, 2}, Hit{2 + 15 + tw - 1, 2}, Hit{2 + 15 + tw, 0}})
    EXPECT_EQ(hit.code, labelled.hitItem(&list, hit.x, th / 2)) << "x " << hit.x;

  // The wider icon decides the width and the check box's place, also while the other is shown.
  FX::FXIcon open(&foxApplication(), nullptr, 0, 0, 20, 10);
  FX::FXIcon closed(&foxApplication(), nullptr, 0, 0, 16, 10);
  FXCheckTreeItem iconic("Red", &open, &closed);
  EXPECT_EQ(2 + 20 + 4 + 13 + 2 + tw + 2, iconic.getWidth(&list));
  EXPECT_EQ(FXCheckTreeItem::HIT_ICON, iconic.hitItem(&list, 21, th / 2));
  EXPECT_EQ(FXCheckTreeItem::HIT_CHECKBOX, iconic.hitItem(&list, 26, th / 2));
  FXCheckTreeItem iconOnly("", &open, &closed);
  EXPECT_EQ(FXCheckTreeItem::HIT_ICON, iconOnly.hitItem(&list, 10, 5));
  EXPECT_EQ(FXCheckTreeItem::HIT_NOTHING, iconOnly.hitItem(&list, 27, 5));
}

TEST(CheckTreeItemTest, FlagsChangeOneBitAndTheStateTravelsThroughAStream)
{
  FXCheckTreeItem item("Blue");
  item.setChecked(true);
  item.setEnabled(false);
  item.setIconOwned(FXCheckTreeItem::OPENICONOWNED | FXCheckTreeItem::CLOSEDICONOWNED | FXCheckTreeItem::SELECTED);
  EXPECT_EQ(900u, item.getState());
  EXPECT_FALSE(item.isSelected());
  FX::FXMemoryStream out;
  FX::FXuchar* buffer = nullptr;
  ASSERT_TRUE(out.open(FX::FXStreamSave, nullptr));
  item.save(out);
  FX::FXuval size = 0;
  out.takeBuffer(buffer, size);
  out.close();
  FX::FXMemoryStream in;
  ASSERT_TRUE(in.open(FX::FXStreamLoad, size, buffer));
  FXCheckTreeItem loaded;
  loaded.load(in);
  in.close();
  FX::fxfree(reinterpret_cast<void**>(&buffer));
  EXPECT_EQ(900u, loaded.getState());
  EXPECT_STREQ("Blue", loaded.getText().text());
  // The icons were null and stay so: nothing for the owned bits to delete.
}

/// An icon that counts its deletions.
class CountedIcon : public FX::FXIcon
{
public:
  explicit CountedIcon(int& deleted)
    : FX::FXIcon(&foxApplication(), nullptr, 0, 0, 8, 8),
      deleted_(deleted)
  {
  }
  ~CountedIcon() override { ++deleted_; }

private:
  int& deleted_;
};

TEST(CheckTreeItemTest, AnItemDeletesOnlyTheIconsItOwnsAndNeverOneItWasGivenInstead)
{
  int deleted = 0;
  CountedIcon* old = new CountedIcon(deleted);
  CountedIcon* replacement = new CountedIcon(deleted);
  CountedIcon kept(deleted);
  {
    FXCheckTreeItem item("Red", old, &kept);
    item.setIconOwned(FXCheckTreeItem::OPENICONOWNED);
    item.setOpenIcon(replacement);
    EXPECT_EQ(0, deleted);
  }
  // The owned bit applied to the icon in place: the replacement, not the old one nor the closed icon.
  EXPECT_EQ(1, deleted);
  delete old;
  EXPECT_EQ(2, deleted);
}

TEST_F(CheckTreeListTest, TheFirstRootItemBecomesCurrentAndChecksAreToldAsSelections)
{
  EXPECT_EQ(root_, list_->getCurrentItem());
  FXCheckTreeList fresh(window_, &recorder_, 3);
  FXCheckTreeItem* first = fresh.appendItem(nullptr, "first", nullptr, nullptr, nullptr, true);
  FXCheckTreeItem* child = fresh.appendItem(first, "child", nullptr, nullptr, nullptr, true);
  EXPECT_EQ((Messages{{FX::SEL_INSERTED, first}, {FX::SEL_CHANGED, first}, {FX::SEL_INSERTED, child}}), take());
  EXPECT_EQ(first, fresh.getCurrentItem());

  EXPECT_TRUE(fresh.checkItem(child, true));
  EXPECT_FALSE(fresh.checkItem(child, true));
  EXPECT_TRUE(fresh.isItemChecked(child));
  EXPECT_FALSE(fresh.isItemSelected(child));
  EXPECT_TRUE(fresh.toggleCheckItem(child, true));
  EXPECT_TRUE(fresh.uncheckItem(first, false) == false);
  EXPECT_EQ((Messages{{FX::SEL_SELECTED, child}, {FX::SEL_DESELECTED, child}}), take());

  // Removing the current item moves the current item to its neighbour, or to none.
  fresh.removeItem(first, true);
  EXPECT_EQ((Messages{{FX::SEL_DELETED, child}, {FX::SEL_DELETED, first}, {FX::SEL_CHANGED, nullptr}}), take());
  EXPECT_EQ(nullptr, fresh.getCurrentItem());
}

TEST_F(CheckTreeListTest, RemovingTheParentOfTheCurrentItemTellsTheChangeOnce)
{
  FXCheckTreeList fresh(window_, &recorder_, 3);
  FXCheckTreeItem* first = fresh.appendItem(nullptr, "first");
  FXCheckTreeItem* child = fresh.appendItem(first, "child");
  FXCheckTreeItem* second = fresh.appendItem(nullptr, "second");
  fresh.setCurrentItem(child);
  take();
  fresh.removeItem(first, true);
  EXPECT_EQ((Messages{{FX::SEL_DELETED, child}, {FX::SEL_CHANGED, nullptr}, {FX::SEL_DELETED, first}}), take());
  EXPECT_EQ(nullptr, fresh.getCurrentItem());
  EXPECT_EQ(second, fresh.getFirstItem());
}

TEST_F(CheckTreeListTest, NullItemsAreWarningsAndFailures)
{
  kelTest::NotifyCapture capture;
  EXPECT_FALSE(list_->checkItem(nullptr));
  EXPECT_FALSE(list_->isItemChecked(nullptr));
  EXPECT_EQ(nullptr, list_->appendItem(root_, static_cast<FXCheckTreeItem*>(nullptr)));
  EXPECT_EQ(nullptr, list_->insertItem(root_, static_cast<FXCheckTreeItem*>(nullptr)));
  FXCheckTreeItem loose("loose");
  EXPECT_EQ(nullptr, list_->insertItem(nullptr, &loose));
  EXPECT_FALSE(list_->expandTree(nullptr));
  EXPECT_STREQ("", list_->getItemText(nullptr).text());
  list_->setFont(nullptr);
  list_->removeItem(nullptr);
  list_->makeItemVisible(nullptr);
  EXPECT_EQ(0, list_->hitItem(nullptr, 0, 0));
  EXPECT_EQ("FXCheckTreeList::checkItem: item is NULL.\n"
            "FXCheckTreeList::isItemChecked: item is NULL.\n"
            "FXCheckTreeList::addItemLast: item is NULL.\n"
            "FXCheckTreeList::addItemBefore: item is NULL.\n"
            "FXCheckTreeList::addItemBefore: other item is NULL.\n"
            "FXCheckTreeList::expandTree: tree is NULL.\n"
            "FXCheckTreeList::getItemText: item is NULL.\n"
            "FXCheckTreeList::setFont: NULL font specified.",
    capture.text());
  for (const kelTest::NotifyCapture::Message& message : capture.messages())
    EXPECT_EQ(kelNotify::NOTIFY_WARN, message.severity);
}

/// An item that counts the items of its class that are alive.
class CountedItem : public FXCheckTreeItem
{
public:
  explicit CountedItem(const FX::FXString& text) : FXCheckTreeItem(text) { ++alive; }
  ~CountedItem() override { --alive; }

  static int alive;
};

int CountedItem::alive = 0;

/// A list whose label forms make counted items.
class CountingList : public FXCheckTreeList
{
public:
  explicit CountingList(FX::FXComposite* parent) : FXCheckTreeList(parent) {}

  FXCheckTreeItem* createItem(const FX::FXString& text, FX::FXIcon*, FX::FXIcon*, void*) override
  {
    return new CountedItem(text);
  }
};

TEST_F(CheckTreeListTest, InsertingALabelBeforeNoItemMakesNoItem)
{
  kelTest::NotifyCapture capture;
  {
    CountingList list(window_);
    FXCheckTreeItem* first = list.appendItem(nullptr, "first");
    EXPECT_NE(nullptr, list.insertItem(first, "before first"));
    EXPECT_EQ(2, CountedItem::alive);
    EXPECT_EQ(nullptr, list.insertItem(nullptr, "before nothing"));
    EXPECT_EQ(2, CountedItem::alive);
    EXPECT_EQ(2, list.getNumItems());
  }
  EXPECT_EQ(0, CountedItem::alive);
  EXPECT_EQ("FXCheckTreeList::addItemBefore: other item is NULL.", capture.text());
}

TEST_F(CheckTreeListTest, AClickOnACheckBoxTogglesTheMarkWithoutTouchingTheSelection)
{
  FXCheckTreeItem* color = list_->appendItem(root_, "Color");
  FXCheckTreeItem* red = list_->appendItem(color, "Red");
  list_->expandTree(color);
  list_->setCurrentItem(color);
  list_->selectItem(color);
  settle();
  take();
  const auto box = checkBox(red);
  click(box.first, box.second);
  EXPECT_TRUE(list_->isItemChecked(red));
  EXPECT_FALSE(list_->isItemSelected(red));
  EXPECT_TRUE(list_->isItemSelected(color));
  EXPECT_EQ(red, list_->getCurrentItem());
  EXPECT_EQ((Messages{{FX::SEL_CLOSED, color}, {FX::SEL_OPENED, red}, {FX::SEL_CHANGED, red}, {FX::SEL_SELECTED, red},
              {FX::SEL_CLICKED, red}, {FX::SEL_COMMAND, red}}),
    take());

  // On the current item only the check message and the click messages.
  click(box.first, box.second);
  EXPECT_FALSE(list_->isItemChecked(red));
  EXPECT_EQ((Messages{{FX::SEL_DESELECTED, red}, {FX::SEL_CLICKED, red}, {FX::SEL_COMMAND, red}}), take());

  // A click on the label selects instead.
  click(box.first + 20, box.second);
  EXPECT_TRUE(list_->isItemSelected(red));
  EXPECT_FALSE(list_->isItemChecked(red));
  EXPECT_FALSE(list_->isItemSelected(color));
}

TEST_F(CheckTreeListTest, AShiftClickExtendsTheSelectionAndAPlainClickInsideShrinksIt)
{
  FXCheckTreeItem* a = list_->appendItem(root_, "a");
  FXCheckTreeItem* b = list_->appendItem(root_, "b");
  FXCheckTreeItem* c = list_->appendItem(root_, "c");
  settle();
  const auto label = [&](const FXCheckTreeItem* item) {
    const auto box = checkBox(item);
    return std::make_pair(box.first + FXCheckTreeItem::CHECKBOX_SIZE + 4, box.second);
  };
  click(label(a).first, label(a).second);
  click(label(c).first, label(c).second, FX::SHIFTMASK);
  for (const FXCheckTreeItem* item : {a, b, c})
    EXPECT_TRUE(list_->isItemSelected(item)) << item->getText().text();
  // On the release, not the press: a drag of the whole selection could start in between.
  click(label(b).first, label(b).second);
  EXPECT_FALSE(list_->isItemSelected(a));
  EXPECT_TRUE(list_->isItemSelected(b));
  EXPECT_FALSE(list_->isItemSelected(c));
  EXPECT_FALSE(list_->isItemSelected(root_));
  for (const FXCheckTreeItem* item : {a, b, c})
    EXPECT_FALSE(list_->isItemChecked(item)) << item->getText().text();
}

TEST_F(CheckTreeListTest, TheExpandBoxTogglesTheSubtreeAndSendsNoClick)
{
  FXCheckTreeItem* color = list_->appendItem(root_, "Color");
  list_->appendItem(color, "Red");
  settle();
  take();
  const auto box = checkBox(color);
  // The expand box lies left of the item, at its indentation.
  for (FX::FXint x = 0; x < box.first; ++x)
    if (list_->hitItem(color, x, box.second) == 3)
    {
      click(x, box.second);
      EXPECT_TRUE(list_->isItemExpanded(color));
      EXPECT_EQ((Messages{{FX::SEL_EXPANDED, color}}), take());
      return;
    }
  ADD_FAILURE() << "no expand box";
}

TEST_F(CheckTreeListTest, SpaceTogglesTheMarkWithTheSelectionByMode)
{
  FXCheckTreeItem* color = list_->appendItem(root_, "Color");
  list_->setCurrentItem(color);
  take();
  // Extended selection without modifiers: the selection goes to the item and the mark flips.
  key(KEY_space, " ");
  EXPECT_TRUE(list_->isItemChecked(color));
  EXPECT_TRUE(list_->isItemSelected(color));
  EXPECT_EQ((Messages{{FX::SEL_SELECTED, color}, {FX::SEL_SELECTED, color}, {FX::SEL_CLICKED, color},
              {FX::SEL_COMMAND, color}}),
    take());
  // With Control only the selection flips.
  key(KEY_space, " ", FX::CONTROLMASK);
  EXPECT_TRUE(list_->isItemChecked(color));
  EXPECT_FALSE(list_->isItemSelected(color));
  take();
  // Multiple selection: both flip; a disabled item changes nothing and sends no command.
  list_->setListStyle(FX::TREELIST_MULTIPLESELECT | FX::TREELIST_SHOWS_BOXES);
  key(KEY_space, " ");
  EXPECT_FALSE(list_->isItemChecked(color));
  EXPECT_TRUE(list_->isItemSelected(color));
  take();
  list_->disableItem(color);
  key(KEY_space, " ");
  EXPECT_FALSE(list_->isItemChecked(color));
  EXPECT_EQ((Messages{{FX::SEL_CLICKED, color}}), take());
}

TEST_F(CheckTreeListTest, DisabledItemsEmptyRowsAndReturnAsTheirPartsSay)
{
  FXCheckTreeItem* color = list_->appendItem(root_, "Color");
  list_->appendItem(color, "Red");
  list_->disableItem(color);
  settle();
  take();
  // The mouse toggles a disabled item's mark and makes it current; nothing else changes.
  const auto box = checkBox(color);
  click(box.first, box.second);
  EXPECT_TRUE(list_->isItemChecked(color));
  EXPECT_EQ(color, list_->getCurrentItem());
  EXPECT_FALSE(list_->isItemSelected(color));
  // Below the last row a click changes nothing and tells nothing.
  take();
  click(box.first, list_->getHeight() - 2);
  EXPECT_EQ(Messages(), take());
  EXPECT_EQ(color, list_->getCurrentItem());
  // Return opens a collapsed item when the target leaves the double click to the list; a disabled
  // item gets no command.
  key(KEY_Return);
  EXPECT_TRUE(list_->isItemExpanded(color));
  EXPECT_EQ((Messages{{FX::SEL_DOUBLECLICKED, color}, {FX::SEL_EXPANDED, color}}), take());
}

TEST_F(CheckTreeListTest, KeysMoveThroughTheTreeAndTypingFindsOnTheCurrentLevel)
{
  FXCheckTreeItem* color = list_->appendItem(root_, "Color");
  FXCheckTreeItem* red = list_->appendItem(color, "Red");
  FXCheckTreeItem* size = list_->appendItem(root_, "Size");
  list_->setCurrentItem(color);
  key(KEY_Down);
  EXPECT_EQ(size, list_->getCurrentItem());
  key(KEY_Up);
  key(KEY_Right);
  EXPECT_EQ(color, list_->getCurrentItem());
  EXPECT_TRUE(list_->isItemExpanded(color));
  key(KEY_Down);
  EXPECT_EQ(red, list_->getCurrentItem());
  key(KEY_Left);
  EXPECT_EQ(color, list_->getCurrentItem());
  key(KEY_End);
  EXPECT_EQ(size, list_->getCurrentItem());
  key(KEY_Home);
  EXPECT_EQ(root_, list_->getCurrentItem());
  list_->setCurrentItem(color);
  key(KEY_S, "S");
  EXPECT_EQ(size, list_->getCurrentItem());
  key(KEY_R, "R");
  EXPECT_EQ(size, list_->getCurrentItem());
}

TEST_F(CheckTreeListTest, FindSortAndRemoveKeepToOneLevel)
{
  FXCheckTreeItem* b = list_->appendItem(root_, "beta");
  FXCheckTreeItem* a = list_->appendItem(root_, "Alpha");
  FXCheckTreeItem* c = list_->appendItem(root_, "alpha");
  EXPECT_EQ(nullptr, list_->findItem("alpha"));
  EXPECT_EQ(c, list_->findItem("alpha", b));
  EXPECT_EQ(a, list_->findItem("ALPHA", b, FX::SEARCH_FORWARD | FX::SEARCH_IGNORECASE));
  EXPECT_EQ(b, list_->findItem("be", c, FX::SEARCH_FORWARD | FX::SEARCH_WRAP | FX::SEARCH_PREFIX));
  EXPECT_EQ(nullptr, list_->findItem("be", c, FX::SEARCH_FORWARD | FX::SEARCH_PREFIX));
  list_->setSortFunc(FXCheckTreeList::ascending);
  list_->sortChildItems(root_);
  EXPECT_EQ(a, root_->getFirst());
  EXPECT_EQ(c, a->getNext());
  EXPECT_EQ(b, root_->getLast());
  list_->removeItems(a, c);
  EXPECT_EQ(b, root_->getFirst());
  EXPECT_EQ(b, root_->getLast());
}

/// The picture of the list, kept as build/test-artifacts/checktree.png, shows a mark in each
/// checked item's box and none in the others.
TEST_F(CheckTreeListTest, ThePictureShowsTheMarksOfTheCheckedItems)
{
  FXCheckTreeItem* color = list_->appendItem(root_, "Color");
  FXCheckTreeItem* red = list_->appendItem(color, "Red");
  FXCheckTreeItem* blue = list_->appendItem(color, "Blue");
  FXCheckTreeItem* size = list_->appendItem(root_, "Size");
  list_->expandTree(color);
  list_->checkItem(root_);
  list_->checkItem(color);
  list_->checkItem(blue);
  settle();

  const FX::FXint w = list_->getWidth();
  const FX::FXint h = list_->getHeight();
  FX::FXImage picture(&foxApplication(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, w, h);
  picture.create();
  {
    // Drawn into the image rather than read from the screen, where other tests' windows may lie over it.
    FX::FXDCWindow dc(&picture);
    list_->drawRows(dc, 0, 0, w, h);
  }
  picture.restore();
  const std::string dir = ORVANE_BUILD_DIR "/test-artifacts";
  FX::FXDir::create(dir.c_str());
  FX::FXFileStream out;
  ASSERT_TRUE(out.open((dir + "/checktree.png").c_str(), FX::FXStreamSave));
  ASSERT_TRUE(FX::fxsavePNG(out, picture.getData(), w, h));
  out.close();

  const FX::FXColor text = list_->getTextColor();
  for (const FXCheckTreeItem* item : {root_, color, red, blue, size})
  {
    const auto box = checkBox(item);
    // The box's inside, around the row's middle: the mark's pixels where it is checked.
    int marked = 0;
    for (FX::FXint y = box.second - 4; y <= box.second + 4; ++y)
      for (FX::FXint x = box.first + 2; x < box.first + 11; ++x)
        if (y >= 0 && y < h && picture.getPixel(x, y) == text)
          ++marked;
    EXPECT_EQ(item->isChecked(), marked >= 6) << item->getText().text() << ": " << marked;
  }
}

}
