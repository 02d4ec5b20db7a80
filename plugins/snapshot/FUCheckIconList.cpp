/*
 * Draws the rows of a check list and handles the left button press on them. createItem gives rows
 * the item type that the list later casts to, and draw and hitItem must agree on where icon, box
 * and text lie, or a click lands on something other than what is seen. A press asks hitItem what
 * was struck, then either toggles the check or changes the selection by the list's selection mode.
 * The list's check operations look the row up with row_, which turns a bad index into a warning,
 * and finish in changeCheck_, which stores, repaints and, if asked, notifies.
 */
#include "plugins/snapshot/FUCheckIconList.h"

#include <initializer_list>

namespace {

/// The bits of the icon list's selection mode.
constexpr FX::FXuint SELECT_MASK = FX::ICONLIST_SINGLESELECT | FX::ICONLIST_BROWSESELECT;
/// Space the box takes with its margin.
constexpr int BOX_ADVANCE = 15;
/// The first column loses the box and the margins to its text.
constexpr int FIRST_COLUMN_LOSS = 19;

// A rectangle measured from the top-left corner of the box, so one table of numbers serves at
// every row position.
struct Span
{
  int left, top, width, height;
};

// Later calls paint over earlier ones, so the order of the fill calls matters wherever spans
// overlap.
void fill(FX::FXDC& dc, FX::FXColor color, int x, int top, std::initializer_list<Span> spans)
{
  dc.setForeground(color);
  for (const Span& span : spans)
    dc.fillRectangle(x + span.left, top + span.top, span.width, span.height);
}

// The 4 extra pixels are 2 above and 2 below the glyphs, the same margin that drawText_ builds
// into its baseline. An empty label has no height.
int textHeight(const FX::FXIconList* list, const FX::FXString& text)
{
  return text.empty() ? 0 : list->getFont()->getFontHeight() + 4;
}

}

FXIMPLEMENT(FUCheckIconListItem, FX::FXIconItem, nullptr, 0)

FUCheckIconListItem::FUCheckIconListItem(const FX::FXString& text, FX::FXIcon* bigIcon, FX::FXIcon* miniIcon,
  void* data, bool newStatus, bool drawAsRadio)
  : FX::FXIconItem(text, bigIcon, miniIcon, data), newStatus_(newStatus), drawAsRadio_(drawAsRadio)
{
}

void FUCheckIconListItem::draw(const FX::FXIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint,
  FX::FXint h) const
{
  const FX::FXHeader* header = list->getHeader();
  // Widths and text columns come from the header, so a list without header items has nothing to
  // lay a row out by.
  if (header->getNumItems() == 0)
    return;
  // Holds only for rows that live in a FUCheckIconList; in another icon list the cast would be
  // invalid.
  const auto* checkList = static_cast<const FUCheckIconList*>(list);
  const int width = header->getTotalSize();
  // The new mark wins over the selection, so a selected new row still shows the new colour.
  // drawText_ picks its text colour in the same order; change both together to keep text and
  // background matched.
  if (newStatus_ && checkList->hiliteNewItems())
  {
    dc.setForeground(checkList->getNewBackColor());
    dc.fillRectangle(x, y, width, h);
  }
  else if (isSelected())
  {
    dc.setForeground(list->getSelBackColor());
    dc.fillRectangle(x, y, width, h);
  }
  if (hasFocus())
    dc.drawFocusRectangle(x + 1, y + 1, width - 2, h - 2);
  // From here x walks to the right. With an icon 16 pixels wide, in a row starting at 0, the icon
  // is at 2, the box at 20 and the text area at 35.
  x += 2;
  if (miniIcon)
  {
    dc.drawIcon(miniIcon, x, y + (h - miniIcon->getHeight()) / 2);
    x += miniIcon->getWidth() + 2;
  }
  const int top = y + (h - BOX_SIZE) / 2;
  if (drawAsRadio_)
    drawRadio_(list, dc, x, top);
  else
    drawCheck_(list, dc, x, top);
  drawText_(checkList, dc, x + BOX_ADVANCE, y, h);
}

