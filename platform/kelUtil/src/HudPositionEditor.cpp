/*
 * Lets the user drag named windows about the screen with the mouse. Positions are kept in hud_ as
 * fractions of the window size, while boxes and mouse points are in pixels, so each step converts
 * between the two. The nested manipulator gets the mouse events, finds the window under the
 * pointer and moves it, and the outlines are redrawn to match. bindAll connects the manipulator
 * and the outlines to a dispatcher and a group, and unbind takes both out again.
 */
#include "kelUtil/HudPositionEditor.h"

#include <osg/Geode>
#include <osg/Geometry>
#include <osgGA/GUIEventAdapter>
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorAdapter.h"

namespace kelUtil
{

namespace
{

/// The colour of the outlines of the windows in edit mode.
const osg::Vec4 OUTLINE_COLOR(1.0f, 1.0f, 0.0f, 1.0f);

/// The mouse point of an event in pixels from the lower left, whatever the event's input range.
osg::Vec2d pixelOf(const osgGA::GUIEventAdapter& ea)
{
  // Normalised coordinates run from -1 to 1, so 0 in a window 800 pixels wide is pixel 400.
  return osg::Vec2d((ea.getXnormalized() + 1.0) / 2.0 * ea.getWindowWidth(),
    (ea.getYnormalized() + 1.0) / 2.0 * ea.getWindowHeight());
}

}

/// Passes the window size of every frame on to the windows, and in edit mode drags windows with the
/// left mouse button.
class HudPositionEditor::Manipulator : public MouseManipulatorAdapter
{
public:
  explicit Manipulator(HudPositionEditor& editor) : editor_(editor) {}

  int frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&) override
  {
    // Done outside edit mode too, because the fractions mean new pixels whenever the window is
    // resized.
    editor_.hud_.setWindowSize(ea.getWindowWidth(), ea.getWindowHeight());
    if (editor_.editing_)
      editor_.drawOutlines_();
    return 0;
  }

  int push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&) override
  {
    if (!editor_.editing_ || ea.getButton() != osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON)
      return 0;
    // The hit test must use the same window size as the pixel of this event, and the last frame
    // may have had another.
    editor_.hud_.setWindowSize(ea.getWindowWidth(), ea.getWindowHeight());
    const osg::Vec2d pixel = pixelOf(ea);
    const std::string name = editor_.windowAt_(pixel);
    if (name.empty())
      return 0;
    editor_.dragged_ = name;
    editor_.dragStart_ = pixel;
    // The drag is measured from this position and not from the previous event, so rounding does
    // not add up along the way.
    editor_.hud_.getPosition(name, editor_.dragFrom_);
    return 1;
  }

  int drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&) override
  {
    if (!editor_.editing_ || editor_.dragged_.empty())
      return 0;
    const double width = editor_.hud_.windowWidth();
    const double height = editor_.hud_.windowHeight();
    // Guards the divisions below against a window without extent.
    if (width > 0.0 && height > 0.0)
    {
      // Pixels moved since the push, turned into a fraction of the window: 80 to the right in a
      // width of 800 adds 0.1 to the starting x.
      const osg::Vec2d moved = pixelOf(ea) - editor_.dragStart_;
      editor_.hud_.setPosition(editor_.dragged_,
        editor_.dragFrom_ + osg::Vec2d(moved.x() / width, moved.y() / height));
      editor_.drawOutlines_();
    }
    return 1;
  }

  int release(const osgGA::GUIEventAdapter&, osgGA::GUIActionAdapter&) override
  {
    if (!editor_.editing_ || editor_.dragged_.empty())
      return 0;
    // An empty name means that no drag is under way.
    editor_.dragged_.clear();
    return 1;
  }

private:
  // Refers back to the editor, while the dispatcher is also given the manipulator. That is why the
  // editor's destructor has to unbind.
  HudPositionEditor& editor_;
};

HudPositionEditor::HudPositionEditor()
  : manipulator_(std::make_shared<Manipulator>(*this)),
    outlines_(new osg::Group)
{
  outlines_->setName("HUD Window Outlines");
  // A mask of 0 hides the outlines until edit mode is turned on.
  outlines_->setNodeMask(0);
}

HudPositionEditor::~HudPositionEditor()
{
  unbind();
}

