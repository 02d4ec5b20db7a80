#pragma once

#include <string>
#include <osg/MatrixTransform>
#include <osg/Timer>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/Color>

namespace osg { class Geometry; class LineWidth; }
namespace osgText { class Text; }

namespace kelVis {

class EntityNode;
class View;

/// A balloon over a view telling of one entity: its name as the title over its hover text, with
/// the padding between them and the border, and the child spacing between title and text, on a
/// background inside a border (none when the border width is 0). It is drawn in the view's HUD with
/// its lower left corner 10 pixels up and right of the entity's place on the screen, following it,
/// or in the view's lower right corner. With limited visibility it goes after its duration;
/// otherwise it stays until cleared. It goes when the entity goes or is no longer shown. Sizes are
/// in pixels, the duration in seconds.
class PopupHandler : public osg::Referenced
{
public:
  explicit PopupHandler(View* view);

  /// Shows the balloon for `entity` (null: clears it); showing the entity shown already keeps the
  /// balloon and its time.
  void showPopup(EntityNode* entity);
  /// Hides the balloon now.
  void clear();
  /// The entity the balloon tells of; null while none is shown.
  EntityNode* getEntity() const { return entity_.get(); }
  /// Whether the balloon is in the view now.
  bool isShowing() const;

  void setShowInCorner(bool inCorner);
  void setLimitVisibility(bool limit);
  void setDuration(int seconds);
  void setBorderWidth(int pixels);
  void setPadding(int pixels);
  void setChildSpacing(int pixels);
  void setTitleFontSize(int size);
  void setContentFontSize(int size);
  void setBorderColor(const osgEarth::Color& color);
  void setBackColor(const osgEarth::Color& color);
  void setTitleColor(const osgEarth::Color& color);
  void setContentColor(const osgEarth::Color& color);

  /// The balloon (its origin at its lower left corner, in the view's pixels), and its size.
  osg::MatrixTransform* getBalloon() const { return balloon_.get(); }
  double getWidth() const { return width_; }
  double getHeight() const { return height_; }
  const osgText::Text* getTitle() const { return title_.get(); }
  const osgText::Text* getContent() const { return content_.get(); }

  /// Places the balloon for the frame (called by the balloon's update callback): hides it when its
  /// time is up or its entity is gone, else puts it by the entity or in the corner.
  void update();

protected:
  ~PopupHandler() override;

private:
  class Updater;
  void layout_();

  osg::observer_ptr<View> view_;
  osg::observer_ptr<EntityNode> entity_;
  bool hadEntity_ = false;
  osg::Timer_t shownAt_ = 0;
  bool inCorner_ = false;
  bool limitVisibility_ = true;
  int duration_ = 5;
  int borderWidth_ = 2;
  int padding_ = 10;
  int childSpacing_ = 4;
  double width_ = 0.0;
  double height_ = 0.0;
  osg::ref_ptr<osg::MatrixTransform> balloon_;
  osg::ref_ptr<osg::Geometry> back_;
  osg::ref_ptr<osg::Geometry> border_;
  osg::ref_ptr<osg::LineWidth> borderLine_;
  osg::ref_ptr<osgText::Text> title_;
  osg::ref_ptr<osgText::Text> content_;
};

}
