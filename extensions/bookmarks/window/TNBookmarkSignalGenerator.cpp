/*
 * Relays a bookmark list's callbacks as signals of the generator. A nested listener receives them
 * and emits the matching signal, passing event pointers through without taking ownership.
 * Registration lasts exactly as long as the generator.
 */
#include "extensions/bookmarks/window/TNBookmarkSignalGenerator.h"

namespace Ternelo2 {
namespace BookmarkEvents {

class TNBookmarkSignalGenerator::BookmarksListener : public TNBookmarks::Listener
{
public:
  explicit BookmarksListener(TNBookmarkSignalGenerator& generator)
    : generator_(generator)
  {
  }

  void bookmarkAdded(const BMEvent* event) override { emit generator_.bookmarkAdded(event); }
  void bookmarkRemoved(const BMEvent* event) override { emit generator_.bookmarkRemoved(event); }
  void bookmarksCleared() override { emit generator_.bookmarksCleared(); }
  void executeChanged(bool execute) override { emit generator_.executeChanged(execute); }
  void lastBookmarkExecuted() override { emit generator_.lastBookmarkExecuted(); }

private:
  TNBookmarkSignalGenerator& generator_;
};

TNBookmarkSignalGenerator::TNBookmarkSignalGenerator(TNBookmarks& list, QObject* parent)
  : QObject(parent),
    list_(list),
    listener_(std::make_shared<BookmarksListener>(*this))
{
  list_.addListener(listener_);
}

TNBookmarkSignalGenerator::~TNBookmarkSignalGenerator()
{
  // The listener keeps a plain reference to this object, so the list must not call it after this
  // point.
  list_.removeListener(listener_);
}

}
}