void HudPositionEditor::bindAll(osg::Group& hudGroup, MouseDispatcher& dispatcher, int weight)
{
  // Releases an earlier binding first, so that the manipulator and the outlines are not left
  // behind in the old dispatcher and group.
  unbind();
  dispatcher_ = &dispatcher;
  dispatcher.addManipulator(weight, manipulator_);
  hudGroup_ = &hudGroup;
  hudGroup.addChild(outlines_);
}

void HudPositionEditor::unbind()
{
  if (dispatcher_)
    dispatcher_->removeManipulator(manipulator_);
  dispatcher_ = nullptr;
  osg::ref_ptr<osg::Group> group;
  // The group may be gone by now, and then there is nothing to remove the outlines from.
  if (hudGroup_.lock(group))
    group->removeChild(outlines_);
  hudGroup_ = nullptr;
}

void HudPositionEditor::setEditMode(bool editing)
{
  editing_ = editing;
  // Ends a drag in progress, so that it cannot resume when edit mode comes back.
  dragged_.clear();
  if (editing)
    drawOutlines_();
  outlines_->setNodeMask(editing ? ~0u : 0u);
}

void HudPositionEditor::addWindow(const std::string& name, const osg::Vec2d& defaultPosition,
                                  HudPositionManager::RepositionCallback* callback)
{
  hud_.addWindow(name, defaultPosition, callback);
}

int HudPositionEditor::removeWindow(const std::string& name)
{
  return hud_.removeWindow(name);
}

int HudPositionEditor::setPosition(const std::string& name, const osg::Vec2d& position)
{
  return hud_.setPosition(name, position);
}

int HudPositionEditor::resetPosition(const std::string& name)
{
  return hud_.resetPosition(name);
}

void HudPositionEditor::resetAllPositions()
{
  hud_.resetAllPositions();
}

int HudPositionEditor::setSize(const std::string& name, const osg::Vec2d& minXy, const osg::Vec2d& maxXy)
{
  return hud_.setSize(name, minXy, maxXy);
}

// Gives the window's box in pixels, or false when the name is unknown or the box has no area. At
// position (0.5, 0.5) in a window of 800 by 600, a size from (-50, -10) to (50, 10) gives (350,
// 290) to (450, 310).
bool HudPositionEditor::boxOf_(const std::string& name, osg::Vec2d& low, osg::Vec2d& high) const
{
  osg::Vec2d position, minXy, maxXy;
  if (hud_.getPosition(name, position) != 0 || hud_.getSize(name, minXy, maxXy) != 0 ||
      !(maxXy.x() > minXy.x() && maxXy.y() > minXy.y()))
    return false;
  const osg::Vec2d origin(position.x() * hud_.windowWidth(), position.y() * hud_.windowHeight());
  low = origin + minXy;
  high = origin + maxXy;
  return true;
}

std::string HudPositionEditor::windowAt_(const osg::Vec2d& pixel) const
{
  std::vector<std::string> names;
  hud_.getAllWindows(names, true);
  // Where boxes overlap, the first name in the list wins. The edges count as inside.
  for (const std::string& name : names)
  {
    osg::Vec2d low, high;
    if (boxOf_(name, low, high) && pixel.x() >= low.x() && pixel.x() <= high.x() && pixel.y() >= low.y() &&
        pixel.y() <= high.y())
      return name;
  }
  return std::string();
}

void HudPositionEditor::drawOutlines_()
{
  // Builds a new geometry each time and swaps it in, instead of changing arrays that may still be
  // drawn.
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
  std::vector<std::string> names;
  hud_.getAllWindows(names, true);
  for (const std::string& name : names)
  {
    osg::Vec2d low, high;
    // A window without a usable box gets no outline, just as windowAt_ cannot find it.
    if (!boxOf_(name, low, high))
      continue;
    // Each outline adds four corners to the shared array, so the third one drawn starts at index
    // 8.
    const GLint first = static_cast<GLint>(corners->size());
    corners->push_back(osg::Vec3(low.x(), low.y(), 0.0));
    corners->push_back(osg::Vec3(high.x(), low.y(), 0.0));
    corners->push_back(osg::Vec3(high.x(), high.y(), 0.0));
    corners->push_back(osg::Vec3(low.x(), high.y(), 0.0));
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, first, 4));
  }
  geometry->setVertexArray(corners);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(1, &OUTLINE_COLOR);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(geometry);
  // Removes the previous outlines, so that the group holds only the current set.
  outlines_->removeChildren(0, outlines_->getNumChildren());
  outlines_->addChild(geode);
}

}