void FUCheckIconListItem::drawCheck_(const FX::FXIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint top) const
{
  const FX::FXApp* application = list->getApp();
  // An undetermined row looks like a disabled checked one: its mark is drawn in the shadow colour
  // on the base colour.
  const bool greyed = !isEnabled() || checkState_ == 2;
  // Two one-pixel frames, dark at the top and left and light at the bottom and right, make the box
  // look sunken. They leave a field of 9 by 9 inside: 2 + 9 + 2 is the BOX_SIZE of 13.
  fill(dc, application->getShadowColor(), x, top, {{0, 0, 12, 1}, {0, 0, 1, 12}});
  fill(dc, application->getBorderColor(), x, top, {{1, 1, 10, 1}, {1, 1, 1, 10}});
  fill(dc, application->getHiliteColor(), x, top, {{0, 12, 13, 1}, {12, 0, 1, 13}});
  fill(dc, application->getBaseColor(), x, top, {{1, 11, 11, 1}, {11, 1, 1, 11}});
  fill(dc, greyed ? application->getBaseColor() : list->getBackColor(), x, top, {{2, 2, 9, 9}});
  if (checkState_ == 0)
    return;
  dc.setForeground(greyed ? application->getShadowColor() : list->getTextColor());
  // A short stroke falls from (3, 5) to (5, 7) and a long one rises to (9, 3); each is repeated
  // twice, one pixel lower each time, to thicken the mark. The casts are needed because FXSegment
  // stores short coordinates and braces do not allow narrowing.
  const FX::FXSegment mark[] = {
    {FX::FXshort(x + 3), FX::FXshort(top + 5), FX::FXshort(x + 5), FX::FXshort(top + 7)},
    {FX::FXshort(x + 3), FX::FXshort(top + 6), FX::FXshort(x + 5), FX::FXshort(top + 8)},
    {FX::FXshort(x + 3), FX::FXshort(top + 7), FX::FXshort(x + 5), FX::FXshort(top + 9)},
    {FX::FXshort(x + 5), FX::FXshort(top + 7), FX::FXshort(x + 9), FX::FXshort(top + 3)},
    {FX::FXshort(x + 5), FX::FXshort(top + 8), FX::FXshort(x + 9), FX::FXshort(top + 4)},
    {FX::FXshort(x + 5), FX::FXshort(top + 9), FX::FXshort(x + 9), FX::FXshort(top + 5)},
  };
  dc.drawLineSegments(mark, ARRAYNUMBER(mark));
}

void FUCheckIconListItem::drawRadio_(const FX::FXIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint top) const
{
  const FX::FXApp* application = list->getApp();
  // The circle is built from strips, the inside first and then the shaded arcs around it. It
  // covers 12 by 12 pixels, one less each way than BOX_SIZE.
  fill(dc, isEnabled() ? application->getBackColor() : application->getBaseColor(), x, top,
    {{4, 2, 4, 1}, {3, 3, 6, 1}, {2, 4, 8, 4}, {3, 8, 6, 1}, {4, 9, 4, 1}});
  fill(dc, application->getShadowColor(), x, top,
    {{4, 0, 4, 1}, {2, 1, 2, 1}, {8, 1, 2, 1}, {1, 2, 1, 2}, {0, 4, 1, 4}, {1, 8, 1, 2}});
  fill(dc, application->getBorderColor(), x, top,
    {{4, 1, 4, 1}, {2, 2, 2, 1}, {8, 2, 2, 1}, {2, 3, 1, 1}, {1, 4, 1, 4}, {2, 8, 1, 2}});
  fill(dc, application->getHiliteColor(), x, top,
    {{10, 2, 1, 2}, {11, 4, 1, 4}, {10, 8, 1, 2}, {8, 10, 2, 1}, {2, 10, 2, 1}, {4, 11, 4, 1}});
  fill(dc, application->getBaseColor(), x, top,
    {{9, 3, 1, 1}, {10, 4, 1, 4}, {9, 8, 1, 1}, {8, 9, 2, 1}, {3, 9, 1, 1}, {4, 10, 4, 1}});
  // States 1 and 2 draw the same dot; unlike the check box, a radio button is greyed only by being
  // disabled.
  if (checkState_ != 0)
    fill(dc, isEnabled() ? application->getForeColor() : application->getShadowColor(), x, top,
      {{5, 4, 2, 1}, {4, 5, 4, 2}, {5, 7, 2, 1}});
}

