#pragma once

#include <QObject>
#include <QSet>
#include "core/time/TimeStamp.h"
#include "plugins/common/bookmarks/MPBookmarks.h"

namespace Ternelo2 {
namespace BookmarkEvents {

class TNBookmarkSignalGenerator;

/// A set of bookmarks, unordered and without duplicates.
using BookmarkSet = QSet<const BMEvent*>;

/**
 * Follows which bookmarks of a list are current at the clock time: the
 * events of the latest bookmark time that is not after it (within the 1-ns
 * equality of time stamps). Additions and removals keep the set right without
 * asking the list again. GUI thread only.
 */
class BookmarkTracker : public QObject
{
  Q_OBJECT

public:
  BookmarkTracker(TNBookmarks& list, QObject* parent = nullptr);

  /// Whether the event is current.
  bool isCurrent(const BMEvent* event) const;
  /// Replaces `out` by the current set.
  void getCurrentBookmarks(BookmarkSet& out) const;

public slots:
  /// Makes the events current at the time; emits when the set changes.
  void refresh(const kelCore::TimeStamp& timeStamp);

signals:
  void currentBookmarksChanged(const BookmarkSet& currentBookmarks);

private slots:
  void checkNewBookmark_(const BMEvent* entry);
  void removeBookmark_(const BMEvent* entry);
  void clear_();

private:
  void setCurrent_(const BookmarkSet& current);

  TNBookmarks& list_;
  /// A Qt child of the tracker.
  TNBookmarkSignalGenerator* signals_;
  BookmarkSet current_;
  /// The last clock time given; at first the start of the current year.
  kelCore::TimeStamp time_;
};

}
}
