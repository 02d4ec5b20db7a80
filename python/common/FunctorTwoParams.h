#pragma once

#include "pluginapi/FunctorTwoParams.h"
#include "python/common/PyCallbackContext.h"

/**
 * The widget and time-out call-back as a class that Python subclasses: the host calls it through
 * the call operator, which runs handle under the plug-in context current when the call-back was
 * made. Python overrides handle (or the call operator itself, which then runs without the context).
 */
class FunctorTwoParams : public FunctorTwoParams__, public PyBinding::CapturedContext
{
public:
  long operator()(PIObject* obj, void* ptr) override { return Call(obj, ptr); }
  long Call(PIObject* obj, void* ptr) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    return handle(obj, ptr);
  }
  virtual long handle(PIObject* obj, void* ptr) = 0;
};
