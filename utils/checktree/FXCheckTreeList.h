#pragma once

#include <fx.h>

#include "utils/checktree/FXCheckTreeItem.h"

namespace FXEX
{

/// Orders two items for the sort operations: positive when the first goes after the second.
typedef FX::FXint (*FXCheckTreeListSortFunc)(const FXCheckTreeItem*, const FXCheckTreeItem*);

/**
 * A scrolling tree list whose every row carries a check box in front of its label. It lays out
 * and paints the visible rows with connecting lines and expand boxes, and offers the operations
 * that insert, remove, sort and find items and change their selection, check mark, expansion,
 * opened and enabled state, telling its target about each change when asked to. A check mark
 * that is set is told as SEL_SELECTED, one that is cleared as SEL_DESELECTED: the target asks
 * isItemChecked and isItemSelected to tell them apart. A click on a check box or the Space key
 * toggles the mark. The selection modes and looks are FOX's tree-list style bits (FX::TREELIST_*).
 *
 * A null item given to an operation that needs one is a warning on the notification stream and
 * the operation's failure value (false, null or nothing); the program goes on.
 */
class FXCheckTreeList : public FX::FXScrollArea
{
  FXDECLARE(FXCheckTreeList)

public:
  enum
  {
    ID_TIPTIMER = FX::FXScrollArea::ID_LAST,
    ID_LOOKUPTIMER,
    ID_LAST
  };

  FXCheckTreeList(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector selector = 0,
    FX::FXuint options = FX::TREELIST_NORMAL, FX::FXint x = 0, FX::FXint y = 0, FX::FXint w = 0, FX::FXint h = 0);
  ~FXCheckTreeList() override;

  void create() override;
  void detach() override;
  void layout() override;
  FX::FXint getDefaultWidth() override;
  FX::FXint getDefaultHeight() override;
  FX::FXint getContentWidth() override;
  FX::FXint getContentHeight() override;
  void recalc() override;
  bool canFocus() const override;
  void save(FX::FXStream& store) const override;
  void load(FX::FXStream& store) override;

  // Input and timers; the forwarding handlers pass a notification on to the target.
  long onPaint(FX::FXObject*, FX::FXSelector, void*);
  long onMotion(FX::FXObject*, FX::FXSelector, void*);
  long onAutoScroll(FX::FXObject*, FX::FXSelector, void*);
  long onTipTimer(FX::FXObject*, FX::FXSelector, void*);
  long onLookupTimer(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void*);
  long onRightBtnPress(FX::FXObject*, FX::FXSelector, void*);
  long onRightBtnRelease(FX::FXObject*, FX::FXSelector, void*);
  long onUngrabbed(FX::FXObject*, FX::FXSelector, void*);
  long onKeyPress(FX::FXObject*, FX::FXSelector, void*);
  long onKeyRelease(FX::FXObject*, FX::FXSelector, void*);
  long onEnter(FX::FXObject*, FX::FXSelector, void*);
  long onLeave(FX::FXObject*, FX::FXSelector, void*);
  long onFocusIn(FX::FXObject*, FX::FXSelector, void*);
  long onFocusOut(FX::FXObject*, FX::FXSelector, void*);
  long onSelected(FX::FXObject*, FX::FXSelector, void*);
  long onDeselected(FX::FXObject*, FX::FXSelector, void*);
  long onOpened(FX::FXObject*, FX::FXSelector, void*);
  long onClosed(FX::FXObject*, FX::FXSelector, void*);
  long onExpanded(FX::FXObject*, FX::FXSelector, void*);
  long onCollapsed(FX::FXObject*, FX::FXSelector, void*);
  long onClicked(FX::FXObject*, FX::FXSelector, void*);
  long onDoubleClicked(FX::FXObject*, FX::FXSelector, void*);
  long onTripleClicked(FX::FXObject*, FX::FXSelector, void*);
  long onCommand(FX::FXObject*, FX::FXSelector, void*);
  long onQueryTip(FX::FXObject*, FX::FXSelector, void*);
  long onQueryHelp(FX::FXObject*, FX::FXSelector, void*);

  /// Paints the rows that meet the rectangle (window coordinates) as the window shows them, with
  /// their lines and boxes: the window's painting, and a picture of the list in an image.
  void drawRows(FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w, FX::FXint h) const;

  /// A new item of the list's item class; the label forms of the insert operations make theirs here.
  virtual FXCheckTreeItem* createItem(const FX::FXString& text, FX::FXIcon* openIcon, FX::FXIcon* closedIcon, void* data);
  /// The visible item whose row holds window y (x is not used); null above or below the rows.
  virtual FXCheckTreeItem* getItemAt(FX::FXint x, FX::FXint y) const;

