#pragma once

#include <string>
#include <osg/Camera>
#include <osg/Image>
#include <osg/Vec4f>
#include <osg/observer_ptr>
#include "kelUtil/Alignment.h"

namespace osgViewer { class View; }

namespace kelUtil
{

class HudImage;
class HudItem;
class HudText;

/**
 * Texts and pictures on the head-up display of a view: an orthographic camera in window pixels,
 * drawn after the scene (in the order of its render level) without depth test or lighting, under
 * the view's HUD group. The camera follows the view's viewport every frame and lays its items out
 * again when the size changed. The HUD holds its items; callers may keep observing references.
 */
class HudManager
{
public:
  /// A HUD for the view's window under the group; the render level orders HUDs that share a view.
  HudManager(osgViewer::View* view, osg::Group* hudGroup, int renderLevel = 10);
  ~HudManager();
  HudManager(const HudManager&) = delete;
  HudManager& operator=(const HudManager&) = delete;

  /// A text now on the HUD; null without a view or HUD group.
  HudText* createText(const std::string& text, double x, double y, bool xIsPercent, bool yIsPercent,
                      Alignment hAlign, Alignment vAlign, const osg::Vec4f& color, const std::string& font,
                      float fontSize);
  /// Takes the text off the HUD; null does nothing.
  void removeText(HudText* text);
  /// A picture now on the HUD; null without a view, HUD group or image.
  HudImage* createImage(osg::Image* image, double x, double y, double width, double height, bool xIsPercent,
                        bool yIsPercent, bool widthIsPercent, bool heightIsPercent, Alignment hAlign,
                        Alignment vAlign);
  /// Takes the picture off the HUD; null does nothing.
  void removeImage(HudImage* image);
  /// The view's size in pixels (0 when it has no viewport).
  void getWindowSize(int& width, int& height) const;

  /// The HUD's camera.
  osg::Camera* camera() const { return camera_.get(); }

private:
  class SizeFollower;

  HudItem* add_(HudItem* item);
  void remove_(HudItem* item);

  osg::observer_ptr<osgViewer::View> view_;
  osg::observer_ptr<osg::Group> group_;
  osg::ref_ptr<osg::Camera> camera_;
};

}
