#pragma once

#include "pluginapi/PIDialogBox.h"
#include "python/common/PyCallbackContext.h"

namespace PIGUI
{

/// A dialog's close observer that Python subclasses: when the dialog closes, the observer's Python
/// operation runs under the plug-in context current when the observer was made.
class WrapCloseObserver : public PIDialogBox::CloseObserver, public PyBinding::CapturedContext
{
public:
  void onClose(PIDialogBox* dialog) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrapOnClose(dialog);
  }
  virtual void wrapOnClose(PIDialogBox* dialog) = 0;
};

}
