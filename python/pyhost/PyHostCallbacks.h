#pragma once

#include <map>
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEHook.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "python/common/PyCallbackContext.h"

// The main program's call-backs as classes that Python subclasses: each host call runs its wrap_
// operation, which Python overrides, under the plug-in context current when the object was made.

class WrapEntityStatusCallback : public PIORVANE::EntityStatusCallback, public PyBinding::CapturedContext
{
public:
  void change(const std::map<DOVeri::UniqueID_t, bool>& statuses) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_change(statuses);
  }
  virtual void wrap_change(const std::map<DOVeri::UniqueID_t, bool>& statuses) = 0;
};

class WrapGOGEventObserver : public PIORVANE::GOGEventObserver, public PyBinding::CapturedContext
{
public:
  void newGOG(PIORVANE::PIGOGObject_t gogId) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_newGOG(gogId);
  }
  void preRemoveGOG(PIORVANE::PIGOGObject_t gogId) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_preRemoveGOG(gogId);
  }
  void removedGOG(PIORVANE::PIGOGObject_t gogId) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_removedGOG(gogId);
  }
  virtual void wrap_newGOG(PIORVANE::PIGOGObject_t gogId) = 0;
  virtual void wrap_preRemoveGOG(PIORVANE::PIGOGObject_t gogId) = 0;
  virtual void wrap_removedGOG(PIORVANE::PIGOGObject_t gogId) = 0;
};

class WrapHookObserver : public PIORVANE::HookObserver, public PyBinding::CapturedContext
{
public:
  void hooked(DOVeri::UniqueID_t entityHooked) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_hooked(entityHooked);
  }
  void unhooked(DOVeri::UniqueID_t entityUnhooked) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    wrap_unhooked(entityUnhooked);
  }
  virtual void wrap_hooked(DOVeri::UniqueID_t entityHooked) = 0;
  virtual void wrap_unhooked(DOVeri::UniqueID_t entityUnhooked) = 0;
};
