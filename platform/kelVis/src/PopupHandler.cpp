/*
 * Shows a text balloon for one entity in a view's HUD: a title and content over a backed, bordered
 * rectangle. showPopup() takes the texts and the start time, layout_() turns text sizes into the
 * balloon's size, and update() places it and is what turns its node mask on. A callback on the
 * balloon repeats update() at update traversals, so movement, expiry and the entity's loss are
 * noticed there. View and entity are held weakly and must be locked before use.
 */
#include "kelVis/PopupHandler.h"

#include <algorithm>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osgText/Text>
#include "kelVis/EntityNode.h"
#include "kelVis/Registry.h"
#include "kelVis/View.h"

namespace kelVis {

namespace {

/// How far the balloon stands off the entity's place, and off the view's edges in the corner.
constexpr double kOffset = 10.0;

// The four vertices stay at the origin until layout_() fills them. Display lists are off and the
// variance is dynamic because vertices and colour are rewritten later.
osg::Geometry* rectangle(GLenum mode)
{
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setUseDisplayList(false);
  geometry->setDataVariance(osg::Object::DYNAMIC);
  geometry->setVertexArray(new osg::Vec3Array(4));
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array(1);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(new osg::DrawArrays(mode, 0, 4));
  // Gives up the reference without deleting the object, so the caller must put the result in a
  // ref_ptr.
  return geometry.release();
}

// Works only on geometry from rectangle(), whose colour array is a Vec4Array of one element.
// Without dirty() an already uploaded colour would stay in use.
void setColor(osg::Geometry& geometry, const osg::Vec4f& color)
{
  auto* colors = static_cast<osg::Vec4Array*>(geometry.getColorArray());
  (*colors)[0] = color;
  colors->dirty();
}

osgText::Text* text(const osg::Vec4f& color, int size)
{
  osg::ref_ptr<osgText::Text> label = new osgText::Text;
  label->setDataVariance(osg::Object::DYNAMIC);
  label->setFont(Registry::instance()->getOrCreateFont("arial.ttf"));
  label->setAlignment(osgText::Text::LEFT_TOP);
  label->setColor(color);
  label->setCharacterSize(static_cast<float>(size));
  label->setFontResolution(static_cast<unsigned int>(size), static_cast<unsigned int>(size));
  return label.release();
}

}

/// Lets the handler place its balloon at each update traversal.
class PopupHandler::Updater : public osg::NodeCallback
{
public:
  // The handler is held weakly: the balloon in the HUD owns this callback, and a strong reference
  // would keep the handler alive, so that its destructor could not take the balloon away.
  explicit Updater(PopupHandler* handler) : handler_(handler) {}

  void operator()(osg::Node* node, osg::NodeVisitor* nv) override
  {
    osg::ref_ptr<PopupHandler> handler;
    if (handler_.lock(handler))
      handler->update();
    // A node callback replaces the default traversal, so the children are visited only through
    // this call.
    traverse(node, nv);
  }

private:
  osg::observer_ptr<PopupHandler> handler_;
};

PopupHandler::PopupHandler(View* view)
  : view_(view),
    balloon_(new osg::MatrixTransform),
    back_(rectangle(GL_QUADS)),
    border_(rectangle(GL_LINE_LOOP)),
    borderLine_(new osg::LineWidth(2.0f)),
    title_(text(osg::Vec4f(230.0f / 255.0f, 230.0f / 255.0f, 0.0f, 1.0f), 16)),
    content_(text(osg::Vec4f(230.0f / 255.0f, 230.0f / 255.0f, 230.0f / 255.0f, 1.0f), 14))
{
  balloon_->setName("Popup");
  // Hidden until update() has found a place for it.
  balloon_->setNodeMask(0);
  setColor(*back_, osg::Vec4f(0.0f, 0.0f, 0.0f, 128.0f / 255.0f));
  setColor(*border_, osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f));
  border_->getOrCreateStateSet()->setAttributeAndModes(borderLine_);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(back_);
  geode->addDrawable(border_);
  geode->addDrawable(title_);
  geode->addDrawable(content_);
  balloon_->addChild(geode);
  // The balloon follows its entity at each update traversal while shown.
  balloon_->setUpdateCallback(new Updater(this));
  if (view)
    view->getOrCreateHUD()->addChild(balloon_);
}

PopupHandler::~PopupHandler()
{
  osg::ref_ptr<View> view;
  if (view_.lock(view))
    view->getOrCreateHUD()->removeChild(balloon_);
}

void PopupHandler::showPopup(EntityNode* entity)
{
  if (!entity)
  {
    clear();
    return;
  }
  // Asking again for the entity on show neither restarts its duration nor renews its texts.
  if (entity == entity_.get() && isShowing())
    return;
  entity_ = entity;
  hadEntity_ = true;
  shownAt_ = osg::Timer::instance()->tick();
  title_->setText(entity->getEntityName(), osgText::String::ENCODING_UTF8);
  content_->setText(entity->hoverText(), osgText::String::ENCODING_UTF8);
  // Must come before update(), which needs the new width for the corner position.
  layout_();
  update();
}

void PopupHandler::clear()
{
  entity_ = nullptr;
  // Separates "nothing to show" from an entity deleted meanwhile: in the latter case the flag is
  // still true, and update() clears when the lock fails.
  hadEntity_ = false;
  balloon_->setNodeMask(0);
}

bool PopupHandler::isShowing() const
{
  return balloon_->getNodeMask() != 0;
}

void PopupHandler::setShowInCorner(bool inCorner)
{
  inCorner_ = inCorner;
}

void PopupHandler::setLimitVisibility(bool limit)
{
  limitVisibility_ = limit;
}

void PopupHandler::setDuration(int seconds)
{
  // Counted from showPopup(), not from this call, and looked at only while visibility is limited.
  duration_ = seconds;
}