  FX::FXint getNumItems() const;
  FX::FXint getNumVisible() const { return visible_; }
  void setNumVisible(FX::FXint rows);
  FXCheckTreeItem* getFirstItem() const { return firstItem_; }
  FXCheckTreeItem* getLastItem() const { return lastItem_; }
  FXCheckTreeItem* getCurrentItem() const { return currentItem_; }
  FXCheckTreeItem* getAnchorItem() const { return anchorItem_; }
  FXCheckTreeItem* getCursorItem() const { return cursorItem_; }

  FXCheckTreeItem* insertItem(FXCheckTreeItem* other, FXCheckTreeItem* item, FX::FXbool notify = false);
  FXCheckTreeItem* insertItem(FXCheckTreeItem* other, const FX::FXString& text, FX::FXIcon* openIcon = nullptr,
    FX::FXIcon* closedIcon = nullptr, void* data = nullptr, FX::FXbool notify = false);
  FXCheckTreeItem* prependItem(FXCheckTreeItem* parent, FXCheckTreeItem* item, FX::FXbool notify = false);
  FXCheckTreeItem* prependItem(FXCheckTreeItem* parent, const FX::FXString& text, FX::FXIcon* openIcon = nullptr,
    FX::FXIcon* closedIcon = nullptr, void* data = nullptr, FX::FXbool notify = false);
  FXCheckTreeItem* appendItem(FXCheckTreeItem* parent, FXCheckTreeItem* item, FX::FXbool notify = false);
  FXCheckTreeItem* appendItem(FXCheckTreeItem* parent, const FX::FXString& text, FX::FXIcon* openIcon = nullptr,
    FX::FXIcon* closedIcon = nullptr, void* data = nullptr, FX::FXbool notify = false);
  /// Moves the item with its subtree to the end of the new parent's children (or of the root items).
  void reparentItem(FXCheckTreeItem* item, FXCheckTreeItem* parent);
  void removeItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  /// Removes first and each next sibling up to and including last.
  void removeItems(FXCheckTreeItem* first, FXCheckTreeItem* last, FX::FXbool notify = false);
  void clearItems(FX::FXbool notify = false);

  FX::FXint getItemWidth(const FXCheckTreeItem* item) const { return item->getWidth(this); }
  FX::FXint getItemHeight(const FXCheckTreeItem* item) const { return item->getHeight(this); }
  /// Searches the start item's level only (the root level without one), by SEARCH_* flags.
  FXCheckTreeItem* findItem(const FX::FXString& text, FXCheckTreeItem* start = nullptr,
    FX::FXuint flags = FX::SEARCH_FORWARD | FX::SEARCH_WRAP) const;
  void makeItemVisible(FXCheckTreeItem* item);

  FX::FXbool setItemText(FXCheckTreeItem* item, const FX::FXString& text);
  FX::FXString getItemText(const FXCheckTreeItem* item) const;
  FX::FXbool setItemOpenIcon(FXCheckTreeItem* item, FX::FXIcon* icon);
  FX::FXIcon* getItemOpenIcon(const FXCheckTreeItem* item) const;
  FX::FXbool setItemClosedIcon(FXCheckTreeItem* item, FX::FXIcon* icon);
  FX::FXIcon* getItemClosedIcon(const FXCheckTreeItem* item) const;
  FX::FXbool setItemData(FXCheckTreeItem* item, void* data) const;
  void* getItemData(const FXCheckTreeItem* item) const;

  FX::FXbool isItemSelected(const FXCheckTreeItem* item) const;
  FX::FXbool isItemChecked(const FXCheckTreeItem* item) const;
  FX::FXbool isItemCurrent(const FXCheckTreeItem* item) const;
  FX::FXbool isItemVisible(const FXCheckTreeItem* item) const;
  FX::FXbool isItemOpened(const FXCheckTreeItem* item) const;
  FX::FXbool isItemExpanded(const FXCheckTreeItem* item) const;
  FX::FXbool isItemLeaf(const FXCheckTreeItem* item) const;
  FX::FXbool isItemEnabled(const FXCheckTreeItem* item) const;
  /// The part of the item at window (x, y): 0 nothing, 1 icon, 2 label, 3 expand box, 4 check box.
  FX::FXint hitItem(const FXCheckTreeItem* item, FX::FXint x, FX::FXint y) const;
  void updateItem(const FXCheckTreeItem* item) const;