void FUCheckIconListItem::drawText_(const FUCheckIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y,
  FX::FXint h) const
{
  FX::FXFont* font = list->getFont();
  if (newStatus_ && list->hiliteNewItems())
    dc.setForeground(list->getNewTextColor());
  else if (isSelected())
    dc.setForeground(list->getSelTextColor());
  else
    dc.setForeground(list->coloredText() ? color_ : list->getTextColor());
  dc.setFont(font);
  // Centres a text block of font height plus 4 in the row. With h 20, font height 14 and ascent 11
  // the baseline is 1 + 11 + 2 = 14 pixels below y.
  const int baseline = y + (h - font->getFontHeight() - 4) / 2 + font->getFontAscent() + 2;
  const FX::FXHeader* header = list->getHeader();
  const FX::FXString dots("...");
  const int dotsWidth = font->getTextWidth(dots);
  int start = 0;
  // The label holds one piece per header column, separated by tabs. Pieces beyond the last column
  // are not drawn, and a label with fewer pieces ends the loop early.
  for (int column = 0; column < header->getNumItems(); ++column)
  {
    int end = label.find('\t', start);
    if (end < 0)
      end = label.length();
    int room = header->getItemSize(column);
    // The first column's text starts after icon and box, so that much is taken off its width. With
    // a 16 pixel icon the loss is 19 + 16 = 35, exactly where the text area began, and the second
    // column starts on the header's boundary.
    if (column == 0)
      room -= FIRST_COLUMN_LOSS + (miniIcon ? miniIcon->getWidth() : 0);
    const int length = end - start;
    if (length > 0)
    {
      const char* piece = label.text() + start;
      int shown = length;
      if (font->getTextWidth(piece, shown) > room - 4)
      {
        // Cut from the end, keeping at least one character, until the dots fit after it.
        while (shown > 1 && font->getTextWidth(piece, shown) + dotsWidth > room - 4)
          --shown;
        // In a column too narrow for one character and the dots, nothing is drawn. With 50 pixels
        // of room, 46 are usable; dots 9 wide leave 37 for the characters.
        if (font->getTextWidth(piece, shown) + dotsWidth <= room - 4)
        {
          dc.drawText(x + 2, baseline, piece, shown);
          dc.drawText(x + 2 + font->getTextWidth(piece, shown), baseline, dots);
        }
      }
      else
      {
        dc.drawText(x + 2, baseline, piece, length);
      }
    }
    // An empty piece moves on by its column's width too, so the later pieces stay under their
    // headers.
    x += room;
    if (end >= label.length())
      break;
    start = end + 1;
  }
}

FX::FXint FUCheckIconListItem::hitItem(const FX::FXIconList* list, FX::FXint rx, FX::FXint ry, FX::FXint rw,
  FX::FXint rh) const
{
  const int iconWidth = miniIcon ? miniIcon->getWidth() : 0;
  const int iconHeight = miniIcon ? miniIcon->getHeight() : 0;
  const int rowHeight = list->getItemHeight();
  const int text = textHeight(list, label);
  // Must match the positions in draw: a 16 pixel icon puts the box at 20, no icon puts it at 2.
  const int boxLeft = miniIcon ? iconWidth + 4 : 2;
  const int iconTop = (rowHeight - iconHeight) / 2;
  if (rx + rw >= 2 && ry + rh >= iconTop && rx < iconWidth + 2 && ry < iconTop + iconHeight)
    return HIT_ICON;
  if (rx + rw < boxLeft)
    return HIT_NOTHING;
  const int textTop = (rowHeight - text) / 2;
  if (ry + rh < textTop)
    return HIT_NOTHING;
  // The box is struck only within the height of the text block, not over the full height of the
  // row.
  if (rx < boxLeft + BOX_SIZE)
    return ry < textTop + text ? HIT_CHECK : HIT_NOTHING;
  // To the right of the box, everything at the height of the text counts as text, however short
  // the label is.
  if (!label.empty())
    return ry < textTop + text ? HIT_TEXT : HIT_NOTHING;
  return HIT_NOTHING;
}

// Just the left button press is replaced; other messages go to the handlers of FXIconList.
FXDEFMAP(FUCheckIconList) FUCheckIconListMap[] = {
  FXMAPFUNC(FX::SEL_LEFTBUTTONPRESS, 0, FUCheckIconList::onLeftBtnPress),
};

FXIMPLEMENT(FUCheckIconList, FX::FXIconList, FUCheckIconListMap, ARRAYNUMBER(FUCheckIconListMap))