void PopupHandler::setBorderWidth(int pixels)
{
  borderWidth_ = std::max(pixels, 0);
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

void PopupHandler::setTitleFontSize(int size)
{
  title_->setCharacterSize(static_cast<float>(size));
  // At least 1, since a negative size cast to unsigned would become huge.
  title_->setFontResolution(static_cast<unsigned int>(std::max(size, 1)), static_cast<unsigned int>(std::max(size, 1)));
  layout_();
}

void PopupHandler::setContentFontSize(int size)
{
  content_->setCharacterSize(static_cast<float>(size));
  content_->setFontResolution(static_cast<unsigned int>(std::max(size, 1)), static_cast<unsigned int>(std::max(size, 1)));
  layout_();
}

void PopupHandler::setBorderColor(const osgEarth::Color& color)
{
  setColor(*border_, color);
}

void PopupHandler::setBackColor(const osgEarth::Color& color)
{
  setColor(*back_, color);
}

void PopupHandler::setTitleColor(const osgEarth::Color& color)
{
  title_->setColor(color);
}

void PopupHandler::setContentColor(const osgEarth::Color& color)
{
  content_->setColor(color);
}

// The origin is the lower left corner, y up. With padding 10, spacing 5, a title of 100 by 16 and
// content of 80 by 40, the balloon is 120 by 81; the title's top is at 71, the content's at 50,
// and its bottom at 10, the padding.
void PopupHandler::layout_()
{
  // Title over content, top down from the balloon's top left inside the padding.
  const osg::BoundingBox titleBox = title_->getBoundingBox();
  const bool hasContent = !content_->getText().empty();
  const osg::BoundingBox contentBox = hasContent ? content_->getBoundingBox() : osg::BoundingBox();
  // An invalid box, as of an empty text, has inverted limits and counts as zero.
  const double titleHeight = titleBox.valid() ? titleBox.yMax() - titleBox.yMin() : 0.0;
  const double titleWidth = titleBox.valid() ? titleBox.xMax() - titleBox.xMin() : 0.0;
  const double contentHeight = contentBox.valid() ? contentBox.yMax() - contentBox.yMin() : 0.0;
  const double contentWidth = contentBox.valid() ? contentBox.xMax() - contentBox.xMin() : 0.0;
  width_ = std::max(titleWidth, contentWidth) + 2.0 * padding_;
  height_ = titleHeight + (hasContent ? childSpacing_ + contentHeight : 0.0) + 2.0 * padding_;
  title_->setPosition(osg::Vec3(static_cast<float>(padding_), static_cast<float>(height_ - padding_), 0.0f));
  content_->setPosition(
    osg::Vec3(static_cast<float>(padding_), static_cast<float>(height_ - padding_ - titleHeight - childSpacing_), 0.0f));

  const osg::Vec3 corners[] = {{0.0f, 0.0f, 0.0f}, {static_cast<float>(width_), 0.0f, 0.0f},
    {static_cast<float>(width_), static_cast<float>(height_), 0.0f}, {0.0f, static_cast<float>(height_), 0.0f}};
  for (osg::Geometry* geometry : {back_.get(), border_.get()})
  {
    auto* vertices = static_cast<osg::Vec3Array*>(geometry->getVertexArray());
    std::copy(std::begin(corners), std::end(corners), vertices->begin());
    vertices->dirty();
    // Vertices changed in place do not renew the cached bound by themselves.
    geometry->dirtyBound();
  }
  borderLine_->setWidth(static_cast<float>(borderWidth_));
  // OpenGL rejects a line width of zero, so no border means hiding it.
  border_->setNodeMask(borderWidth_ > 0 ? ~0u : 0u);
}

void PopupHandler::update()
{
  osg::ref_ptr<View> view;
  osg::ref_ptr<EntityNode> entity;
  if (!hadEntity_)
    return;
  const bool expired = limitVisibility_ && osg::Timer::instance()->delta_s(shownAt_, osg::Timer::instance()->tick()) >= duration_;
  osg::Vec3d world;
  // The order matters: the entity is used only once locked, and world is filled last, with 0 taken
  // as success.
  if (!view_.lock(view) || !entity_.lock(entity) || !entity->isVisible() || expired || entity->getPosition(&world) != 0)
  {
    clear();
    return;
  }
  double x, y, width, height;
  view->getPixelRect(&x, &y, &width, &height);
  osg::Vec2d at;
  if (inCorner_)
    at.set(width - kOffset - width_, kOffset);
  else
  {
    // The entity's place in the view that draws the scene (the host of a HUD view).
    const View* scene = view->type() == View::VIEW_SUPERHUD && view->getHostView() ? view->getHostView() : view.get();
    const osg::Camera* camera = scene->getCamera();
    if (!camera->getViewport())
    {
      balloon_->setNodeMask(0);
      return;
    }
    const osg::Vec3d eye = world * camera->getViewMatrix();
    const osg::Vec3d window = world * camera->getViewMatrix() * camera->getProjectionMatrix() *
                              camera->getViewport()->computeWindowMatrix();
    // The camera looks along -z. The perspective division would mirror a point behind it to a
    // believable place in the window.
    if (eye.z() >= 0.0)
    {
      // Behind the camera: not on the screen.
      balloon_->setNodeMask(0);
      return;
    }
    // Window coordinates include the viewport's origin, the HUD's do not: with a viewport at x =
    // 400, window x 650 gives 260.
    at.set(window.x() - camera->getViewport()->x() + kOffset, window.y() - camera->getViewport()->y() + kOffset);
  }
  balloon_->setMatrix(osg::Matrixd::translate(at.x(), at.y(), 0.0));
  balloon_->setNodeMask(~0u);
}

}
