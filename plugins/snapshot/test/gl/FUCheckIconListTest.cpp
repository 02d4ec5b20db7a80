// The check icon list on the display (Xvfb in CI): presses on a row's box and on its text, the
// check operations and their messages, bad row indexes, the default size, and the picture of a new
// row (kept as build/test-artifacts/checkiconlist.png).

#include "plugins/snapshot/FUCheckIconList.h"

#include <string>
#include <vector>

#include <FXPNGImage.h>
#include <gtest/gtest.h>

#include "testing/FoxTestApplication.h"

namespace {

/// Keeps the messages the list sends, with their row index.
class ListTarget : public FX::FXObject
{
  FXDECLARE(ListTarget)
public:
  enum { ID_LIST = 1 };
  long onMessage(FX::FXObject*, FX::FXSelector selector, void* data)
  {
    const FX::FXuint type = FXSELTYPE(selector);
    if (type == FX::SEL_SELECTED || type == FX::SEL_DESELECTED || type == FX::SEL_COMMAND)
      messages.emplace_back(type, static_cast<int>(reinterpret_cast<FX::FXival>(data)));
    return 0;
  }
  std::vector<std::pair<FX::FXuint, int>> messages;
};

FXDEFMAP(ListTarget) ListTargetMap[] = {
  FXMAPTYPES(FX::SEL_NONE, FX::SEL_LAST, ListTarget::onMessage),
};
FXIMPLEMENT(ListTarget, FX::FXObject, ListTargetMap, ARRAYNUMBER(ListTargetMap))

class FUCheckIconListTest : public ::testing::Test
{
protected:
  FUCheckIconListTest() : FUCheckIconListTest(0) {}
  explicit FUCheckIconListTest(FX::FXuint extra)
  {
    list_ = new FUCheckIconList(&window_, &target_, ListTarget::ID_LIST,
      FX::ICONLIST_DETAILED | FX::ICONLIST_EXTENDEDSELECT | FX::LAYOUT_FILL | extra);
    list_->appendHeader("Enable", nullptr, 15);
    list_->appendHeader("Component", nullptr, 250);
    window_.create();
    window_.show(FX::PLACEMENT_SCREEN);
  }

  void settle()
  {
    window_.layout();
    kelTest::settleFoxWindows();
  }

  /// A press and release of the left button at x in row `row`.
  void click(int row, int x)
  {
    settle();
    FX::FXEvent event{};
    event.win_x = x;
    event.win_y = list_->getHeader()->getHeight() + row * list_->getItemHeight() + list_->getItemHeight() / 2;
    event.click_count = 1;
    list_->handle(nullptr, FXSEL(FX::SEL_LEFTBUTTONPRESS, 0), &event);
    list_->handle(nullptr, FXSEL(FX::SEL_LEFTBUTTONRELEASE, 0), &event);
  }