FUCheckIconList::FUCheckIconList(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector message,
  FX::FXuint options, FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height)
  : FX::FXIconList(parent, target, message, options, x, y, width, height), defaultWidth_(width),
    defaultHeight_(height)
{
}

FX::FXIconItem* FUCheckIconList::createItem(const FX::FXString& text, FX::FXIcon* bigIcon, FX::FXIcon* miniIcon,
  void* data)
{
  // Both flags are read when the row is made, so changing the list's options later leaves existing
  // rows as they are. row_ relies on this type when it casts.
  return new FUCheckIconListItem(text, bigIcon, miniIcon, data, (options & CHECKICONLIST_NEW_ITEMS) != 0,
    (options & CHECKICONLIST_RADIO_ITEMS) != 0);
}

FX::FXint FUCheckIconList::getDefaultWidth()
{
  return defaultWidth_ != 0 ? defaultWidth_ : FX::FXIconList::getDefaultWidth();
}

FX::FXint FUCheckIconList::getDefaultHeight()
{
  return defaultHeight_ != 0 ? defaultHeight_ : FX::FXIconList::getDefaultHeight();
}

FUCheckIconListItem* FUCheckIconList::row_(FX::FXint index, const char* operation) const
{
  if (index < 0 || index >= getNumItems())
  {
    // The toolkit's own check would end the host here; a bad index is only a warning.
    FX::fxwarning("%s::%s: index out of range.\n", getClassName(), operation);
    return nullptr;
  }
  return static_cast<FUCheckIconListItem*>(items[index]);
}

void FUCheckIconList::changeCheck_(FX::FXint index, FUCheckIconListItem* row, FX::FXuchar state, bool notify)
{
  // The state is stored before the target hears of it, so a handler that calls isItemChecked sees
  // the new value. State 2 is announced as SEL_SELECTED, like 1, and the row index travels in the
  // data pointer itself.
  row->checkState_ = state;
  updateItem(index);
  if (notify && target)
    target->tryHandle(this, FXSEL(state == 0 ? FX::SEL_DESELECTED : FX::SEL_SELECTED, message),
      reinterpret_cast<void*>(static_cast<FX::FXival>(index)));
}

bool FUCheckIconList::checkItem(FX::FXint index, bool notify)
{
  FUCheckIconListItem* row = row_(index, "checkItem");
  // An undetermined row does not count as clear: it stays at 2 and the call returns false.
  if (!row || row->checkState_ != 0)
    return false;
  changeCheck_(index, row, 1, notify);
  return true;
}

bool FUCheckIconList::uncheckItem(FX::FXint index, bool notify)
{
  FUCheckIconListItem* row = row_(index, "uncheckItem");
  if (!row || row->checkState_ == 0)
    return false;
  changeCheck_(index, row, 0, notify);
  return true;
}

bool FUCheckIconList::setItemCheck(FX::FXint index, FX::FXuchar state, bool notify)
{
  FUCheckIconListItem* row = row_(index, "setItemCheck");
  if (!row || row->checkState_ == state)
    return false;
  // Of the list's own operations, this is the one that can bring a row to state 2.
  changeCheck_(index, row, state, notify);
  return true;
}

bool FUCheckIconList::toggleCheckItem(FX::FXint index, bool notify)
{
  FUCheckIconListItem* row = row_(index, "toggleCheckItem");
  if (!row)
    return false;
  changeCheck_(index, row, row->checkState_ != 0 ? 0 : 1, notify);
  return true;
}

FX::FXuchar FUCheckIconList::isItemChecked(FX::FXint index) const
{
  const FUCheckIconListItem* row = row_(index, "isItemChecked");
  return row ? row->checkState_ : 0;
}

void FUCheckIconList::setItemColor(FX::FXint index, FX::FXColor color)
{
  if (FUCheckIconListItem* row = row_(index, "setItemColor"))
  {
    // The colour shows only while coloured text is on and the row is neither selected nor
    // highlighted as new.
    row->color_ = color;
    recalc();
  }
}

FX::FXColor FUCheckIconList::getItemColor(FX::FXint index) const
{
  const FUCheckIconListItem* row = row_(index, "getItemColor");
  return row ? row->color_ : FXRGBA(0, 0, 0, 255);
}

void FUCheckIconList::setItemNewStatus(FX::FXint index, bool status)
{
  if (FUCheckIconListItem* row = row_(index, "setItemNewStatus"))
  {
    row->newStatus_ = status;
    recalc();
  }
}

