/*
 * Gives toolkit windows helper functions that keep nothing between calls, for icon lists, windows,
 * dragged rectangles and HTML text. A list row is one tab-separated text, and both sorting and
 * export split it at the tabs. The move functions come in pairs: the update handler enables or
 * disables the widget that asks, and the command handler relies on that check. Sort column and
 * direction belong to the caller, whose compare function has to read the same two variables. For a
 * rectangle, one function names the side under the pointer and another applies the drag to that
 * side.
 */
#include "pluginserver/fox/ListUtilities.h"

#include <algorithm>
#include <cmath>
#include <X11/Xlib.h>

namespace
{

/// The text of the column (0 first) of a tab-separated row; empty when the row has fewer columns.
FX::FXString column(const FX::FXString& text, FX::FXint index)
{
  return text.section('\t', index);
}

/// The number of tabs in the text.
FX::FXint tabCount(const FX::FXString& text)
{
  return text.contains('\t');
}

/// Whether a row other than the one at the end given is selected, and that one is not.
bool canMove(FX::FXIconList* list, FX::FXint end)
{
  const FX::FXint count = list->getNumItems();
  // The empty list is ruled out first, because end is then no valid row. A selected end row blocks
  // the whole move: it has nowhere to go, and a selected neighbour would trade places with it.
  if (count == 0 || list->isItemSelected(end))
    return false;
  for (FX::FXint i = 0; i < count; ++i)
  {
    if (i != end && list->isItemSelected(i))
      return true;
  }
  return false;
}

/// Whether v lies between a and b, in either order, widened by the margin.
bool between(double v, double a, double b, double margin)
{
  return v >= std::min(a, b) - margin && v <= std::max(a, b) + margin;
}

/// Whether v is within c of the edge on the side of the other edge, or beyond the edge.
bool nearEdge(double v, double edge, double other, double c)
{
  // Comparing the two edges tells which way is inward, so swapped edges work too: with edge 40,
  // other 0 and c 10, every v from 30 upward counts as near.
  return other >= edge ? v <= edge + c : v >= edge - c;
}

}

