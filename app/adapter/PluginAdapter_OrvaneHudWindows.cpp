// HUD windows of plug-ins: registered by name with the HUD position editor, moved, sized and reset,
// and removed with the plug-in that registered them.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/ContextMenuListener.h"
#include "kelUtil/HudPositionEditor.h"

namespace Orvane::Plugin {

namespace {

/// Plug-ins read their windows' positions when they need them; they are not called back.
class NoopRepositionCallback : public kelUtil::HudPositionManager::RepositionCallback
{
public:
  void setPosition(const std::string&, const osg::Vec2d&) override {}
};

}

// Keeps the pointer as given. With a null editor the plug-in calls report through hudEditor_() and
// return 1, while removeHudWindows_() skips the editor and still drops its ownership entries.
void PluginAdapter_Orvane::setHudPositionEditor(kelUtil::HudPositionEditor* editor)
{
  hudPositionEditor_ = editor;
}

// Reports a missing editor under the caller's name, so callers only have to test for null and
// return 1 without a message of their own.
kelUtil::HudPositionEditor* PluginAdapter_Orvane::hudEditor_(const char* operation) const
{
  if (!hudPositionEditor_)
    errorMsg_(std::string(operation) + "(): HUD Management is not configured.\n");
  return hudPositionEditor_;
}

// A name that was not registered through this adapter counts as not owned, whichever plug-in asks.
// Owners are compared by address alone.
bool PluginAdapter_Orvane::ownsHudWindow_(const PluginClientData* plugin, const std::string& name) const
{
  const auto owner = hudWindows_.find(name);
  return owner != hudWindows_.end() && owner->second == plugin;
}

int PluginAdapter_Orvane::registerHudWindow(PluginClientData* plugin, const std::string& name, double x, double y)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("registerHudWindow");
  if (!editor)
    return 1;
  const auto owner = hudWindows_.find(name);
  // The same plug-in may register its name again. The entry is then rewritten with the same owner
  // and addWindow() runs once more with the new position. Only a name held by a different plug-in
  // is refused, before the editor is touched.
  if (owner != hudWindows_.end() && owner->second != plugin)
  {
    errorMsg_("registerHudWindow(): Name is already registered to another plug-in: " + name + "\n");
    return 1;
  }
  hudWindows_[name] = plugin;
  editor->addWindow(name, osg::Vec2d(x, y), new NoopRepositionCallback);
  return 0;
}

int PluginAdapter_Orvane::removeHudWindow(PluginClientData* plugin, const std::string& name)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("removeHudWindow");
  if (!editor)
    return 1;
  if (!ownsHudWindow_(plugin, name))
  {
    errorMsg_("removeHudWindow(): Unable to remove HUD windows that are not owned by the plug-in.\n");
    return 1;
  }
  // Ownership ends before the editor answers, so the name is free for any plug-in even when
  // removeWindow() returns an error code.
  hudWindows_.erase(name);
  return editor->removeWindow(name);
}

int PluginAdapter_Orvane::setHudWindowSize(PluginClientData* plugin, const std::string& name, double left,
  double bottom, double right, double top)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("setHudWindowSize");
  if (!editor)
    return 1;
  if (!ownsHudWindow_(plugin, name))
  {
    errorMsg_("setHudWindowSize(): Unable to set size of HUD windows that are not owned by the plug-in.\n");
    return 1;
  }
  // The corners are handed over as points: (left, bottom) first, then (right, top).
  return editor->setSize(name, osg::Vec2d(left, bottom), osg::Vec2d(right, top));
}

// Takes no plug-in and checks no owner, so one plug-in can move a window that another registered.
// Resizing and removing do check the owner.
int PluginAdapter_Orvane::setHudWindowPosition(const std::string& name, double x, double y)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("setHudWindowPosition");
  return editor ? editor->setPosition(name, osg::Vec2d(x, y)) : 1;
}

int PluginAdapter_Orvane::getHudWindowPosition(const std::string& name, double* x, double* y)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("getHudWindowPosition");
  if (!editor)
    return 1;
  osg::Vec2d position;
  const int result = editor->hud()->getPosition(name, position);
  // On failure the outputs are set to 0, 0 instead of being left as they were, so callers must
  // look at the result to tell this from a window at the origin.
  if (result != 0)
    position = osg::Vec2d();
  // Either pointer may be null when the caller wants one coordinate only.
  if (x)
    *x = position.x();
  if (y)
    *y = position.y();
  return result;
}

int PluginAdapter_Orvane::resetHudWindowPosition(const std::string& name)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("resetHudWindowPosition");
  return editor ? editor->resetPosition(name) : 1;
}

int PluginAdapter_Orvane::resetAllHudWindowPositions()
{
  kelUtil::HudPositionEditor* editor = hudEditor_("resetAllHudWindowPositions");
  if (!editor)
    return 1;
  // Gives no result of its own, so 0 here means only that there was an editor to ask.
  editor->resetAllPositions();
  return 0;
}

int PluginAdapter_Orvane::getHudWindowSize(const std::string& name, double* left, double* bottom, double* right,
  double* top)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("getHudWindowSize");
  if (!editor)
    return 1;
  osg::Vec2d minXy, maxXy;
  const int result = editor->hud()->getSize(name, minXy, maxXy);
  if (result != 0)
    minXy = maxXy = osg::Vec2d();
  // The first element names std::pair to fix the element type as pointer and value, and the braced
  // ones after it follow. Null outputs are skipped one by one.
  for (auto [out, value] : {std::pair{left, minXy.x()}, {bottom, minXy.y()}, {right, maxXy.x()}, {top, maxXy.y()}})
    if (out)
      *out = value;
  return result;
}

int PluginAdapter_Orvane::getAllHudWindows(std::vector<std::string>* names)
{
  kelUtil::HudPositionEditor* editor = hudEditor_("getAllHudWindows");
  if (!editor)
    return 1;
  if (!names)
  {
    errorMsg_("getAllHudWindows(): NULL parameter encountered.\n");
    return 1;
  }
  return editor->hud()->getAllWindows(*names, true);
}

void PluginAdapter_Orvane::removeHudWindows_(const PluginClientData* plugin)
{
  // The names are collected first because erasing an entry inside the range loop would invalidate
  // the iterator it stands on.
  std::vector<std::string> owned;
  for (const auto& [name, owner] : hudWindows_)
    if (owner == plugin)
      owned.push_back(name);
  for (const std::string& name : owned)
  {
    if (hudPositionEditor_)
      hudPositionEditor_->removeWindow(name);
    // Erased with or without an editor. An entry left behind would keep the address of a stopped
    // plug-in, and a later plug-in at that address would pass ownsHudWindow_().
    hudWindows_.erase(name);
  }
}

// Uses the plug-in's address only as the key under which observers, context menu callbacks and HUD
// windows were filed.
void PluginAdapter_Orvane::notifyPluginStop(const PluginClientData* plugin)
{
  removePluginGogObservers_(plugin);
  removePluginHookObservers_(plugin);
  contextMenuListener_->removeAllCallbacks(plugin);
  removeHudWindows_(plugin);
}

}
