/*
 * Checks the plug-in server's FOX list helpers, its rectangle drag helpers and its HTML text
 * conversion, by calling the UTILS functions directly and comparing exact results. The list tests
 * share a fixture that builds a new four-column list for each test, fills it with tab-separated
 * rows and reads back texts and selection after a helper has run. No event loop is started, so a
 * test calls update and command handlers itself, in the order a user's action would cause. The
 * rectangle and HTML tests need no window and work on plain numbers and strings.
 */
#include <gtest/gtest.h>
#include <sstream>
#include "pluginserver/fox/ListUtilities.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

using namespace PIFoxTest;

namespace
{

class ListUtilitiesTest : public testing::Test
{
protected:
  // Extended selection lets several rows be selected at once, which the block moves depend on. The
  // target is null, so the list sends its messages to nobody and a test sees just the effect of
  // the helper it calls.
  ListUtilitiesTest() : list(&proxyWindow(), nullptr, 0, FX::ICONLIST_DETAILED | FX::ICONLIST_EXTENDEDSELECT)
  {
    list.appendHeader("Time");
    list.appendHeader("Lat");
    list.appendHeader("Lon");
    list.appendHeader("Alt");
  }
  std::vector<std::string> texts() const
  {
    // The texts come back raw, tabs included, so an expected value such as "c\t1" covers all of a
    // row's columns.
    std::vector<std::string> result;
    for (FX::FXint i = 0; i < list.getNumItems(); ++i)
      result.emplace_back(list.getItemText(i).text());
    return result;
  }
  std::vector<bool> selection() const
  {
    std::vector<bool> result;
    for (FX::FXint i = 0; i < list.getNumItems(); ++i)
      result.push_back(list.isItemSelected(i));
    return result;
  }
  FX::FXIconList list;
};

TEST_F(ListUtilitiesTest, GogExportWritesRowsOfFourColumnsInTheChosenForm)
{
  std::ostringstream empty;
  EXPECT_EQ(UTILS::exportListToGOG(empty, &list, false, false, "", UTILS::UnitType_t(24)), 0);
  EXPECT_EQ(empty.str(), "start\nline\nend\n");

  // Three rows probe the column count: exactly four, one short and one too many. The short row is
  // missing from all the expected outputs, even the two-dimensional ones that have no use for
  // altitude, while the fifth column of the last row is dropped and the row kept. The time column
  // is never written.
  list.appendItem("10\t1.5\t2.5\t100");
  list.appendItem("11\t1.6\t2.6");
  list.appendItem("12\t1.7\t2.7\t120\textra");
  const struct
  {
    bool xy, twoDimensional;
    const char* lines;
  } forms[] = {
    {false, false, "lla \"1.5\" \"2.5\" 100\nlla \"1.7\" \"2.7\" 120\n"},
    {false, true, "ll \"1.5\" \"2.5\"\nll \"1.7\" \"2.7\"\n"},
    {true, false, "xyz 1.5 2.5 100\nxyz 1.7 2.7 120\n"},
    {true, true, "xy 1.5 2.5\nxy 1.7 2.7\n"},
  };
  for (const auto& form : forms)
  {
    std::ostringstream out;
    EXPECT_EQ(UTILS::exportListToGOG(out, &list, form.xy, form.twoDimensional, "Jet 1", UTILS::UnitType_t(20)), 0);
    EXPECT_EQ(out.str(), std::string("#\n# Generated from ORVANE platform: Jet 1\n#\naltitudeUnits m\nstart\nline\n") +
                           form.lines + "end\n");
  }
  // The stream has already failed before the call, so this shows that the result reflects the
  // stream's state. The call after it passes a stream that is still good, so there the 1 comes
  // from the null list.
  std::ostringstream failed;
  failed.setstate(std::ios::failbit);
  EXPECT_EQ(UTILS::exportListToGOG(failed, &list, false, false, "", UTILS::UnitType_t(24)), 1);
  EXPECT_EQ(UTILS::exportListToGOG(empty, nullptr, false, false, "", UTILS::UnitType_t(24)), 1);
}

TEST_F(ListUtilitiesTest, FileExportReplacesTabsWithTheDelimiter)
{
  // The second row has no tab and must come through unchanged, without padding for its missing
  // columns. The header line is joined with the same delimiter and marked with a leading #.
  list.appendItem("a\tb\tc");
  list.appendItem("plain");
  std::ostringstream out;
  EXPECT_EQ(UTILS::exportListToFile(out, &list, ",", true, "Title"), 0);
  EXPECT_EQ(out.str(), "Title\n#Time,Lat,Lon,Alt\na,b,c\nplain\n");
  std::ostringstream none;
  EXPECT_EQ(UTILS::exportListToFile(none, &list, "", true, "Title"), 1);
  EXPECT_EQ(none.str(), "");
}

TEST_F(ListUtilitiesTest, SelectedRowsMoveAsABlockWithTheirData)
{
  // Each row carries the address of its own array element, so a move that carried over the text
  // but lost the item data would be noticed.
  int data[4] = {};
  for (int i = 0; i < 4; ++i)
    list.appendItem(FX::FXString("row") + FX::FXStringVal(i), nullptr, nullptr, &data[i]);
  list.selectItem(1);
  list.selectItem(2);
  FX::FXButton up(&proxyWindow(), "Up");
  FX::FXButton down(&proxyWindow(), "Down");
  // Updates normally arrive from FOX while it is idle; here the handler is called by hand so that
  // the button's state matches the current selection.
  UTILS::onUpdMoveItemsUp(&list, &up);
  EXPECT_TRUE(up.isEnabled());
  UTILS::onCmdMoveItemsUp(&list);
  // The selected rows 1 and 2 go up one place together and row0 drops below them to index 2.
  // Selection and data travel with the rows, so index 0 is now selected and holds the address of
  // data[1].
  EXPECT_EQ(texts(), (std::vector<std::string>{"row1", "row2", "row0", "row3"}));
  EXPECT_EQ(selection(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(list.getItemData(0), &data[1]);
  UTILS::onUpdMoveItemsUp(&list, &up);
  EXPECT_FALSE(up.isEnabled());
  // The command does not repeat the update's check: the first two rows change places.
  UTILS::onCmdMoveItemsUp(&list);
  EXPECT_EQ(texts(), (std::vector<std::string>{"row2", "row1", "row0", "row3"}));
  UTILS::onUpdMoveItemsDown(&list, &down);
  EXPECT_TRUE(down.isEnabled());
  UTILS::onCmdMoveItemsDown(&list);
  EXPECT_EQ(texts(), (std::vector<std::string>{"row0", "row2", "row1", "row3"}));
  EXPECT_EQ(selection(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(ListUtilitiesTest, RowsCompareByTheirColumnTextCharacterByCharacter)
{
  // The comparison is textual, not numeric: in column 1 "10" sorts before "9" because the
  // character 1 precedes 9. The reverse flag flips the sign. A row without the compared column
  // sorts ahead of one that has it.
  FX::FXIconItem nine("x\t9");
  FX::FXIconItem ten("y\t10");
  FX::FXIconItem shortRow("z");
  EXPECT_EQ(UTILS::listCompareFunction(&ten, &nine, 1, FALSE), -1);
  EXPECT_EQ(UTILS::listCompareFunction(&ten, &nine, 1, TRUE), 1);
  EXPECT_EQ(UTILS::listCompareFunction(&nine, &nine, 1, FALSE), 0);
  EXPECT_EQ(UTILS::listCompareFunction(&shortRow, &nine, 1, FALSE), -1);
}

TEST_F(ListUtilitiesTest, HeaderClicksSortAscendingThenReverse)
{
  list.appendItem("b\t2");
  list.appendItem("a\t3");
  list.appendItem("c\t1");
  // A FOX sort function is a plain function pointer, so the lambda may not capture; static
  // variables give it access to the sort state. They outlive the test body, hence the explicit
  // assignments before the first click.
  static FX::FXint s_column = 0;
  static FX::FXbool s_reverse = FALSE;
  list.setSortFunc([](const FX::FXIconItem* a, const FX::FXIconItem* b) {
    return UTILS::listCompareFunction(a, b, s_column, s_reverse);
  });
  s_column = 0;
  s_reverse = TRUE;
  // Clicking a column other than the sorted one selects it and resets the direction, so the TRUE
  // set above becomes FALSE. Clicking the same column again just flips the direction.
  UTILS::onCmdListHeader(&list, 1, s_column, s_reverse);
  EXPECT_EQ(s_column, 1);
  EXPECT_FALSE(s_reverse);
  EXPECT_EQ(texts(), (std::vector<std::string>{"c\t1", "b\t2", "a\t3"}));
  UTILS::onCmdListHeader(&list, 1, s_column, s_reverse);
  EXPECT_TRUE(s_reverse);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a\t3", "b\t2", "c\t1"}));
  UTILS::onUpdListHeader(&list, s_column, s_reverse);
  // The arrow of the sorted column takes the value of the reverse flag; MAYBE is FOX's value for a
  // header item without an arrow.
  EXPECT_EQ(list.getHeader()->getArrowDir(1), TRUE);
  EXPECT_EQ(list.getHeader()->getArrowDir(0), MAYBE);
}

TEST_F(ListUtilitiesTest, AnIndexOutOfRangeIsNotVisibleAndDoesNotEndTheProgram)
{
  list.appendItem("only");
  // Visibility depends on the list's geometry, so it needs a size and a layout before the question
  // makes sense.
  list.create();
  list.resize(300, 200);
  list.layout();
  EXPECT_TRUE(UTILS::isItemVisible(&list, 0));
  // Index 1 is one past the single item. FOX list accessors treat a bad index as a fatal error, so
  // the helper has to check the range before it asks the list.
  EXPECT_FALSE(UTILS::isItemVisible(&list, 1));
  EXPECT_FALSE(UTILS::isItemVisible(&list, -1));
}

TEST_F(ListUtilitiesTest, ATopWindowIsShownWithItsAncestor)
{
  FX::FXDialogBox box(&proxyWindow(), "Box");
  // The box owns the frame as its child and deletes it, so the test must not.
  auto* frame = new FX::FXVerticalFrame(&box);
  box.create();
  EXPECT_FALSE(UTILS::isTopWindowShown(nullptr));
  // Both levels count: the frame is reported as shown only while the box is shown and the frame
  // itself is not hidden.
  EXPECT_FALSE(UTILS::isTopWindowShown(frame));
  box.show();
  EXPECT_TRUE(UTILS::isTopWindowShown(frame));
  frame->hide();
  EXPECT_FALSE(UTILS::isTopWindowShown(frame));
  box.hide();
  UTILS::setAlwaysOnTop(&box, true);
  UTILS::setAlwaysOnTop(nullptr, true);
}

TEST(RectangleSides, PointsNearTheEdgesFindTheirSide)
{
  // The rectangle spans 0 to 100 across and 0 to 50 upwards, with an edge tolerance of 3 and a
  // corner size of 10. Both limits can be traced here: -3 still hits the left edge and -4 misses;
  // at x 1, y 8 lies in the corner and y 12 does not. Point (5, 5) is the centre, since a corner
  // counts only within the tolerance of some edge.
  const struct
  {
    double x, y;
    UTILS::RectangleSide_t side;
  } cases[] = {
    {0, 0, UTILS::RECTSIDE_BOTTOMLEFT}, {0, 25, UTILS::RECTSIDE_LEFT},  {-3, 25, UTILS::RECTSIDE_LEFT},
    {-4, 25, UTILS::RECTSIDE_NONE},     {1, 8, UTILS::RECTSIDE_BOTTOMLEFT}, {1, 12, UTILS::RECTSIDE_LEFT},
    {15, 2, UTILS::RECTSIDE_BOTTOM},    {50, 53, UTILS::RECTSIDE_TOP},  {50, 54, UTILS::RECTSIDE_NONE},
    {50, 25, UTILS::RECTSIDE_CENTER},   {5, 5, UTILS::RECTSIDE_CENTER}, {100, 50, UTILS::RECTSIDE_TOPRIGHT},
    {99, 45, UTILS::RECTSIDE_TOPRIGHT}, {95, 49, UTILS::RECTSIDE_TOPRIGHT}, {50, -1, UTILS::RECTSIDE_BOTTOM},
  };
  for (const auto& each : cases)
    EXPECT_EQ(UTILS::getSideFromPosition(each.x, each.y, 0, 100, 0, 50, 3, 10), each.side) << each.x << "," << each.y;
  // The corner size is cut to half the smaller side.
  EXPECT_EQ(UTILS::getSideFromPosition(0, 5, 0, 20, 0, 10, 1, 100), UTILS::RECTSIDE_BOTTOMLEFT);
}

TEST(RectangleDragging, SidesMoveAndResizeTheRectangle)
{
  // y is the bottom edge and height grows upwards. Dragging the top left by (5, 6) therefore moves
  // x to 15, cuts the width to 25 and raises the height to 46 while y stays. The values carry over
  // from one call to the next, so the order of the calls matters.
  double x = 10, y = 20, width = 30, height = 40;
  EXPECT_TRUE(UTILS::updatePosition(UTILS::RECTSIDE_TOPLEFT, 5, 6, &x, &y, &width, &height, false, false));
  EXPECT_EQ(std::vector<double>({x, y, width, height}), std::vector<double>({15, 20, 25, 46}));
  EXPECT_TRUE(UTILS::updatePosition(UTILS::RECTSIDE_BOTTOMRIGHT, 5, 6, &x, &y, &width, &height, false, false));
  EXPECT_EQ(std::vector<double>({x, y, width, height}), std::vector<double>({15, 26, 30, 40}));
  EXPECT_FALSE(UTILS::updatePosition(UTILS::RECTSIDE_CENTER, 5, 6, &x, &y, &width, &height, false, false));
  EXPECT_TRUE(UTILS::updatePosition(UTILS::RECTSIDE_CENTER, 5, 6, &x, &y, &width, &height, true, false));
  EXPECT_EQ(std::vector<double>({x, y}), std::vector<double>({20, 32}));
  EXPECT_FALSE(UTILS::updatePosition(UTILS::RECTSIDE_NONE, 5, 6, &x, &y, &width, &height, true, false));
  // The left edge dragged past the right one.
  EXPECT_TRUE(UTILS::updatePosition(UTILS::RECTSIDE_LEFT, 50, 0, &x, &y, &width, &height, false, true));
  EXPECT_EQ(std::vector<double>({x, width}), std::vector<double>({20, 1}));
  // With the last flag off the width may turn negative: x goes from 20 to 70 and the width from 1
  // to -49, which keeps the right edge at 21.
  EXPECT_TRUE(UTILS::updatePosition(UTILS::RECTSIDE_LEFT, 50, 0, &x, &y, &width, &height, false, false));
  EXPECT_EQ(std::vector<double>({x, width}), std::vector<double>({70, -49}));
  EXPECT_FALSE(UTILS::updatePosition(UTILS::RECTSIDE_LEFT, 1, 0, nullptr, &y, &width, &height, false, false));

  // For integers the offset is rounded, halves away from zero: 2.5 gives 3 and -2.5 gives -3. An
  // offset of 0.2 rounds to nothing, and the call returns false because nothing moved.
  int ix = 0, iy = 0, iwidth = 10, iheight = 10;
  EXPECT_TRUE(UTILS::updatePosition(UTILS::RECTSIDE_CENTER, 2.5, -2.5, &ix, &iy, &iwidth, &iheight, true, false));
  EXPECT_EQ(std::vector<int>({ix, iy}), std::vector<int>({3, -3}));
  EXPECT_FALSE(UTILS::updatePosition(UTILS::RECTSIDE_CENTER, 0.2, 0.2, &ix, &iy, &iwidth, &iheight, true, false));
}

TEST(HtmlEscaping, EncodesInOrderAndDecodesBack)
{
  // The ampersand has to be replaced before the other characters; otherwise the & of a new &lt;
  // would itself be encoded.
  EXPECT_EQ(std::string(UTILS::encodeHTML("a<b & \"c\">").text()), "a&lt;b &amp; &quot;c&quot;&gt;");
  EXPECT_EQ(std::string(UTILS::decodeHTML(UTILS::encodeHTML("a<b & \"c\">")).text()), "a<b & \"c\">");
  EXPECT_EQ(std::string(UTILS::encodeHTML("1\n2").text()), "1\\n\n2");
  EXPECT_EQ(std::string(UTILS::decodeHTML(UTILS::encodeHTML("1\n2")).text()), "1\n\n2");
  // Byte 0xB0 is 176, the Latin-1 degree sign. Decoding turns both the entity and the two-byte
  // UTF-8 form into that single byte.
  EXPECT_EQ(std::string(UTILS::encodeHTML("45\xB0").text()), "45&#176;");
  EXPECT_EQ(std::string(UTILS::encodeHTML("45\xC2\xB0").text()), "45\xC2&#176;");
  EXPECT_EQ(std::string(UTILS::decodeHTML("45\xC2\xB0 &#176;").text()), "45\xB0 \xB0");
}

}