namespace UTILS
{

int exportListToGOG(std::ostream& out, FX::FXIconList* list, bool xy, bool twoDimensional,
                    const FX::FXString& platformName, UnitType_t altitudeUnit)
{
  if (!out.good() || !list)
    return 1;
  if (!platformName.empty())
  {
    out << "#" << std::endl;
    out << "# Generated from ORVANE platform: " << platformName.text() << std::endl;
    out << "#" << std::endl;
  }
  if (altitudeUnit != 24)
  {
    out << "altitudeUnits ";
    // An abbreviation that is missing puts the stream in its failed state, as a null text does.
    if (const char* abbreviation = unitsGetTypeAbbrevString(altitudeUnit))
      out << abbreviation << std::endl;
    else
      out.setstate(std::ios::badbit);
  }
  out << "start" << std::endl;
  out << "line" << std::endl;
  for (FX::FXint i = 0; i < list->getNumItems(); ++i)
  {
    const FX::FXString text = list->getItemText(i);
    // Column 0 is not exported, so a row needs three tabs to have columns 1 to 3. This holds for
    // the two-dimensional forms too, although they do not write column 3.
    if (tabCount(text) <= 2)
      continue;
    const FX::FXString one = column(text, 1);
    const FX::FXString two = column(text, 2);
    const FX::FXString three = column(text, 3);
    // For cells 10, 20 and 5 the four forms are: xy 10 20, xyz 10 20 5, ll "10" "20", and lla "10"
    // "20" 5.
    if (xy)
      out << (twoDimensional ? "xy " : "xyz ") << one.text() << " " << two.text();
    else
      out << (twoDimensional ? "ll " : "lla ") << "\"" << one.text() << "\" \"" << two.text() << "\"";
    if (!twoDimensional)
      out << " " << three.text();
    out << std::endl;
  }
  out << "end" << std::endl;
  return 0;
}

int exportListToFile(std::ostream& out, FX::FXIconList* list, const std::string& delimiter, bool header,
                     const std::string& title)
{
  if (!out.good() || !list || delimiter.empty())
    return 1;
  if (!title.empty())
    out << title << std::endl;
  if (header)
  {
    out << "#";
    const FX::FXHeader* columns = list->getHeader();
    for (FX::FXint i = 0; i < columns->getNumItems(); ++i)
      out << (i ? delimiter : "") << columns->getItemText(i).text();
    out << "\n";
  }
  for (FX::FXint i = 0; i < list->getNumItems(); ++i)
  {
    // The substitution works on a copy, so the list keeps its tabs. An empty cell keeps its
    // delimiter, which holds the later columns in place.
    FX::FXString text = list->getItemText(i);
    text.substitute("\t", delimiter.c_str());
    out << text.text() << "\n";
  }
  return 0;
}

void swapListItems(FX::FXIconList* list, FX::FXint a, FX::FXint b)
{
  const FX::FXString textA = list->getItemText(a);
  list->setItemText(a, list->getItemText(b));
  list->setItemText(b, textA);
  void* dataA = list->getItemData(a);
  list->setItemData(a, list->getItemData(b));
  list->setItemData(b, dataA);
  // Both flags are read before either row is changed, because the first write overwrites the state
  // of row a. FALSE keeps the list from notifying its target, so a move does not look like a new
  // selection.
  const bool selectedA = list->isItemSelected(a);
  const bool selectedB = list->isItemSelected(b);
  if (selectedB)
    list->selectItem(a, FALSE);
  else
    list->deselectItem(a, FALSE);
  if (selectedA)
    list->selectItem(b, FALSE);
  else
    list->deselectItem(b, FALSE);
  // The else matters: once the anchor has gone from a to b, a second independent test would find
  // it on b and send it back.
  if (list->getAnchorItem() == a)
    list->setAnchorItem(b);
  else if (list->getAnchorItem() == b)
    list->setAnchorItem(a);
}

long onUpdMoveItemsUp(FX::FXIconList* list, FX::FXObject* sender)
{
  sender->handle(list, FXSEL(FX::SEL_COMMAND, canMove(list, 0) ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE),
                 nullptr);
  return 1;
}

long onUpdMoveItemsDown(FX::FXIconList* list, FX::FXObject* sender)
{
  const bool enable = list->getNumItems() > 0 && canMove(list, list->getNumItems() - 1);
  sender->handle(list, FXSEL(FX::SEL_COMMAND, enable ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE), nullptr);
  return 1;
}

long onCmdMoveItemsUp(FX::FXIconList* list)
{
  // Going from the top down moves a block of selected rows as one, since each swap leaves an
  // unselected row above the next selected one. With rows A B C D and B and C selected, i = 1
  // gives B A C D and i = 2 gives B C A D. This needs an unselected first row, which
  // onUpdMoveItemsUp checks.
  for (FX::FXint i = 1; i < list->getNumItems(); ++i)
  {
    if (list->isItemSelected(i))
      swapListItems(list, i, i - 1);
  }
  return 1;
}

long onCmdMoveItemsDown(FX::FXIconList* list)
{
  // The walk goes from the bottom up, as a moved row would otherwise be met again and carried to
  // the end. With A B C D and B and C selected, i = 3 gives A B D C and i = 2 gives A D B C.
  for (FX::FXint i = list->getNumItems() - 1; i >= 1; --i)
  {
    if (list->isItemSelected(i - 1))
      swapListItems(list, i, i - 1);
  }
  return 1;
}

long onUpdListHeader(FX::FXIconList* list, FX::FXint sortColumn, FX::FXbool reverse)
{
  FX::FXHeader* header = list->getHeader();
  // An arrow direction has three values: FALSE and TRUE for the two sort directions, and MAYBE for
  // no arrow.
  for (FX::FXint i = 0; i < header->getNumItems(); ++i)
    header->setArrowDir(i, i == sortColumn ? reverse : MAYBE);
  return 1;
}

long onCmdListHeader(FX::FXIconList* list, FX::FXint clicked, FX::FXint& sortColumn, FX::FXbool& reverse)
{
  list->getApp()->beginWaitCursor();
  // The direction is worked out while sortColumn still holds the old column, and both are set
  // before sorting because the caller's compare function may read them during sortItems.
  reverse = clicked == sortColumn ? !reverse : FALSE;
  sortColumn = clicked;
  const FX::FXint current = list->getCurrentItem();
  if (current >= 0)
  {
    // This is noted before the sort, which can put the current row anywhere. A current row that
    // was unselected or out of view does not make the list scroll.
    const bool keepInView = list->isItemSelected(current) && list->isItemVisible(current);
    // Sorting keeps track of the current row.
    list->sortItems();
    if (keepInView)
      list->makeItemVisible(list->getCurrentItem());
  }
  else
    list->sortItems();
  list->getApp()->endWaitCursor();
  return 1;
}

FX::FXint listCompareFunction(const FX::FXIconItem* a, const FX::FXIconItem* b, FX::FXint index, FX::FXbool reverse)
{
  const FX::FXString textA = column(a->getText(), index);
  const FX::FXString textB = column(b->getText(), index);
  // The order is by byte value, not by number or language: "10" comes before "9", and "Z" before
  // "a".
  const int order = std::string(textA.text(), static_cast<size_t>(textA.length()))
                      .compare(std::string(textB.text(), static_cast<size_t>(textB.length())));
  if (order == 0)
    return 0;
  // Only the sign of compare is defined, so it is reduced to -1 or 1 before it may be negated.
  // Equal texts have already answered 0 for both directions.
  const FX::FXint sign = order < 0 ? -1 : 1;
  return reverse ? -sign : sign;
}

bool isItemVisible(FX::FXIconList* list, FX::FXint index)
{
  if (index < 0 || index >= list->getNumItems())
  {
    // The toolkit's own check would end the program here; a bad index is only a warning.
    FX::fxwarning("%s::isItemVisible: index out of range.\n", list->getClassName());
    return false;
  }
  const FX::FXint visibleWidth = list->horizontalScrollBar()->getPage();
  const FX::FXint visibleHeight = list->verticalScrollBar()->getPage();
  const FX::FXint itemWidth = list->getItemWidth();
  const FX::FXint itemHeight = list->getItemHeight();
  const FX::FXuint style = list->getListStyle();
  if (style & (FX::ICONLIST_MINI_ICONS | FX::ICONLIST_BIG_ICONS))
  {
    // The grid is worked out from the viewport size, with at least one column and one row, so that
    // the divisions below never divide by zero.
    const FX::FXint columns = std::max<FX::FXint>(1, itemWidth > 0 ? list->getViewportWidth() / itemWidth : 1);
    const FX::FXint rows = std::max<FX::FXint>(1, itemHeight > 0 ? list->getViewportHeight() / itemHeight : 1);
    FX::FXint col = 0;
    FX::FXint row = 0;
    // With ICONLIST_COLUMNS the items fill row after row: for 3 columns, index 7 is in column 1 of
    // row 2. Otherwise they fill column after column: for 4 rows, index 7 is in column 1, row 3.
    if (style & FX::ICONLIST_COLUMNS)
    {
      col = index % columns;
      row = index / columns;
    }
    else
    {
      col = index / rows;
      row = index % rows;
    }
    const FX::FXint x = list->getXPosition() + col * itemWidth;
    const FX::FXint y = list->getYPosition() + row * itemHeight;
    return x + itemWidth > 0 && x < visibleWidth && y + itemHeight > 0 && y < visibleHeight;
  }
  // Rows start below the header and may be scrolled under it. With a header of 20, rows of 18 and
  // a position of -36, row 1 ends at 20 and is hidden, while row 2 starts at 20 and counts as
  // visible.
  const FX::FXint headerHeight = list->getHeader()->getDefaultHeight();
  const FX::FXint y = headerHeight + list->getYPosition() + index * itemHeight;
  return y + itemHeight > headerHeight && y < visibleHeight;
}

bool isTopWindowShown(FX::FXWindow* window)
{
  if (!window || !window->shown())
    return false;
  // The walk starts at the window itself, so a top-level window answers for itself, and it stops
  // at the nearest top-level one.
  for (FX::FXWindow* ancestor = window; ancestor; ancestor = ancestor->getParent())
  {
    if (ancestor->isMemberOf(FXMETACLASS(FX::FXTopWindow)))
      return ancestor->shown();
  }
  return true;
}

void setAlwaysOnTop(FX::FXTopWindow* window, bool on)
{
  // A window has no id before its create has run, so an earlier call does nothing. Returning here,
  // before the lock, also means that the display is never left locked.
  if (!window || !window->id())
    return;
  auto* display = static_cast<Display*>(window->getApp()->getDisplay());
  XLockDisplay(display);
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  // One request goes out for each state name, as window managers differ in which of them they
  // know.
  for (const char* name : {"_NET_WM_STATE_STAYS_ON_TOP", "_NET_WM_STATE_ABOVE"})
  {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window->id());
    event.xclient.message_type = state;
    event.xclient.format = 32;
    // In this request 1 adds the state and 0 removes it.
    event.xclient.data.l[0] = on ? 1 : 0;
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, name, False));
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  XUnlockDisplay(display);
}

