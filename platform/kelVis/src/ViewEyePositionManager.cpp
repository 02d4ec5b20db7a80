/*
 * Holds an ordered list of named eye positions, puts them into views, and reads and writes them,
 * together with the extents of insets, through EyePositionFile. Positions enter the list through
 * add_ and leave it through removeEyePosition; both tell the callbacks, and so does a rename.
 * Applying by name, applying to a port and cycling all end in moveToEyePosition, which either
 * tethers the camera to an entity or sets a fixed viewpoint. The view, focus and scenario managers
 * have to be locked before use, and the code carries on without one that is gone.
 */
#include "kelVis/ViewEyePositionManager.h"
#include <algorithm>
#include <sstream>
#include "core/text/AtomicFileWriter.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelVis/EntityNode.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"

namespace kelVis {

namespace {

// The order longitude, latitude, altitude matches the x, y and z that filePosition_ reads back
// when saving.
osgEarth::Viewpoint viewpointOf(const EyePositionFile::Position& p)
{
  return osgEarth::Viewpoint(p.name, p.longitude, p.latitude, p.altitude, p.heading, p.pitch, p.range);
}

/// The parts of the viewpoint that say how the camera looks, without where.
osgEarth::Viewpoint lookOf(const osgEarth::Viewpoint& viewpoint)
{
  // A new viewpoint has no focal point set, so a tether given this one gets an angle and a
  // distance but no fixed place.
  osgEarth::Viewpoint look;
  look.heading() = viewpoint.heading();
  look.pitch() = viewpoint.pitch();
  look.range() = viewpoint.range();
  return look;
}

}

ViewEyePositionManager::ViewEyePositionManager(ViewManager* views, FocusManager* focus, ScenarioManager* scenario)
  : views_(views), focus_(focus), scenario_(scenario)
{
}

ViewEyePositionManager::~ViewEyePositionManager() = default;

// Goes through removeEyePosition one by one, so that the callbacks hear REMOVED for each position;
// clearing the vector would tell them nothing. With the index back at -1 the next cycle starts at
// an end of the list.
void ViewEyePositionManager::reset()
{
  while (!eyePositions_.empty())
    removeEyePosition(eyePositions_.back().get());
  cycleIndex_ = -1;
}

void ViewEyePositionManager::addCallback(EyePositionCallbackPtr callback)
{
  // Null and duplicates are dropped, so a callback added twice is still told once per event.
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void ViewEyePositionManager::removeCallback(EyePositionCallbackPtr callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

// Captures the camera of the focused view as a new position. Gives null when no view has the
// focus, or when the name is invalid or already taken. The list owns the result, so a caller that
// keeps it past its removal needs a reference of its own.
EyePosition* ViewEyePositionManager::createEyePosition(const std::string& name)
{
  osg::ref_ptr<FocusManager> focus;
  if (!focus_.lock(focus) || !focus->getFocusedView() || !EyePositionFile::isValidName(name) ||
      eyePositionByName(name))
    return nullptr;
  View& view = *focus->getFocusedView();
  osg::ref_ptr<EyePosition> eyePosition = new EyePosition(name);
  osgEarth::Viewpoint viewpoint = view.getViewpoint();
  // A node would bind the stored viewpoint to one object of the scene. The entity is remembered by
  // name instead, and moveToEyePosition looks it up afresh each time.
  viewpoint.setNode(nullptr);
  viewpoint.name() = name;
  eyePosition->setViewpoint(viewpoint);
  if (const EntityNode* entity = view.getEntityNode())
    eyePosition->setTetherNames({entity->getEntityName()});
  add_(eyePosition.get());
  return eyePosition.get();
}

// An unknown name becomes a null position, which moveToEyePosition answers with 1.
int ViewEyePositionManager::applyEyePosition(const std::string& name, View* view)
{
  return applyEyePositionToPort(eyePositionByName(name), view);
}

int ViewEyePositionManager::loadFile(const std::string& fileName)
{
  kelCore::RegularFileStream input(fileName);
  if (!input.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Cannot open the eye position file " << fileName << "\n";
    return 1;
  }
  return load_(input, fileName);
}

int ViewEyePositionManager::loadFile(std::istream& input)
{
  return load_(input, "eye positions");
}

// Merges the file into the list: positions under other names stay. An inset that cannot be placed
// only gives a warning, and the result is still 0.
int ViewEyePositionManager::load_(std::istream& input, const std::string& sourceName)
{
  const EyePositionFile file = EyePositionFile::read(input, sourceName);
  for (const EyePositionFile::Position& position : file.positions)
  {
    // A name already in the list is replaced, not refused: the callbacks hear REMOVED and then
    // ADDED, and the position moves to the end. Of two entries with the same name in one file, the
    // later one stays. For a new name this call finds nothing and changes nothing.
    removeEyePosition(position.name);
    osg::ref_ptr<EyePosition> eyePosition = new EyePosition(position.name);
    eyePosition->setViewpoint(viewpointOf(position));
    eyePosition->setTetherNames(position.tetherNames);
    eyePosition->setWatchName(position.watchName);
    add_(eyePosition.get());
  }
  osg::ref_ptr<ViewManager> views;
  for (const EyePositionFile::Inset& inset : file.insets)
  {
    View* view = views_.lock(views) ? views->getViewByName(inset.name) : nullptr;
    // Extents as ratios need a host to be measured against, so a view that has none is reported
    // just like a missing one.
    if (view && view->getHostView())
      view->setExtentsAsRatio(inset.x, inset.y, inset.width, inset.height);
    else
      kelNotify::notify(kelNotify::NOTIFY_WARN)
        << sourceName << ", line " << inset.lineNumber << ": no inset named \"" << inset.name << "\"\n";
  }
  return 0;
}

int ViewEyePositionManager::saveFile(const std::string& fileName)
{
  std::ostringstream output;
  // The error names the file and the cause ("Could not write <file>: No space left on device"); a text that
  // could not be made whole replaces nothing.
  std::string error;
  if (saveFile(output, true) != 0)
    error = kelCore::AtomicFileWriter::failure(fileName, "the eye positions could not be turned into text");
  // The writer runs only while error is empty; when it fails, it fills error itself, so one
  // message serves both cases.
  if (!error.empty() || !kelCore::AtomicFileWriter().write(fileName, output.str(), error))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << error << "\n";
    return 1;
  }
  return 0;
}

int ViewEyePositionManager::saveFile(std::ostream& output, bool includeInsets)
{
  EyePositionFile file;
  for (const osg::ref_ptr<EyePosition>& eyePosition : eyePositions_)
    file.positions.push_back(filePosition_(*eyePosition));
  osg::ref_ptr<ViewManager> views;
  if (includeInsets && views_.lock(views))
  {
    std::vector<View*> all;
    views->getViews(all);
    // insets_ looks one level down, so each listed view is asked for its own insets, and the
    // results gather in one vector.
    for (View* view : all)
      insets_(*view, file.insets);
  }
  file.write(output);
  // Flushing first brings out write errors still hidden in the buffer, so that the stream state
  // tested next covers the whole text.
  output.flush();
  return output ? 0 : 1;
}

// Describes the view's present camera in the file's format, under the view's own name. Nothing is
// added to the list and no callback is told; a null view gives an empty string.
std::string ViewEyePositionManager::eyePositionString(View* view) const
{
  if (!view)
    return std::string();
  std::ostringstream text;
  EyePositionFile::writePosition(text, viewPosition_(*view, view->getName()));
  return text.str();
}

std::string ViewEyePositionManager::insetString(View* view) const
{
  if (!view)
    return std::string();
  std::vector<EyePositionFile::Inset> insets;
  insets_(*view, insets);
  std::ostringstream text;
  for (const EyePositionFile::Inset& inset : insets)
    EyePositionFile::writeInset(text, inset);
  return text.str();
}

int ViewEyePositionManager::cycleEyeView(View* view, bool forward)
{
  if (!view || eyePositions_.empty())
    return 1;
  const int count = static_cast<int>(eyePositions_.size());
  // An index outside the list, such as the -1 after reset, starts at the first position going
  // forward and at the last going back. Otherwise it wraps: with 3 positions and index 0, forward
  // gives 1 and back gives (0 + 2) % 3 = 2. Adding count - 1 avoids a negative operand, for which
  // % would give a negative index.
  if (cycleIndex_ < 0 || cycleIndex_ >= count)
    cycleIndex_ = forward ? 0 : count - 1;
  else
    cycleIndex_ = (cycleIndex_ + (forward ? 1 : count - 1)) % count;
  return applyEyePositionToPort(eyePositions_[cycleIndex_].get(), view);
}

EyePosition* ViewEyePositionManager::eyePositionByName(const std::string& name) const
{
  for (const osg::ref_ptr<EyePosition>& eyePosition : eyePositions_)
    if (eyePosition->name() == name)
      return eyePosition.get();
  return nullptr;
}

int ViewEyePositionManager::applyEyePositionToPort(EyePosition* eyePosition, View* view)
{
  return moveToEyePosition(eyePosition, view, 0.0);
}

int ViewEyePositionManager::removeEyePosition(EyePosition* eyePosition)
{
  const auto found = std::find(eyePositions_.begin(), eyePositions_.end(), eyePosition);
  if (found == eyePositions_.end())
    return 1;
  // The erase may drop the last other reference; this one keeps the object alive until the
  // callbacks have been told.
  const osg::ref_ptr<EyePosition> kept = eyePosition;
  const int index = static_cast<int>(found - eyePositions_.begin());
  eyePositions_.erase(found);
  // Keeps the forward cycle in step. With A, B, C, D and index 2, removing C gives index 1, and
  // the next step forward lands on D. Removing the first position while it is current gives -1,
  // from which forward starts at 0.
  if (index <= cycleIndex_)
    --cycleIndex_;
  tell_(kept.get(), EyePositionCallback::REMOVED);
  return 0;
}

int ViewEyePositionManager::removeEyePosition(const std::string& name)
{
  return removeEyePosition(eyePositionByName(name));
}

// Tethers to an entity if one of the tether names is found, else moves to the stored place. A null
// position or view gives 1.
int ViewEyePositionManager::moveToEyePosition(EyePosition* eyePosition, View* view, double seconds)
{
  if (!eyePosition || !view)
    return 1;
  osg::ref_ptr<ScenarioManager> scenario;
  if (!eyePosition->tetherNames().empty() && scenario_.lock(scenario))
  {
    std::vector<EntityNode*> entities;
    scenario->getAllEntities(&entities);
    // The order of the names is their priority: an entity matching the first name wins over one
    // matching the second, wherever they stand in the scenario's list. If no name matches, the
    // fixed viewpoint below is used.
    for (const std::string& name : eyePosition->tetherNames())
      for (EntityNode* entity : entities)
        if (entity->getEntityName() == name)
        {
          view->tetherCamera(entity, lookOf(eyePosition->viewpoint()), seconds);
          return 0;
        }
  }
  // The old tether is let go at once, with 0.0 seconds; only the move to the fixed viewpoint takes
  // the caller's time.
  if (view->getCameraTether())
    view->tetherCamera(nullptr, osgEarth::Viewpoint(), 0.0);
  view->setViewpoint(eyePosition->viewpoint(), seconds);
  return 0;
}

void ViewEyePositionManager::getEyePositions(std::vector<EyePosition*>& eyePositions) const
{
  eyePositions.clear();
  for (const osg::ref_ptr<EyePosition>& eyePosition : eyePositions_)
    eyePositions.push_back(eyePosition.get());
}

std::vector<std::string> ViewEyePositionManager::tetherNames(const EyePosition& eyePosition) const
{
  return eyePosition.tetherNames();
}

std::string ViewEyePositionManager::watchName(const EyePosition& eyePosition) const
{
  return eyePosition.watchName();
}

int ViewEyePositionManager::renameEyePosition(EyePosition* eyePosition, const std::string& name)
{
  // Membership is tested by comparing pointers, before the position is used. Since the taken-name
  // test covers the position itself, renaming it to its present name also returns 1.
  if (!eyePosition || std::find(eyePositions_.begin(), eyePositions_.end(), eyePosition) == eyePositions_.end() ||
      !EyePositionFile::isValidName(name) || eyePositionByName(name))
    return 1;
  eyePosition->setName(name);
  osgEarth::Viewpoint viewpoint = eyePosition->viewpoint();
  // The name is held twice, in the position and in its viewpoint. Both must change before RENAMED
  // is told, or callbacks would see them disagree.
  viewpoint.name() = name;
  eyePosition->setViewpoint(viewpoint);
  tell_(eyePosition, EyePositionCallback::RENAMED);
  return 0;
}

// Does not check the name: createEyePosition refuses a taken one and load_ removes the old holder
// first, which keeps names unique. The position is in the list before ADDED is told, so callbacks
// can find it by name.
void ViewEyePositionManager::add_(EyePosition* eyePosition)
{
  eyePositions_.push_back(eyePosition);
  tell_(eyePosition, EyePositionCallback::ADDED);
}

void ViewEyePositionManager::tell_(EyePosition* eyePosition, EyePositionCallback::EventType event)
{
  // A callback may remove itself or others while it is told.
  const std::vector<EyePositionCallbackPtr> callbacks = callbacks_;
  for (const EyePositionCallbackPtr& callback : callbacks)
    (*callback)(eyePosition, event);
}

EyePositionFile::Position ViewEyePositionManager::filePosition_(const EyePosition& eyePosition) const
{
  EyePositionFile::Position p;
  p.name = eyePosition.name();
  const osgEarth::Viewpoint& viewpoint = eyePosition.viewpoint();
  // Parts the viewpoint does not set keep the values a new Position starts with. Angles are turned
  // into degrees and the range into metres, whatever units the viewpoint holds.
  if (viewpoint.focalPoint().isSet())
  {
    p.longitude = viewpoint.focalPoint()->x();
    p.latitude = viewpoint.focalPoint()->y();
    p.altitude = viewpoint.focalPoint()->z();
  }
  if (viewpoint.heading().isSet())
    p.heading = viewpoint.heading()->as(osgEarth::Units::DEGREES);
  if (viewpoint.pitch().isSet())
    p.pitch = viewpoint.pitch()->as(osgEarth::Units::DEGREES);
  if (viewpoint.range().isSet())
    p.range = viewpoint.range()->as(osgEarth::Units::METERS);
  p.tetherNames = eyePosition.tetherNames();
  p.watchName = eyePosition.watchName();
  return p;
}

EyePositionFile::Position ViewEyePositionManager::viewPosition_(View& view, const std::string& name) const
{
  // A passing EyePosition lets filePosition_ do the conversion for live views too; it never enters
  // the list.
  osg::ref_ptr<EyePosition> current = new EyePosition(name);
  current->setViewpoint(view.getViewpoint());
  if (const EntityNode* entity = view.getEntityNode())
    current->setTetherNames({entity->getEntityName()});
  return filePosition_(*current);
}

// Appends without clearing, which saveFile relies on to collect the insets of several views.
void ViewEyePositionManager::insets_(View& view, std::vector<EyePositionFile::Inset>& insets) const
{
  for (unsigned int i = 0; i < view.getNumInsets(); ++i)
  {
    const View* inset = view.getInset(i);
    const View::Extents& extents = inset->getExtents();
    if (!extents.isRatio_)
      continue;  // the file keeps extents as ratios of the host only
    EyePositionFile::Inset line;
    line.name = inset->getName();
    line.x = extents.x_;
    line.y = extents.y_;
    line.width = extents.width_;
    line.height = extents.height_;
    insets.push_back(line);
  }
}

}
