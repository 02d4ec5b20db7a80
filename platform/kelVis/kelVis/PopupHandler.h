#pragma once

#include <string>
#include <osg/MatrixTransform>
#include <osg/Vec2f>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/Color>

namespace osg { class Geometry; class LineWidth; }
namespace osgText { class Text; }

namespace kelVis {

class View;

/**
 * Draws a balloon over a view: a title above content lines, inside a padded box with a background
 * and a border. The balloon sits with its lower left corner at an anchor point of the view, or in
 * the view's lower right corner. With limited visibility it hides once it has been shown for the
 * duration; otherwise it stays until cleared. Times are seconds of the caller's clock.
 */
class PopupHandler : public osg::Referenced
{
public:
  /// Draws in the view's HUD (the view is not held).
  explicit PopupHandler(View* view);

  /// Whether the balloon hides after the duration (true) or stays while shown (false).
  void setLimitVisibility(bool limit) { limitVisibility_ = limit; }
  bool limitVisibility() const { return limitVisibility_; }
  /// How long, in seconds, a balloon of limited visibility stays.
  void setDuration(int seconds) { duration_ = seconds; }
  int duration() const { return duration_; }
  /// The border's width in pixels; 0 draws no border.
  void setBorderWidth(int pixels);
  int borderWidth() const { return borderWidth_; }
  /// Pixels between the border and the text; may be negative.
  void setPadding(int pixels);
  int padding() const { return padding_; }
  /// Pixels between the title and the content; may be negative.
  void setChildSpacing(int pixels);
  int childSpacing() const { return childSpacing_; }
  /// The text heights in pixels.
  void setTitleFontSize(int pixels);
  int titleFontSize() const { return titleFontSize_; }
  void setContentFontSize(int pixels);
  int contentFontSize() const { return contentFontSize_; }

  void setBorderColor(const osgEarth::Color& color);
  const osgEarth::Color& borderColor() const { return borderColor_; }
  void setBackColor(const osgEarth::Color& color);
  const osgEarth::Color& backColor() const { return backColor_; }
  void setTitleColor(const osgEarth::Color& color);
  const osgEarth::Color& titleColor() const { return titleColor_; }
  void setContentColor(const osgEarth::Color& color);
  const osgEarth::Color& contentColor() const { return contentColor_; }

  /// Whether the balloon sits in the lower right corner of the view instead of at the anchor.
  void setShowInCorner(bool corner);
  bool showInCorner() const { return showInCorner_; }
  /// The view pixel (from the lower left) of the balloon's lower left corner when not in the corner.
  void setAnchor(const osg::Vec2f& pixel);

  /// Shows the balloon with the texts, counting its time from `time`.
  void showPopup(const std::string& title, const std::string& content, double time);
  /// Changes the texts of the balloon shown, keeping its time.
  void setText(const std::string& title, const std::string& content);
  /// Hides the balloon now.
  void clear();
  /// Per frame: hides a balloon of limited visibility once its time is up, and follows the view's size.
  void frame(double time);

  bool isShowing() const { return showing_; }
  /// The balloon's lower left corner and size, in view pixels, as last laid out.
  osg::Vec2f position() const { return position_; }
  osg::Vec2f size() const { return size_; }
  /// The balloon's root node (under the view's HUD).
  osg::Node* getNode() const { return root_.get(); }

protected:
  ~PopupHandler() override;

private:
  void layout_();

  osg::observer_ptr<View> view_;
  osg::ref_ptr<osg::MatrixTransform> root_;
  osg::ref_ptr<osg::Geometry> back_;
  osg::ref_ptr<osg::Geometry> border_;
  osg::ref_ptr<osg::LineWidth> lineWidth_;
  osg::ref_ptr<osgText::Text> title_;
  osg::ref_ptr<osgText::Text> content_;
  std::string titleText_;
  std::string contentText_;

  bool limitVisibility_ = true;
  int duration_ = 5;
  int borderWidth_ = 2;
  int padding_ = 10;
  int childSpacing_ = 4;
  int titleFontSize_ = 16;
  int contentFontSize_ = 14;
  osgEarth::Color borderColor_{1.0f, 1.0f, 0.0f, 1.0f};
  osgEarth::Color backColor_{0.0f, 0.0f, 0.0f, 128.0f / 255.0f};
  osgEarth::Color titleColor_{230.0f / 255.0f, 230.0f / 255.0f, 0.0f, 1.0f};
  osgEarth::Color contentColor_{230.0f / 255.0f, 230.0f / 255.0f, 230.0f / 255.0f, 1.0f};
  bool showInCorner_ = false;
  osg::Vec2f anchor_;
  bool showing_ = false;
  double shownAt_ = 0.0;
  osg::Vec2f position_;
  osg::Vec2f size_;
};

}