RectangleSide_t getSideFromPosition(double x, double y, double left, double right, double bottom, double top,
                                    double tolerance, double cornerSize)
{
  // A corner takes at most half of the shorter side, so that two corners on one edge cannot
  // overlap beyond its middle.
  const double c = std::min(cornerSize, std::min(std::fabs(right - left), std::fabs(top - bottom)) / 2.0);
  struct Band
  {
    double edge;
    bool vertical; ///< a left or right edge, crossed by x
    RectangleSide_t first, second, side;
  };
  const Band bands[] = {
    {left, true, RECTSIDE_BOTTOMLEFT, RECTSIDE_TOPLEFT, RECTSIDE_LEFT},
    {right, true, RECTSIDE_BOTTOMRIGHT, RECTSIDE_TOPRIGHT, RECTSIDE_RIGHT},
    {bottom, false, RECTSIDE_BOTTOMLEFT, RECTSIDE_BOTTOMRIGHT, RECTSIDE_BOTTOM},
    {top, false, RECTSIDE_TOPLEFT, RECTSIDE_TOPRIGHT, RECTSIDE_TOP},
  };
  // The first matching band wins, so the left and right edges go before bottom and top. For a
  // rectangle from 0 to 100 across and 0 to 40 up, with tolerance 3 and corner size 10, the point
  // (1, 5) is the bottom left corner, (1, 20) the left side and (50, 20) the centre.
  for (const Band& band : bands)
  {
    const double across = band.vertical ? x : y;
    const double along = band.vertical ? y : x;
    const double low = band.vertical ? bottom : left;
    const double high = band.vertical ? top : right;
    if (std::fabs(across - band.edge) <= tolerance && between(along, low, high, tolerance))
    {
      if (nearEdge(along, low, high, c))
        return band.first;
      if (nearEdge(along, high, low, c))
        return band.second;
      return band.side;
    }
  }
  if (between(x, left, right, 0.0) && between(y, bottom, top, 0.0))
    return RECTSIDE_CENTER;
  return RECTSIDE_NONE;
}

