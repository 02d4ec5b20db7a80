#pragma once

#include "app/genericdata/TimedCommand.h"

namespace Orvane::Plugin {

/// A timed command that shows text on the head-up display.
class TextCommand : public TimedCommand
{
public:
  /// Shows or hides the command's text.
  virtual void setShow(bool show) = 0;
};

}
