#pragma once

namespace QtSep
{

class MainDialog;

/// Gives the editor window, building it when it does not exist yet; the plug-in shell implements it.
class MainDialogFactory
{
public:
  virtual ~MainDialogFactory() = default;
  /// The window; null when none can be had.
  virtual MainDialog* getMainDialog() = 0;
};

}