bool FUCheckIconList::getItemNewStatus(FX::FXint index) const
{
  const FUCheckIconListItem* row = row_(index, "getItemNewStatus");
  return row && row->newStatus_;
}

void FUCheckIconList::setNewBackColor(FX::FXColor color)
{
  newBackColor_ = color;
  recalc();
}

void FUCheckIconList::setNewTextColor(FX::FXColor color)
{
  newTextColor_ = color;
  recalc();
}

void FUCheckIconList::setColoredText(bool colored)
{
  coloredText_ = colored;
  recalc();
}

void FUCheckIconList::setHiliteNewItems(bool hilite)
{
  // The rows keep their new marks while highlighting is off, so turning it on again brings the
  // highlight back.
  hiliteNewItems_ = hilite;
  recalc();
}

long FUCheckIconList::onLeftBtnPress(FX::FXObject*, FX::FXSelector, void* data)
{
  const auto* event = static_cast<const FX::FXEvent*>(data);
  flags &= ~FLAG_TIP;
  // Focus is taken before the enabled test, so a disabled list still gets this message.
  handle(this, FXSEL(FX::SEL_FOCUS_SELF, 0), data);
  if (!isEnabled())
    return 0;
  grab();
  flags &= ~FLAG_UPDATE;
  // The target is asked first; if it handles the press, no row is touched.
  if (target && target->tryHandle(this, FXSEL(FX::SEL_LEFTBUTTONPRESS, message), data))
    return 1;
  const FX::FXint index = getItemAt(event->win_x, event->win_y);
  if (index < 0)
  {
    if ((options & SELECT_MASK) == FX::ICONLIST_EXTENDEDSELECT)
    {
      if (!(event->state & (FX::SHIFTMASK | FX::CONTROLMASK)))
        killSelection(true);
      // The lasso corner is kept relative to the scrolled content, not the window: at win_x 40
      // with pos_x at -100 it is 140, and it stays on the same content when the list scrolls.
      anchorx = currentx = event->win_x - pos_x;
      anchory = currenty = event->win_y - pos_y;
      flags |= FLAG_LASSO;
    }
    return 1;
  }
  const FX::FXint hit = hitItem(index, event->win_x, event->win_y);
  setCurrentItem(index, true);
  // A press anywhere on the row ends its new mark, whether it hits the box, the text or neither.
  setItemNewStatus(index, false);
  FX::FXIconItem* row = items[index];
  if (hit == FUCheckIconListItem::HIT_CHECK)
  {
    // A press on the box only toggles it: the release leaves the selection alone.
    toggleCheckItem(index, true);
    state = false;
  }
  else
  {
    // Records whether the row was selected before this press. It has to be read ahead of the
    // switch, because selectItem below would change the answer.
    state = row->isSelected();
    switch (options & SELECT_MASK)
    {
    case FX::ICONLIST_EXTENDEDSELECT:
      if (event->state & FX::SHIFTMASK)
      {
        // With an anchor the selection stretches from it to this row and the anchor stays put, so
        // a further shift click stretches from the same place. Without one, this row becomes the
        // anchor.
        if (0 <= anchor)
        {
          if (items[anchor]->isEnabled())
            selectItem(anchor, true);
          extendSelection(index, true);
        }
        else
        {
          if (row->isEnabled())
            selectItem(index, true);
          setAnchorItem(index);
        }
      }
      else if (event->state & FX::CONTROLMASK)
      {
        if (row->isEnabled() && !state)
          selectItem(index, true);
        setAnchorItem(index);
      }
      else
      {
        // A plain press on an unselected row replaces the selection. On a selected row it leaves
        // the whole selection standing, so several rows can be dragged together.
        if (row->isEnabled() && !state)
        {
          killSelection(true);
          selectItem(index, true);
        }
        setAnchorItem(index);
      }
      break;
    case FX::ICONLIST_MULTIPLESELECT:
    case FX::ICONLIST_SINGLESELECT:
      if (row->isEnabled() && !state)
        selectItem(index, true);
      break;
    // Browse mode needs nothing here, since setCurrentItem above has already selected the row in
    // that mode.
    default:
      break;
    }
  }
  if (hit != FUCheckIconListItem::HIT_NOTHING && row->isSelected() && row->isDraggable())
    flags |= FLAG_TRYDRAG;
  flags |= FLAG_PRESSED;
  return 1;
}