  FX::FXMainWindow window_{&kelTest::foxApplication(), "check icon list", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 300, 200};
  ListTarget target_;
  FUCheckIconList* list_ = nullptr;
};

// A press on the box toggles the check and leaves the selection; a press on the text selects the
// row and leaves the check. Both end in SEL_COMMAND on the release.
TEST_F(FUCheckIconListTest, TheBoxTogglesAndTheTextSelects)
{
  list_->appendItem("\tfirst");
  list_->appendItem("\tsecond");
  click(1, 6);
  EXPECT_EQ(1, list_->isItemChecked(1));
  EXPECT_FALSE(list_->isItemSelected(1));
  EXPECT_EQ((std::vector<std::pair<FX::FXuint, int>>{{FX::SEL_SELECTED, 1}, {FX::SEL_COMMAND, 1}}), target_.messages);
  target_.messages.clear();
  click(1, 6);
  EXPECT_EQ(0, list_->isItemChecked(1));
  EXPECT_EQ((std::vector<std::pair<FX::FXuint, int>>{{FX::SEL_DESELECTED, 1}, {FX::SEL_COMMAND, 1}}), target_.messages);

  target_.messages.clear();
  click(0, 60);
  EXPECT_EQ(0, list_->isItemChecked(0));
  EXPECT_TRUE(list_->isItemSelected(0));
  EXPECT_EQ(0, list_->getCurrentItem());
  ASSERT_FALSE(target_.messages.empty());
  EXPECT_EQ((std::pair<FX::FXuint, int>{FX::SEL_SELECTED, 0}), target_.messages.front()) << "the selection";
  EXPECT_EQ((std::pair<FX::FXuint, int>{FX::SEL_COMMAND, 0}), target_.messages.back());
}

// Where a row is hit: the box, the text, and nothing beside or below them.
TEST_F(FUCheckIconListTest, HitsTheBoxAndTheText)
{
  list_->appendItem("\tname");
  list_->appendItem("");
  settle();
  const auto* named = static_cast<const FUCheckIconListItem*>(list_->getItem(0));
  const auto* empty = static_cast<const FUCheckIconListItem*>(list_->getItem(1));
  const int middle = list_->getItemHeight() / 2;
  const struct
  {
    const FUCheckIconListItem* row;
    int x, y, hit;
  } cases[] = {
    {named, 2, middle, FUCheckIconListItem::HIT_CHECK},
    {named, 14, middle, FUCheckIconListItem::HIT_CHECK},
    {named, 15, middle, FUCheckIconListItem::HIT_TEXT},
    {named, 200, middle, FUCheckIconListItem::HIT_TEXT},
    {named, 6, list_->getItemHeight() + 5, FUCheckIconListItem::HIT_NOTHING},
    {empty, 6, middle, FUCheckIconListItem::HIT_NOTHING},
    {empty, 60, middle, FUCheckIconListItem::HIT_NOTHING},
  };
  for (const auto& row : cases)
    EXPECT_EQ(row.hit, row.row->hitItem(list_, row.x, row.y)) << row.row->getText().text() << " " << row.x << "," << row.y;
}

// The operations change a state only when it differs and tell the target what changed.
TEST_F(FUCheckIconListTest, TheCheckOperationsTellWhatChanged)
{
  list_->appendItem("\ta");
  EXPECT_TRUE(list_->setItemCheck(0, 2, true));
  EXPECT_FALSE(list_->checkItem(0, true)) << "an undetermined row is not clear";
  EXPECT_EQ(2, list_->isItemChecked(0));
  EXPECT_TRUE(list_->toggleCheckItem(0, true));
  EXPECT_EQ(0, list_->isItemChecked(0));
  EXPECT_FALSE(list_->uncheckItem(0, true));
  EXPECT_FALSE(list_->setItemCheck(0, 0, true));
  EXPECT_TRUE(list_->checkItem(0, true));
  EXPECT_TRUE(list_->setItemCheck(0, 0, true));
  EXPECT_TRUE(list_->setItemCheck(0, 1, false));
  EXPECT_EQ((std::vector<std::pair<FX::FXuint, int>>{
              {FX::SEL_SELECTED, 0}, {FX::SEL_DESELECTED, 0}, {FX::SEL_SELECTED, 0}, {FX::SEL_DESELECTED, 0}}),
    target_.messages);
}

// A row index out of range is a warning that changes nothing; the host goes on.
TEST_F(FUCheckIconListTest, ABadRowIndexChangesNothing)
{
  list_->appendItem("\ta");
  for (int index : {-1, 1, 5})
  {
    EXPECT_FALSE(list_->checkItem(index, true)) << index;
    EXPECT_FALSE(list_->toggleCheckItem(index, true));
    EXPECT_FALSE(list_->setItemCheck(index, 1, true));
    EXPECT_EQ(0, list_->isItemChecked(index));
    list_->setItemColor(index, FXRGB(1, 2, 3));
    EXPECT_FALSE(list_->getItemNewStatus(index));
  }
  EXPECT_TRUE(target_.messages.empty());
  EXPECT_EQ(0, list_->isItemChecked(0));
}

// A list made with a size asks for it; without one it asks as an icon list does.
TEST_F(FUCheckIconListTest, TheDefaultSizeIsTheSizeGiven)
{
  FUCheckIconList sized(&window_, nullptr, 0, FX::ICONLIST_DETAILED, 0, 0, 200, 100);
  EXPECT_EQ(200, sized.getDefaultWidth());
  EXPECT_EQ(100, sized.getDefaultHeight());
  FX::FXIconList plain(&window_, nullptr, 0, FX::ICONLIST_DETAILED);
  EXPECT_EQ(plain.getDefaultWidth(), list_->getDefaultWidth());
  EXPECT_EQ(plain.getDefaultHeight(), list_->getDefaultHeight());
}

class FUCheckIconListNewItemsTest : public FUCheckIconListTest
{
protected:
  FUCheckIconListNewItemsTest() : FUCheckIconListTest(FUCheckIconList::CHECKICONLIST_NEW_ITEMS) {}
};

// A new row shows white text on red until a click ends its new status; then the name is in the
// list's text colour on its background.
TEST_F(FUCheckIconListNewItemsTest, ANewRowIsWhiteOnRedUntilClicked)
{
  list_->appendItem("\tname");
  EXPECT_TRUE(list_->getItemNewStatus(0));
  settle();
  const FX::FXint width = list_->getHeader()->getTotalSize();
  const FX::FXint height = list_->getItemHeight();
  auto draw = [&](const char* artifact) {
    FX::FXImage picture(&kelTest::foxApplication(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, width, height);
    picture.create();
    {
      FX::FXDCWindow dc(&picture);
      dc.setForeground(list_->getBackColor());
      dc.fillRectangle(0, 0, width, height);
      static_cast<const FUCheckIconListItem*>(list_->getItem(0))->draw(list_, dc, 0, 0, width, height);
    }
    picture.restore();
    if (artifact)
    {
      const std::string dir = ORVANE_BUILD_DIR "/test-artifacts";
      FX::FXDir::create(dir.c_str());
      FX::FXFileStream out;
      EXPECT_TRUE(out.open((dir + "/" + artifact).c_str(), FX::FXStreamSave));
      EXPECT_TRUE(FX::fxsavePNG(out, picture.getData(), width, height));
    }
    // Pixels of the background and the text colours after the box.
    struct Count
    {
      int red = 0, white = 0, text = 0;
    } count;
    for (FX::FXint y = 0; y < height; ++y)
      for (FX::FXint x = 15; x < width; ++x)
      {
        const FX::FXColor pixel = picture.getPixel(x, y);
        const int r = FXREDVAL(pixel), g = FXGREENVAL(pixel), b = FXBLUEVAL(pixel);
        // The text is smoothed: its pixels are near its colour.
        count.red += pixel == FXRGB(255, 0, 0);
        count.white += x > 17 && r > 200 && g > 200 && b > 200;
        count.text += x > 17 && r < 100 && g < 100 && b < 100;
      }
    return count;
  };
  const auto newRow = draw("checkiconlist.png");
  EXPECT_GT(newRow.red, width * height / 2) << "the row's background";
  EXPECT_GT(newRow.white, 10) << "the name";
  click(0, 60);
  EXPECT_FALSE(list_->getItemNewStatus(0));
  list_->killSelection();
  const auto oldRow = draw(nullptr);
  EXPECT_EQ(0, oldRow.red);
  EXPECT_GT(oldRow.text, 10) << "the name in the list's text colour";
}

}
