#pragma once

#include <QObject>
#include "core/time/TimeStamp.h"

Q_DECLARE_METATYPE(kelCore::TimeStamp)

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * The one object through which the editor of any bookmark event talks to the
 * bookmark window. It has no state of its own, only signals.
 */
class FrameSignalProvider : public QObject
{
  Q_OBJECT

public:
  explicit FrameSignalProvider(QObject* parent = nullptr);

signals:
  /// The editor supplies a time of its own for the edited event (true, with
  /// that time) or withdraws it (false).
  void eventTimeOverridden(bool overrideTime, kelCore::TimeStamp newTime);
  /// The editor's validity may have changed.
  void guiValidChanged();
  /// The user changed something in the editor.
  void guiChanged();
  /// The user asked to add the edited event at once.
  void addEventRequested();
};

}
}
