#pragma once

#include <string>
#include "pluginapi/FoxAccess.h"
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

/**
 * A multi-column list with a header row. An item's text crosses the
 * interface as its column texts joined with TAB; each item carries a data
 * pointer of the plug-in's that the host never dereferences. Positions count
 * from 0; a position result is -1 when there is none. The call-back, attached
 * with mapFunction, fires when the selection changes.
 */
class PIList : public PIWindow
{
public:
  /// How rows are selected.
  enum SelectionMode : int
  {
    SELECT_EXTENDED = 0, ///< several rows, extended with the modifier keys (a new list's mode)
    SELECT_SINGLE = 1,   ///< at most one row
    SELECT_TOGGLE = 2    ///< several rows, each click toggles one
  };

  /// A proxy without a host object.
  PIList();
  /// Makes the list in parent with the TAB-separated header texts (none for null) and names it; a null parent makes nothing.
  PIList(PICanvas* parent, const char* headers, int headerWidth, int flags = PI_ALL_NORMAL, int width = 0,
         int height = 0);

  /// Appends an item; its index, -1 when not answered.
  int appendItem(const std::string& text, void* data = nullptr);
  /// Removes the item at the position; nothing when there is none.
  void removeItem(int position = 0);
  /// The number of items; -1 when not answered.
  int getNumItems() const;
  /// Removes every item, stopping when the count no longer drops.
  void clearItems();
  /// The first selected row at or after the position; -1 when there is none or not answered.
  int getSelectedItem(int searchFromPosition);
  /// Selects the row at the position.
  void setSelectedItem(int position);
  /// Clears the selection.
  void deselectAll();
  /// The item's column texts joined with TAB; empty when there is none or not answered.
  std::string getItemText(int position);
  /// Sets the item's columns from the TAB-separated parts; later columns keep their texts.
  void setItemText(int position, const std::string& text);
  /// The item's data pointer; null when there is none or not answered.
  void* getItemData(int position);
  /// Stores the data pointer in the item.
  void setItemData(int position, void* data);
  /// Adds a column after the last.
  void appendHeader(const std::string& text, int width = 25);
  /// Removes the column at the position.
  void removeHeader(int position);
  /// Sets the selection mode; other values change nothing.
  void setSelectionMode(SelectionMode mode);
  /// The selection mode; SELECT_EXTENDED when not answered.
  SelectionMode getSelectionMode();
  /// Deprecated direct access; null in this system.
  FX::FXList* getFoxList();

private:
  void* sendPosition(PIServerFunctions_t code, int position) const;
  /// Sends the handle, the int and the text; the record's text when the host answered, else empty.
  std::string sendIntAndText(PIServerFunctions_t code, int value, const std::string& text) const;
};

}
