/*
 * Gathers scenario records into one HUD text. Execute routes each record to the line of its key,
 * and update joins the lines in force at a time into the text node. The first line sets the node's
 * visibility from the show switch and requests a reposition, which a later update carries out
 * while the text is shown. Clearing drops the lines and hides the node until a new first line
 * arrives.
 */
#include "app/genericdata/CommandlessTextManager.h"
#include "app/genericdata/CommandlessText.h"
#include "kelUtil/HudPositionEditor.h"
#include "kelUtil/RepositionMatrixPxCallback.h"
#include "kelVis/Constants.h"
#include "kelVis/Registry.h"
#include "kelVis/View.h"
#include "utils/files/FontPath.h"

namespace Orvane::Plugin {

namespace {
const char WINDOW_NAME[] = "Scenario Generic Data";
}

CommandlessTextManager::CommandlessTextManager(kelVis::View* view, kelData::DataStore& store,
  kelUtil::HudPositionEditor& hudEditor)
  : view_(view),
    store_(store),
    transform_(new osg::MatrixTransform),
    text_(new osgText::Text)
{
  text_->setAlignment(osgText::Text::LEFT_TOP);
  text_->setPosition(osg::Vec3(0.f, 1.f, 0.f));
  text_->setColor(osg::Vec4(1.f, 1.f, 0.f, 1.f));
  text_->setFont(kelVis::Registry::instance()->getOrCreateFont(UTILS::CF_DEFAULT_FONT).get());
  text_->setCharacterSize(kelVis::osgFontSize(12));
  text_->setBackdropType(osgText::Text::DROP_SHADOW_BOTTOM_RIGHT);
  text_->setDataVariance(osg::Object::DYNAMIC);
  transform_->addChild(text_.get());
  if (view)
    view->getOrCreateHUD()->addChild(transform_.get());
  hudEditor.addWindow(WINDOW_NAME, osg::Vec2d(0.01, 0.96), new kelUtil::RepositionMatrixPxCallback(transform_.get()));
  hudEditor.setSize(WINDOW_NAME, osg::Vec2d(0, -42), osg::Vec2d(230, 0));
}

CommandlessTextManager::~CommandlessTextManager()
{
  lines_.clear();
  text_->setNodeMask(0);
  // The view is only observed and may be gone by now, so the HUD is touched only if the lock
  // succeeds.
  osg::ref_ptr<kelVis::View> view;
  if (view_.lock(view))
    view->getOrCreateHUD()->removeChild(transform_.get());
}

void CommandlessTextManager::execute(uint64_t entityId, const kelData::GenericData& data, const std::string& key,
  const std::string& arguments)
{
  for (const auto& line : lines_)
  {
    if (line->key() == key)
    {
      line->execute(entityId, data, key, arguments);
      return;
    }
  }
  lines_.push_back(std::make_unique<CommandlessText>(store_));
  lines_.back()->execute(entityId, data, key, arguments);
  osg::ref_ptr<kelVis::View> view;
  // Later keys need nothing more here; their text appears with the next update.
  if (lines_.size() != 1 || !view_.lock(view))
    return;
  // The first line after a clear follows the show switch like every other path.
  text_->setNodeMask(show_ ? ~0u : 0u);
  if (show_)
    update(store_.updateTime());
  const osg::Viewport* viewport = view->getOrCreateHUD()->getViewport();
  hudHeight_ = viewport ? static_cast<int>(viewport->height()) : 0;
  repositionPending_ = true;
}

void CommandlessTextManager::update(double time)
{
  if (!show_)
    return;
  std::string shown;
  for (size_t i = 0; i < lines_.size(); ++i)
  {
    const std::string line = lines_[i]->lineAt(time);
    // A key that is blank at this time takes no row, so the rows below it move up.
    if (line.empty())
      continue;
    shown += line;
    if (i + 1 < lines_.size())
      shown += "\n";
  }
  text_->setText(shown);
  if (repositionPending_)
  {
    // With a HUD 1080 pixels high the text lands at (10, 1053). This runs once per request, so
    // later moves of the transform stand until a clear is followed by a new first line.
    transform_->setMatrix(osg::Matrix::translate(10.0, hudHeight_ - 27.0, 0.0));
    repositionPending_ = false;
  }
}

void CommandlessTextManager::clearStorage()
{
  lines_.clear();
  text_->setText("");
  text_->setNodeMask(0);
}

void CommandlessTextManager::setShow(bool show)
{
  if (show == show_)
    return;
  show_ = show;
  if (!show)
  {
    text_->setNodeMask(0);
    return;
  }
  text_->setNodeMask(~0u);
  // Update does nothing while hidden, so the text has to catch up with the current time here.
  if (!lines_.empty())
    update(store_.updateTime());
}

}
