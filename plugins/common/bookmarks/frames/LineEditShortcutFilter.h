#pragma once

#include <QObject>

namespace Ternelo2 {
namespace BookmarkEvents {

class FrameSignalProvider;

/**
 * Turns Ctrl+Return in the text field it watches into an immediate request to
 * add the edited bookmark; the key press then does not reach the field.
 */
class LineEditShortcutFilter : public QObject
{
  Q_OBJECT

public:
  /// The provider becomes the filter's Qt parent.
  explicit LineEditShortcutFilter(FrameSignalProvider& provider);

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  FrameSignalProvider& provider_;
};

}
}