  FX::FXbool enableItem(FXCheckTreeItem* item);
  FX::FXbool disableItem(FXCheckTreeItem* item);
  FX::FXbool checkItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool uncheckItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool toggleCheckItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool selectItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool deselectItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool toggleItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool extendSelection(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool killSelection(FX::FXbool notify = false);
  FX::FXbool openItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool closeItem(FXCheckTreeItem* item, FX::FXbool notify = false);
  FX::FXbool expandTree(FXCheckTreeItem* tree, FX::FXbool notify = false);
  FX::FXbool collapseTree(FXCheckTreeItem* tree, FX::FXbool notify = false);
  void setAnchorItem(FXCheckTreeItem* item);
  void setCurrentItem(FXCheckTreeItem* item, FX::FXbool notify = false);

  void sortItems();
  void sortChildItems(FXCheckTreeItem* item);
  static FX::FXint ascending(const FXCheckTreeItem* a, const FXCheckTreeItem* b);
  static FX::FXint descending(const FXCheckTreeItem* a, const FXCheckTreeItem* b);
  FXCheckTreeListSortFunc getSortFunc() const { return sortFunc_; }
  void setSortFunc(FXCheckTreeListSortFunc function) { sortFunc_ = function; }

  void setFont(FX::FXFont* font);
  FX::FXFont* getFont() const { return font_; }
  void setIndent(FX::FXint indent);
  FX::FXint getIndent() const { return indent_; }
  FX::FXuint getListStyle() const;
  void setListStyle(FX::FXuint style);
  void setTextColor(FX::FXColor color);
  FX::FXColor getTextColor() const { return textColor_; }
  void setSelBackColor(FX::FXColor color);
  FX::FXColor getSelBackColor() const { return selBackColor_; }
  void setSelTextColor(FX::FXColor color);
  FX::FXColor getSelTextColor() const { return selTextColor_; }
  void setLineColor(FX::FXColor color);
  FX::FXColor getLineColor() const { return lineColor_; }
  void setHelpText(const FX::FXString& text) { help_ = text; }
  const FX::FXString& getHelpText() const { return help_; }

protected:
  FXCheckTreeList();

private:
  FXCheckTreeList(const FXCheckTreeList&) = delete;
  FXCheckTreeList& operator=(const FXCheckTreeList&) = delete;

  /// The layout pass: positions of the visible items and the tree's size.
  void recompute_();
  /// The next visible item in display order, with x moved by the indentation.
  const FXCheckTreeItem* nextVisible_(const FXCheckTreeItem* item, FX::FXint& x) const;
  FX::FXuint selectionMode_() const { return options & FX::TREELIST_MULTIPLESELECT; }
  /// Sends the notification to the list's own handling, whose forwarding handler tells the target.
  void notifySelf_(FX::FXuint type, void* data, FX::FXbool notify);
  /// Tells the target directly, when there is one.
  void notifyTarget_(FX::FXuint type, void* data, FX::FXbool notify) const;
  /// Passes a notification the list sent itself on to the target: 1 when it handled it.
  long forward_(FX::FXSelector selector, void* data);
  /// Whether the target takes the input message first.
  bool targetTakes_(FX::FXuint type, void* data);
  /// SEL_CLICKED with the current item, then SEL_COMMAND when it is there and enabled.
  void sendClickedAndCommand_();
  /// The cursor and selection moves of a navigation key; 1.
  long moveTo_(FXCheckTreeItem* item, FX::FXuint state);
  /// Whether the item may be used; a warning naming the operation when it is null.
  bool itemGiven_(const FXCheckTreeItem* item, const char* operation, const char* what = "item") const;
  /// Links the item in before the other item (null: at the end) under the parent (null: the roots).
  void link_(FXCheckTreeItem* parent, FXCheckTreeItem* other, FXCheckTreeItem* item);
  void unlink_(FXCheckTreeItem* item);
  /// The current item after an insertion as first or last child, and the notifications of it.
  FXCheckTreeItem* inserted_(FXCheckTreeItem* item, FX::FXbool notify);
  /// Sorts the sibling chain from first to last, rewriting its links.
  void sortChain_(FXCheckTreeItem*& first, FXCheckTreeItem*& last);
  /// The move of a navigation key from the item, or null.
  FXCheckTreeItem* keyTarget_(FX::FXuint code, FXCheckTreeItem* item);
  bool expandedForKeys_(const FXCheckTreeItem* item) const;
  bool hasChildren_(const FXCheckTreeItem* item) const;

  FXCheckTreeItem* firstItem_ = nullptr;
  FXCheckTreeItem* lastItem_ = nullptr;
  FXCheckTreeItem* anchorItem_ = nullptr;
  FXCheckTreeItem* currentItem_ = nullptr;
  FXCheckTreeItem* extentItem_ = nullptr;
  FXCheckTreeItem* cursorItem_ = nullptr;
  FX::FXFont* font_ = nullptr;
  FXCheckTreeListSortFunc sortFunc_ = nullptr;
  FX::FXColor textColor_ = 0;
  FX::FXColor selBackColor_ = 0;
  FX::FXColor selTextColor_ = 0;
  FX::FXColor lineColor_ = 0;
  FX::FXint treeWidth_ = 0;
  FX::FXint treeHeight_ = 0;
  FX::FXint visible_ = 0;
  FX::FXint indent_ = 8;
  FX::FXint grabX_ = 0;
  FX::FXint grabY_ = 0;
  FX::FXString lookup_;
  FX::FXString help_;
  FX::FXbool pressedWasSelected_ = false;
  bool layoutPending_ = true;
};

}
