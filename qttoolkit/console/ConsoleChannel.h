#pragma once

#include <QString>
#include "kelNotify/NotifySeverity.h"

namespace kelQt {

/**
 * A named source of console text. Channels are handed out by the console
 * data model and shared through std::shared_ptr; addText may be called from
 * any thread.
 */
class ConsoleChannel
{
public:
  virtual ~ConsoleChannel();

  /// Adds text of one severity to the console; the text may hold several lines.
  virtual void addText(kelNotify::NotifySeverity severity, const QString& text) = 0;
  /// Name under which the channel's lines appear in the console.
  virtual const QString& name() const = 0;
};

}
