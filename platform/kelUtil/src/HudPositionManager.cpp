/*
 * Keeps a position for each named HUD window and passes it to that window's callback in pixels.
 * Positions are stored as fractions of the size given to setWindowSize, and tell_ scales them, so
 * a resize only needs the callbacks told again. Adding, moving and resetting all go through move_,
 * which stores first and tells second. Callbacks run inside these calls and may change the set of
 * windows, so no iterator or pointer into the map is used after one has run.
 */
#include "kelUtil/HudPositionManager.h"

namespace kelUtil
{

HudPositionManager::HudPositionManager() = default;

HudPositionManager::~HudPositionManager() = default;

void HudPositionManager::tell_(const std::string& name, const Window& window) const
{
  // At 800 x 600 a stored (0.5, 0.25) is told as (400, 150).
  if (window.callback.valid())
    window.callback->setPosition(name, osg::Vec2d(window.position.x() * width_, window.position.y() * height_));
}

int HudPositionManager::move_(const std::string& name, Window* window, const osg::Vec2d& position)
{
  if (!window)
    return 1;
  // The argument may refer into the window itself, as resetPosition passes its defaultPosition, so
  // it must not be read after the callback has run.
  window->position = position;
  // Held: the callback may remove the window.
  const Window told = *window;
  tell_(name, told);
  return 0;
}

void HudPositionManager::addWindow(const std::string& name, const osg::Vec2d& defaultPosition,
                                   RepositionCallback* callback)
{
  // A known name keeps its entry: default, callback and position are replaced, but the limits from
  // setSize stay.
  Window& window = windows_[name];
  window.defaultPosition = defaultPosition;
  window.callback = callback;
  move_(name, &window, defaultPosition);
}

int HudPositionManager::removeWindow(const std::string& name)
{
  return windows_.erase(name) ? 0 : 1;
}

int HudPositionManager::setPosition(const std::string& name, const osg::Vec2d& position)
{
  const auto found = windows_.find(name);
  return move_(name, found == windows_.end() ? nullptr : &found->second, position);
}

int HudPositionManager::getPosition(const std::string& name, osg::Vec2d& position) const
{
  const auto found = windows_.find(name);
  if (found == windows_.end())
    return 1;
  position = found->second.position;
  return 0;
}

int HudPositionManager::resetPosition(const std::string& name)
{
  const auto found = windows_.find(name);
  if (found == windows_.end())
    return 1;
  return move_(name, &found->second, found->second.defaultPosition);
}

void HudPositionManager::resetAllPositions()
{
  // Names are collected first because a callback may erase entries during the loop; for a name
  // that is gone, resetPosition just returns 1.
  std::vector<std::string> names;
  getAllWindows(names, true);
  for (const std::string& name : names)
    resetPosition(name);
}

int HudPositionManager::setSize(const std::string& name, const osg::Vec2d& minXy, const osg::Vec2d& maxXy)
{
  const auto found = windows_.find(name);
  if (found == windows_.end())
    return 1;
  found->second.minXy = minXy;
  found->second.maxXy = maxXy;
  return 0;
}

int HudPositionManager::getSize(const std::string& name, osg::Vec2d& minXy, osg::Vec2d& maxXy) const
{
  const auto found = windows_.find(name);
  if (found == windows_.end())
    return 1;
  minXy = found->second.minXy;
  maxXy = found->second.maxXy;
  return 0;
}

int HudPositionManager::getAllWindows(std::vector<std::string>& names, bool clearFirst) const
{
  if (clearFirst)
    names.clear();
  for (const auto& entry : windows_)
    names.push_back(entry.first);
  return 0;
}

void HudPositionManager::setWindowSize(int width, int height)
{
  if (width == width_ && height == height_)
    return;
  width_ = width;
  height_ = height;
  // Iterating over a copy keeps the loop valid when a callback adds or removes windows.
  const std::map<std::string, Window> windows = windows_;
  for (const auto& entry : windows)
    tell_(entry.first, entry.second);
}

}
