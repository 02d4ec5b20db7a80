#pragma once

#include <fx.h>

class FUCheckIconList;

/// A row of the check icon list: a check box (or radio button) in front of its text, a check
/// state of 0 (clear), 1 (checked) or 2 (undetermined, drawn greyed), a "new" mark until the
/// user clicks the row, and a text colour of its own.
class FUCheckIconListItem : public FX::FXIconItem
{
  FXDECLARE(FUCheckIconListItem)
  friend class FUCheckIconList;

public:
  /// Where a row was hit.
  enum Hit
  {
    HIT_NOTHING = 0,
    HIT_ICON = 1,
    HIT_TEXT = 2,
    HIT_CHECK = 3
  };
  /// The check box and the radio button are this many pixels square.
  static constexpr int BOX_SIZE = 13;

  FUCheckIconListItem(const FX::FXString& text, FX::FXIcon* bigIcon, FX::FXIcon* miniIcon, void* data,
    bool newStatus, bool drawAsRadio);

  FX::FXuchar checkState() const { return checkState_; }
  bool newStatus() const { return newStatus_; }
  FX::FXColor color() const { return color_; }
  bool drawsAsRadio() const { return drawAsRadio_; }

  void setColor(const FX::FXColor& color) { color_ = color; }
  void setChecked(FX::FXuchar state) { checkState_ = state; }
  void setNewStatus(FX::FXbool status) { newStatus_ = status != 0; }
  void setDrawAsRadio(FX::FXbool radio) { drawAsRadio_ = radio != 0; }

  /// The same in every display mode: background, mini icon, box and the text by header column.
  void draw(const FX::FXIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint w, FX::FXint h) const override;
  /// Where the rectangle, relative to the row's top-left corner, hits the row.
  FX::FXint hitItem(const FX::FXIconList* list, FX::FXint rx, FX::FXint ry, FX::FXint rw = 1,
    FX::FXint rh = 1) const override;

protected:
  FUCheckIconListItem() = default;

private:
  void drawCheck_(const FX::FXIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint top) const;
  void drawRadio_(const FX::FXIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint top) const;
  void drawText_(const FUCheckIconList* list, FX::FXDC& dc, FX::FXint x, FX::FXint y, FX::FXint h) const;

  FX::FXuchar checkState_ = 0;
  bool newStatus_ = false;
  FX::FXColor color_ = FXRGBA(0, 0, 0, 255);
  bool drawAsRadio_ = false;
};

/// An icon list in detail mode whose rows carry a check box: a press on the box toggles the
/// check (SEL_SELECTED or SEL_DESELECTED with the row index) without changing the selection, and
/// the release sends SEL_COMMAND as for any click. Rows may be marked new, in highlight colours,
/// until clicked. An index out of range is reported as a warning and changes nothing.
class FUCheckIconList : public FX::FXIconList
{
  FXDECLARE(FUCheckIconList)

public:
  /// Rows are created with new status.
  static constexpr FX::FXuint CHECKICONLIST_NEW_ITEMS = 0x04000000;
  /// Rows are created as radio buttons.
  static constexpr FX::FXuint CHECKICONLIST_RADIO_ITEMS = 0x08000000;

  FUCheckIconList(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector message = 0,
    FX::FXuint options = FX::ICONLIST_NORMAL, FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0,
    FX::FXint height = 0);

  /// A width or height given at construction is the size the list asks for.
  FX::FXint getDefaultWidth() override;
  FX::FXint getDefaultHeight() override;

  /// False when the row is not clear; else checks it and tells the target SEL_SELECTED.
  bool checkItem(FX::FXint index, bool notify = false);
  /// False when the row is clear; else clears it and tells the target SEL_DESELECTED.
  bool uncheckItem(FX::FXint index, bool notify = false);
  /// False when the state is the row's already.
  bool setItemCheck(FX::FXint index, FX::FXuchar state, bool notify = false);
  /// Any set state becomes clear, a clear one checked.
  bool toggleCheckItem(FX::FXint index, bool notify = false);
  /// 0, 1 or 2; 0 for an index out of range.
  FX::FXuchar isItemChecked(FX::FXint index) const;

  void setItemColor(FX::FXint index, FX::FXColor color);
  FX::FXColor getItemColor(FX::FXint index) const;
  void setItemNewStatus(FX::FXint index, bool status);
  bool getItemNewStatus(FX::FXint index) const;

  void setNewBackColor(FX::FXColor color);
  FX::FXColor getNewBackColor() const { return newBackColor_; }
  void setNewTextColor(FX::FXColor color);
  FX::FXColor getNewTextColor() const { return newTextColor_; }
  void setColoredText(bool colored);
  bool coloredText() const { return coloredText_; }
  void setHiliteNewItems(bool hilite);
  bool hiliteNewItems() const { return hiliteNewItems_; }

  long onLeftBtnPress(FX::FXObject*, FX::FXSelector, void*);

protected:
  FUCheckIconList() = default;
  FX::FXIconItem* createItem(const FX::FXString& text, FX::FXIcon* bigIcon, FX::FXIcon* miniIcon, void* data) override;

private:
  /// The row, or null with a warning naming the operation when the index is out of range.
  FUCheckIconListItem* row_(FX::FXint index, const char* operation) const;
  /// Sets the row's state, redraws it and tells the target.
  void changeCheck_(FX::FXint index, FUCheckIconListItem* row, FX::FXuchar state, bool notify);

  FX::FXint defaultWidth_ = 0;
  FX::FXint defaultHeight_ = 0;
  bool coloredText_ = true;
  bool hiliteNewItems_ = true;
  FX::FXColor newBackColor_ = FXRGB(255, 0, 0);
  FX::FXColor newTextColor_ = FXRGB(255, 255, 255);
};
