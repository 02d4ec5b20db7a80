#pragma once

#include <fx.h>

namespace FXEX
{

class FXCheckTreeList;

/**
 * One node of a check tree list: its links in the tree, a label, an open and a closed icon, a
 * user data pointer (never owned) and a word of state flags, one of which is the check mark. It
 * measures, draws and hit-tests itself and writes itself to a FOX stream; the list links it,
 * changes its flags and repaints it.
 */
class FXCheckTreeItem : public FX::FXObject
{
  FXDECLARE(FXCheckTreeItem)
  friend class FXCheckTreeList;

public:
  enum
  {
    SELECTED = 1,
    FOCUS = 2,
    DISABLED = 4,
    OPENED = 8,
    EXPANDED = 16,
    HASITEMS = 32,
    DRAGGABLE = 64,
    OPENICONOWNED = 128,
    CLOSEDICONOWNED = 256,
    CHECKED = 512
  };

  /// Hit-test codes of an item's parts; the list adds 3 for its expand box.
  enum
  {
    HIT_NOTHING = 0,
    HIT_ICON = 1,
    HIT_LABEL = 2,
    HIT_CHECKBOX = 4
  };

  FXCheckTreeItem(const FX::FXString& text = FX::FXString::null, FX::FXIcon* openIcon = nullptr,
    FX::FXIcon* closedIcon = nullptr, void* data = nullptr);
  ~FXCheckTreeItem() override;

  FXCheckTreeItem* getParent() const { return parent_; }
  FXCheckTreeItem* getNext() const { return next_; }
  FXCheckTreeItem* getPrev() const { return prev_; }
  FXCheckTreeItem* getFirst() const { return first_; }
  FXCheckTreeItem* getLast() const { return last_; }
  /// The item after this one in depth-first order over the whole tree, collapsed or not.
  FXCheckTreeItem* getBelow() const;
  /// The item before this one in depth-first order over the whole tree, collapsed or not.
  FXCheckTreeItem* getAbove() const;
  FX::FXint getNumChildren() const;

  virtual void setText(const FX::FXString& text);
  const FX::FXString& getText() const { return label_; }
  /// Assigns the icon only: the previous one is neither deleted nor released.
  virtual void setOpenIcon(FX::FXIcon* icon);
  FX::FXIcon* getOpenIcon() const { return openIcon_; }
  virtual void setClosedIcon(FX::FXIcon* icon);
  FX::FXIcon* getClosedIcon() const { return closedIcon_; }
  void setData(void* data) { data_ = data; }
  void* getData() const { return data_; }

  virtual void setFocus(FX::FXbool focus);
  FX::FXbool hasFocus() const { return (state_ & FOCUS) != 0; }
  virtual void setSelected(FX::FXbool selected);
  FX::FXbool isSelected() const { return (state_ & SELECTED) != 0; }
  virtual void setChecked(FX::FXbool checked);
  FX::FXbool isChecked() const { return (state_ & CHECKED) != 0; }
  virtual void setOpened(FX::FXbool opened);
  FX::FXbool isOpened() const { return (state_ & OPENED) != 0; }
  virtual void setExpanded(FX::FXbool expanded);
  FX::FXbool isExpanded() const { return (state_ & EXPANDED) != 0; }
  virtual void setEnabled(FX::FXbool enabled);
  FX::FXbool isEnabled() const { return (state_ & DISABLED) == 0; }
  virtual void setDraggable(FX::FXbool draggable);
  FX::FXbool isDraggable() const { return (state_ & DRAGGABLE) != 0; }
  /// Replaces the two icon ownership bits by the word masked with OPENICONOWNED | CLOSEDICONOWNED.
  virtual void setIconOwned(FX::FXuint owned);
  FX::FXuint getState() const { return state_; }

  virtual FX::FXint getWidth(const FXCheckTreeList* list) const;
  virtual FX::FXint getHeight(const FXCheckTreeList* list) const;
  /// Draws the item with its top-left corner at (x, y) in a row h pixels high; w is not used.
  virtual void draw(const FXCheckTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w, FX::FXint h) const;
  /// The part at (x, y) relative to the item's top-left corner: HIT_NOTHING, HIT_ICON, HIT_LABEL or HIT_CHECKBOX.
  virtual FX::FXint hitItem(const FXCheckTreeList* list, FX::FXint x, FX::FXint y) const;

  virtual void create();
  virtual void detach();
  virtual void destroy();
  void save(FX::FXStream& store) const override;
  void load(FX::FXStream& store) override;

  /// Size of the check box on a side, in pixels.
  static const FX::FXint CHECKBOX_SIZE = 13;

private:
  /// The label's box: the font's text width and height, each plus 4; 0 by 0 for an empty label.
  void labelBox_(const FXCheckTreeList* list, FX::FXint& tw, FX::FXint& th) const;
  /// The wider of the two icons and the higher of the two.
  void iconBox_(FX::FXint& iw, FX::FXint& ih) const;
  void drawCheckBox_(const FXCheckTreeList* list, FX::FXDC& dc, FX::FXint bx, FX::FXint by) const;
  void drawFocus_(const FXCheckTreeList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w, FX::FXint h) const;
  void setFlag_(FX::FXuint flag, FX::FXbool on);

  FXCheckTreeItem* prev_ = nullptr;
  FXCheckTreeItem* next_ = nullptr;
  FXCheckTreeItem* parent_ = nullptr;
  FXCheckTreeItem* first_ = nullptr;
  FXCheckTreeItem* last_ = nullptr;
  FX::FXString label_;
  FX::FXIcon* openIcon_ = nullptr;
  FX::FXIcon* closedIcon_ = nullptr;
  void* data_ = nullptr;
  FX::FXuint state_ = 0;
  FX::FXint x_ = 0;
  FX::FXint y_ = 0;
};

}
