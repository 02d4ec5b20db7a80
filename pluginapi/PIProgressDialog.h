#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/PIObject.h"

namespace PIGUI
{

class PIWindow;

/**
 * A progress dialog with a bar from 0 to a maximum, a label and an optional
 * cancel button, for a long task that runs on the host's GUI thread. It
 * starts hidden; reaching the maximum does not close it.
 */
class PIProgressDialog : public PIObject
{
public:
  /// Makes the hidden dialog over parent (the host's main window for null) and names it to the host.
  PIProgressDialog(PIWindow* parent, const std::string& title, const std::string& label, bool allowCancel = true,
                   int maximum = 1000);
  /// Hides the dialog, then deletes it.
  ~PIProgressDialog() override;

  /// Shows the dialog.
  void show();
  /// Resets the dialog, which hides it.
  void hide();
  /// Lets the host process its pending events once; call-backs may run before it returns.
  void runWhileEvents();
  /// Whether the user pressed the cancel button; false when not answered.
  bool isCanceled();
  /// The upper end of the range; 0 when not answered.
  int maximum();
  /// The current value; 0 when not answered.
  int value();
  /// Sets the upper end of the range (the lower end stays 0).
  void setMaximum(int maximum);
  /// Sets the value while the dialog is shown; ignored while it is hidden.
  void setValue(int value);
  /// Sets the text above the bar (UTF-8).
  void setLabelText(const std::string& label);

private:
  int send(std::vector<int32_t> ints, std::vector<std::string> strings = {});
};

}
