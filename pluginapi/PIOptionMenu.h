#pragma once

#include <string>
#include "pluginapi/PICanvas.h"

namespace PIGUI
{

/**
 * A drop-down choice of texts. A new option menu holds the placeholder
 * entry "Empty Combo Box", which the first appended option replaces. Its
 * integer value is the current entry's index; the call-back fires when the
 * current entry changes.
 */
class PIOptionMenu : public PIWindow
{
public:
  /// Makes the option menu in parent and names it to the host; a null parent makes nothing.
  explicit PIOptionMenu(PICanvas* parent, FunctorTwoParams__* callbackFunc = nullptr,
                        int flags = PI_FRAME_THICK | PI_FRAME_SUNKEN, int width = 0, int height = 0,
                        int pl = PI_DEFAULT_PAD, int pr = PI_DEFAULT_PAD, int pt = PI_DEFAULT_PAD,
                        int pb = PI_DEFAULT_PAD);
  /// A proxy without a host object whose layout holds the arguments (spacings 2).
  PIOptionMenu(int flags, int width, int height, int pl, int pr, int pt, int pb);

  /// Appends the text before its first TAB; the new option's index, -1 when not answered.
  int appendOption(const std::string& itemText);
  /// The number of entries, the placeholder included; 0 when not answered.
  int getNumOptions() const;
  /// The entry's text; empty when out of range or not answered.
  std::string getOptionText(int atIndex) const;
  /// Sets the entry's whole text; 0 when set, 1 when not.
  int setOptionText(int atIndex, const std::string& itemText);
  /// Removes the entry without a call-back; 0 when removed, 1 when not.
  int removeOption(int atIndex);
};

}
