/*
 * Keeps the set of bookmarks current at the last clock time given. A clock change asks the list
 * anew, while additions, removals and clearing arrive from a signal generator and adjust the set
 * in place. Listeners are told after the set has changed, so a query from their slot already sees
 * the new state.
 */
#include "extensions/bookmarks/window/BookmarkTracker.h"

#include <vector>
#include "extensions/bookmarks/window/TNBookmarkSignalGenerator.h"

namespace Ternelo2 {
namespace BookmarkEvents {

BookmarkTracker::BookmarkTracker(TNBookmarks& list, QObject* parent)
  : QObject(parent),
    list_(list),
    signals_(new TNBookmarkSignalGenerator(list, this))
{
  connect(signals_, &TNBookmarkSignalGenerator::bookmarkAdded, this, &BookmarkTracker::checkNewBookmark_);
  connect(signals_, &TNBookmarkSignalGenerator::bookmarkRemoved, this, &BookmarkTracker::removeBookmark_);
  connect(signals_, &TNBookmarkSignalGenerator::bookmarksCleared, this, &BookmarkTracker::clear_);
}

bool BookmarkTracker::isCurrent(const BMEvent* event) const
{
  return current_.contains(event);
}

void BookmarkTracker::getCurrentBookmarks(BookmarkSet& out) const
{
  out = current_;
}

void BookmarkTracker::refresh(const kelCore::TimeStamp& timeStamp)
{
  time_ = timeStamp;
  std::vector<BMEvent*> atTime;
  list_.getEntriesAtTime(atTime, time_);
  BookmarkSet current;
  for (const BMEvent* event : atTime)
    current.insert(event);
  if (current != current_)
    setCurrent_(current);
}

// With the clock at 10 and a current group at 5, a new event at 5 joins the group, one at 7
// replaces it, and those at 3 or 12 change nothing.
void BookmarkTracker::checkNewBookmark_(const BMEvent* entry)
{
  const kelCore::TimeStamp time = entry->timeStamp();
  if (current_.isEmpty())
  {
    if (time <= time_)
      setCurrent_({entry});
    return;
  }
  // Every member shares one time, the current group's.
  const kelCore::TimeStamp groupTime = (*current_.begin())->timeStamp();
  if (time == groupTime)
  {
    current_.insert(entry);
    emit currentBookmarksChanged(current_);
  }
  else if (time <= time_ && time > groupTime)
    setCurrent_({entry});
}

void BookmarkTracker::removeBookmark_(const BMEvent* entry)
{
  if (!current_.contains(entry))
    return;
  // The last member cannot simply be dropped: an earlier group may now be current, and only the
  // list knows it.
  if (current_.size() == 1)
  {
    // The list no longer holds the event: the group before it becomes current.
    refresh(time_);
    return;
  }
  current_.remove(entry);
  emit currentBookmarksChanged(current_);
}

void BookmarkTracker::clear_()
{
  if (!current_.isEmpty())
    setCurrent_({});
}

void BookmarkTracker::setCurrent_(const BookmarkSet& current)
{
  current_ = current;
  emit currentBookmarksChanged(current_);
}

}
}
