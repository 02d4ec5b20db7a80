#pragma once

#include <memory>
#include <QObject>
#include "plugins/common/bookmarks/MPBookmarks.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Turns the listener calls of one bookmark list into Qt signals. The signals
 * are emitted inside the list's notification, so a directly connected slot
 * runs before the list's changing call returns. GUI thread only.
 */
class TNBookmarkSignalGenerator : public QObject
{
  Q_OBJECT

public:
  /// Registers with the list, which outlives the generator.
  explicit TNBookmarkSignalGenerator(TNBookmarks& list, QObject* parent = nullptr);
  /// Unregisters from the list.
  ~TNBookmarkSignalGenerator() override;

signals:
  void bookmarkAdded(const BMEvent* entry);
  /// The list has taken the event out; it still exists while the signal runs.
  void bookmarkRemoved(const BMEvent* entry);
  void bookmarksCleared();
  void executeChanged(bool flag);
  void lastBookmarkExecuted();

private:
  class BookmarksListener;

  TNBookmarks& list_;
  std::shared_ptr<BookmarksListener> listener_;
};

}
}