bool updatePosition(RectangleSide_t side, double dx, double dy, double* x, double* y, double* width, double* height,
                    bool moveInside, bool keepPositive)
{
  if (!x || !y || !width || !height)
    return false;
  // Per side: the multiples of dx for x and width, and of dy for y and height.
  struct Change
  {
    double x, y, width, height;
  };
  // The enum value is the index, so these rows must stay in the order of RectangleSide_t. Dragging
  // the left side by 5 turns x 10 and width 50 into 15 and 45, which leaves the right edge at 60.
  // The upper sides leave y alone, because y is the lower edge.
  static const Change CHANGES[] = {
    {1, 0, -1, 1},  // top left
    {0, 0, 0, 1},   // top
    {0, 0, 1, 1},   // top right
    {1, 0, -1, 0},  // left
    {1, 1, 0, 0},   // centre, when moving inside is allowed
    {0, 0, 1, 0},   // right
    {1, 1, -1, -1}, // bottom left
    {0, 1, 0, -1},  // bottom
    {0, 1, 1, -1},  // bottom right
  };
  if (side < RECTSIDE_TOPLEFT || side > RECTSIDE_BOTTOMRIGHT || (side == RECTSIDE_CENTER && !moveInside))
    return false;
  const Change& change = CHANGES[side];
  double newX = *x + change.x * dx;
  double newY = *y + change.y * dy;
  double newWidth = *width + change.width * dx;
  double newHeight = *height + change.height * dy;
  // A width that would fall to zero or less becomes 1, and x keeps its old value: dragging the
  // right side of a width of 50 by -60 gives 1, not -10.
  if (keepPositive && newWidth <= 0)
  {
    newWidth = 1;
    newX = *x;
  }
  if (keepPositive && newHeight <= 0)
  {
    newHeight = 1;
    newY = *y;
  }
  const bool changed = newX != *x || newY != *y || newWidth != *width || newHeight != *height;
  *x = newX;
  *y = newY;
  *width = newWidth;
  *height = newHeight;
  return changed;
}

bool updatePosition(RectangleSide_t side, double dx, double dy, int* x, int* y, int* width, int* height,
                    bool moveInside, bool keepPositive)
{
  if (!x || !y || !width || !height)
    return false;
  double values[] = {static_cast<double>(*x), static_cast<double>(*y), static_cast<double>(*width),
                     static_cast<double>(*height)};
  // The answer is ignored because a small change can vanish in the rounding: x 10 moved by 0.4 is
  // still 10, while 0.5 makes it 11. A refused side leaves the values as they were, so the loop
  // below finds no change.
  updatePosition(side, dx, dy, &values[0], &values[1], &values[2], &values[3], moveInside, keepPositive);
  int* targets[] = {x, y, width, height};
  bool changed = false;
  for (size_t i = 0; i < 4; ++i)
  {
    const int rounded = static_cast<int>(std::lround(values[i]));
    changed = changed || rounded != *targets[i];
    *targets[i] = rounded;
  }
  return changed;
}

FX::FXString encodeHTML(FX::FXString text)
{
  // The ampersand has to go first, or it would escape those that the later steps add, and "<"
  // would end as "&amp;lt;".
  text.substitute("&", "&amp;");
  text.substitute("<", "&lt;");
  text.substitute(">", "&gt;");
  text.substitute("\"", "&quot;");
  text.substitute("\n", "\\n\n");
  text.substitute("\xB0", "&#176;");
  return text;
}

FX::FXString decodeHTML(FX::FXString text)
{
  text.substitute("&#176;", "\xB0");
  text.substitute("\xC2\xB0", "\xB0");
  text.substitute("\\n", "\n");
  text.substitute("&gt;", ">");
  text.substitute("&lt;", "<");
  text.substitute("&quot;", "\"");
  // The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and decoded earlier it
  // would go on to become "<".
  text.substitute("&amp;", "&");
  return text;
}

}
