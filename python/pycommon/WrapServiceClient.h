#pragma once

#include "pluginapi/ZADezuriServices.h"
#include "python/common/PyCallbackContext.h"

/**
 * A named-service client that Python subclasses: when the host connects or disconnects the
 * service, the client's Python operations run under the plug-in context current when it was made.
 */
class WrapServiceClient : public ZADezuri::ServiceClient, public PyBinding::CapturedContext
{
public:
  void onServiceConnected(ZADezuri::BindableInterface* iface) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_onServiceConnected(iface);
  }
  void onServiceDisconnected() override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_onServiceDisconnected();
  }

  virtual void wrap_onServiceConnected(ZADezuri::BindableInterface* iface) = 0;
  virtual void wrap_onServiceDisconnected() = 0;
};
