/*
 * Turns the host's virtual calls into operations that a Python subclass defines. Constructing an
 * object captures the context; an overridden host method later pushes it through a local
 * ContextOverride and forwards its arguments to the matching operation, and the local's destructor
 * pops it on return or on an exception. The status, overlay and hook classes have pure virtual
 * operations, while the context-menu class has empty defaults.
 */
#pragma once

#include <map>
#include <string>
#include <vector>
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginapi/PIORVANEContextMenuData.h"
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
    // The override must be a named local ahead of the forwarding call: an unnamed temporary would
    // be destroyed at the end of its own statement, and the Python code would run without the
    // captured context.
    const PyBinding::ContextOverride override(capturedContext());
    wrap_change(statuses);
  }
  // The map is passed on by reference without a copy, so an override that wants the statuses after
  // the call has to copy them.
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
  // All three are pure, so no object can be made until a subclass defines the lot.
  virtual void wrap_newGOG(PIORVANE::PIGOGObject_t gogId) = 0;
  virtual void wrap_preRemoveGOG(PIORVANE::PIGOGObject_t gogId) = 0;
  virtual void wrap_removedGOG(PIORVANE::PIGOGObject_t gogId) = 0;
};

class WrapHookObserver : public PIORVANE::HookObserver, public PyBinding::CapturedContext
{
public:
  void hooked(DOVeri::UniqueID_t entityHooked) override
  {
    // Pushing and popping lets calls nest: if the operation causes another call-back, that one's
    // context goes on top, and its pop brings this one back.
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

/// The context-menu call-back: each of the host's three requests runs, under the captured context,
/// the operation of its form, which does nothing unless Python defines it; a named request goes by
/// the class of its data to the overlay-list form, the bookmark-list form or the plain one.
class WrapContextMenuCallback : public PIORVANE::ContextMenuCallbackV3, public PyBinding::CapturedContext
{
public:
  // The host's three requests are overloads of one name. A Python class holds one attribute per
  // name, so each request goes on to an operation with a name of its own.
  void menuRequested(PIORVANE::WhatWasClicked whatWasClicked, DOVeri::UniqueID_t entityId,
                     PIORVANE::ContextMenu* menu) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    menuRequested1(whatWasClicked, entityId, menu);
  }
  void menuRequested(PIORVANE::WhatWasClicked whatWasClicked, const std::vector<DOVeri::UniqueID_t>& entities,
                     const std::map<std::string, std::string>& metadata, PIORVANE::ContextMenu* menu) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    menuRequested2(whatWasClicked, entities, metadata, menu);
  }
  void menuRequested(const std::string& name, PIORVANE::ContextMenuData* data, PIORVANE::ContextMenu* menu) override
  {
    const PyBinding::ContextOverride override(capturedContext());
    // dynamic_cast gives null for data of another class and for null data. Bookmark data fails the
    // first cast, passes the second and goes to menuRequested3_bm; null data reaches
    // menuRequested3 as null.
    if (auto* gogs = dynamic_cast<PIORVANE::GogContextMenuData*>(data))
      menuRequested3_gog(name, gogs, menu);
    else if (auto* bookmarks = dynamic_cast<PIORVANE::BookmarkContextMenuData*>(data))
      menuRequested3_bm(name, bookmarks, menu);
    else
      menuRequested3(name, data, menu);
  }

  virtual void menuRequested1(PIORVANE::WhatWasClicked, DOVeri::UniqueID_t, PIORVANE::ContextMenu*) {}
  virtual void menuRequested2(PIORVANE::WhatWasClicked, const std::vector<DOVeri::UniqueID_t>&,
                              const std::map<std::string, std::string>&, PIORVANE::ContextMenu*)
  {
  }
  // The special forms do not fall back to the plain one: a subclass that defines menuRequested3
  // alone gets no overlay-list or bookmark-list requests.
  virtual void menuRequested3_gog(const std::string&, PIORVANE::GogContextMenuData*, PIORVANE::ContextMenu*) {}
  virtual void menuRequested3_bm(const std::string&, PIORVANE::BookmarkContextMenuData*, PIORVANE::ContextMenu*) {}
  virtual void menuRequested3(const std::string&, PIORVANE::ContextMenuData*, PIORVANE::ContextMenu*) {}
};
