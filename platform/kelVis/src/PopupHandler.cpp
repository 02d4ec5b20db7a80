#include "kelVis/PopupHandler.h"

#include <algorithm>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osgText/Text>
#include "kelVis/Registry.h"
#include "kelVis/View.h"

namespace kelVis {

namespace {

/// The balloon's parts draw in this order, over whatever the HUD drew before.
enum DrawOrder { BACK_BIN = 100, BORDER_BIN, TEXT_BIN };

/// A rectangle of four corners drawn as `mode`, in its own render bin.
osg::ref_ptr<osg::Geometry> rectangle(GLenum mode, int bin)
{
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setDataVariance(osg::Object::DYNAMIC);
  geometry->setUseDisplayList(false);
  geometry->setUseVertexBufferObjects(true);
  geometry->setVertexArray(new osg::Vec3Array(4));
  geometry->setColorArray(new osg::Vec4Array(1), osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(new osg::DrawArrays(mode, 0, 4));
  geometry->getOrCreateStateSet()->setRenderBinDetails(bin, "RenderBin");
  return geometry;
}

void setCorners(osg::Geometry& geometry, float width, float height)
{
  osg::Vec3Array& corners = static_cast<osg::Vec3Array&>(*geometry.getVertexArray());
  corners[0].set(0.0f, 0.0f, 0.0f);
  corners[1].set(width, 0.0f, 0.0f);
  corners[2].set(width, height, 0.0f);
  corners[3].set(0.0f, height, 0.0f);
  corners.dirty();
  geometry.dirtyBound();
}

void setColor(osg::Geometry& geometry, const osg::Vec4f& color)
{
  osg::Vec4Array& colors = static_cast<osg::Vec4Array&>(*geometry.getColorArray());
  colors[0] = color;
  colors.dirty();
}

osg::ref_ptr<osgText::Text> text()
{
  osg::ref_ptr<osgText::Text> drawable = new osgText::Text;
  drawable->setDataVariance(osg::Object::DYNAMIC);
  drawable->setFont(Registry::instance()->getOrCreateFont("arial.ttf"));
  drawable->setCharacterSizeMode(osgText::Text::OBJECT_COORDS);
  drawable->setAlignment(osgText::Text::LEFT_TOP);
  drawable->getOrCreateStateSet()->setRenderBinDetails(TEXT_BIN, "RenderBin");
  return drawable;
}

void setTextSize(osgText::Text& drawable, int pixels)
{
  const unsigned resolution = static_cast<unsigned>(std::max(pixels, 1));
  drawable.setCharacterSize(static_cast<float>(std::max(pixels, 1)));
  drawable.setFontResolution(resolution, resolution);
}

/// The width and height a text takes; 0 for an empty one.
osg::Vec2f extent(const osgText::Text& drawable)
{
  if (drawable.getText().empty())
    return osg::Vec2f();
  const osg::BoundingBox& box = drawable.getBoundingBox();
  return box.valid() ? osg::Vec2f(box.xMax() - box.xMin(), box.yMax() - box.yMin()) : osg::Vec2f();
}

}

PopupHandler::PopupHandler(View* view)
  : view_(view),
    root_(new osg::MatrixTransform),
    back_(rectangle(GL_QUADS, BACK_BIN)),
    border_(rectangle(GL_LINE_LOOP, BORDER_BIN)),
    lineWidth_(new osg::LineWidth),
    title_(text()),
    content_(text())
{
  root_->setName("Popup");
  root_->setNodeMask(0);
  root_->addChild(back_);
  root_->addChild(border_);
  root_->addChild(title_);
  root_->addChild(content_);
  border_->getOrCreateStateSet()->setAttributeAndModes(lineWidth_);
  setColor(*back_, backColor_);
  setColor(*border_, borderColor_);
  title_->setColor(titleColor_);
  content_->setColor(contentColor_);
  setTextSize(*title_, titleFontSize_);
  setTextSize(*content_, contentFontSize_);
  if (view)
    view->getOrCreateHUD()->addChild(root_);
  layout_();
}

PopupHandler::~PopupHandler()
{
  osg::ref_ptr<View> view;
  if (view_.lock(view))
    view->getOrCreateHUD()->removeChild(root_);
}

void PopupHandler::setBorderWidth(int pixels)
{
  borderWidth_ = pixels;
  layout_();
}

void PopupHandler::setPadding(int pixels)
{
  padding_ = pixels;
  layout_();
}

void PopupHandler::setChildSpacing(int pixels)
{
  childSpacing_ = pixels;
  layout_();
}

void PopupHandler::setTitleFontSize(int pixels)
{
  titleFontSize_ = pixels;
  setTextSize(*title_, pixels);
  layout_();
}

void PopupHandler::setContentFontSize(int pixels)
{
  contentFontSize_ = pixels;
  setTextSize(*content_, pixels);
  layout_();
}

void PopupHandler::setBorderColor(const osgEarth::Color& color)
{
  borderColor_ = color;
  setColor(*border_, color);
}

void PopupHandler::setBackColor(const osgEarth::Color& color)
{
  backColor_ = color;
  setColor(*back_, color);
}

void PopupHandler::setTitleColor(const osgEarth::Color& color)
{
  titleColor_ = color;
  title_->setColor(color);
}

void PopupHandler::setContentColor(const osgEarth::Color& color)
{
  contentColor_ = color;
  content_->setColor(color);
}

void PopupHandler::setShowInCorner(bool corner)
{
  showInCorner_ = corner;
  layout_();
}

void PopupHandler::setAnchor(const osg::Vec2f& pixel)
{
  anchor_ = pixel;
  layout_();
}

void PopupHandler::showPopup(const std::string& title, const std::string& content, double time)
{
  showing_ = true;
  shownAt_ = time;
  setText(title, content);
  layout_();
}

void PopupHandler::setText(const std::string& title, const std::string& content)
{
  if (title == titleText_ && content == contentText_)
    return;
  titleText_ = title;
  contentText_ = content;
  title_->setText(title, osgText::String::ENCODING_UTF8);
  content_->setText(content, osgText::String::ENCODING_UTF8);
  layout_();
}

void PopupHandler::clear()
{
  showing_ = false;
  root_->setNodeMask(0);
}

void PopupHandler::frame(double time)
{
  if (showing_ && limitVisibility_ && time - shownAt_ >= duration_)
    clear();
  else
    layout_();
}

void PopupHandler::layout_()
{
  const osg::Vec2f title = extent(*title_);
  const osg::Vec2f content = extent(*content_);
  const float spacing = title.y() > 0.0f && content.y() > 0.0f ? static_cast<float>(childSpacing_) : 0.0f;
  const float width = std::max(0.0f, std::max(title.x(), content.x()) + 2.0f * padding_);
  const float height = std::max(0.0f, title.y() + spacing + content.y() + 2.0f * padding_);
  size_.set(width, height);
  setCorners(*back_, width, height);
  setCorners(*border_, width, height);
  lineWidth_->setWidth(static_cast<float>(std::max(borderWidth_, 1)));
  border_->setNodeMask(borderWidth_ > 0 ? ~0u : 0u);
  title_->setPosition(osg::Vec3(static_cast<float>(padding_), height - padding_, 0.0f));
  content_->setPosition(osg::Vec3(static_cast<float>(padding_), height - padding_ - title.y() - spacing, 0.0f));

  double viewX = 0.0, viewY = 0.0, viewWidth = 0.0, viewHeight = 0.0;
  osg::ref_ptr<View> view;
  if (view_.lock(view))
    view->getPixelRect(&viewX, &viewY, &viewWidth, &viewHeight);
  // In the corner the border stays inside the view; at the anchor the balloon is kept on the view.
  const float inset = static_cast<float>(std::max(borderWidth_, 0));
  const float right = std::max(0.0f, static_cast<float>(viewWidth) - width - inset);
  const float top = std::max(0.0f, static_cast<float>(viewHeight) - height - inset);
  if (showInCorner_)
    position_.set(right, inset);
  else
    position_.set(std::clamp(anchor_.x(), inset, std::max(inset, right)), std::clamp(anchor_.y(), inset, std::max(inset, top)));
  root_->setMatrix(osg::Matrix::translate(position_.x(), position_.y(), 0.0f));
  root_->setNodeMask(showing_ ? ~0u : 0u);
}

}
