#pragma once

#include <osg/ref_ptr>
#include "kelUtil/MouseManipulatorAdapter.h"

namespace kelUtil
{

/**
 * An exclusive mouse mode for an event handler that the view already feeds: the adapter passes no
 * events on (the handler gets them from the view), but turns the handler on when the dispatcher
 * activates the mode and off when it deactivates it, whoever asked for the change. Handler needs
 * setEnabled(bool).
 */
template <class Handler>
class MouseManipulatorExclusiveAdapter : public MouseManipulatorAdapter
{
public:
  explicit MouseManipulatorExclusiveAdapter(Handler* handler) : handler_(handler) {}

  void activate() override
  {
    if (handler_.valid())
      handler_->setEnabled(true);
  }

  void deactivate() override
  {
    if (handler_.valid())
      handler_->setEnabled(false);
  }

  /// The handler switched by this mode.
  Handler* exclusiveHandler() const { return handler_.get(); }

private:
  osg::ref_ptr<Handler> handler_;
};

}
