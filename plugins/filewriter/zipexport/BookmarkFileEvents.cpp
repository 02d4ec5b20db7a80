/*
 * Fills a bookmark store with inert events as prototypes, so that an index can be read for file
 * names without acting on the host.
 */
#include "plugins/filewriter/zipexport/BookmarkFileEvents.h"

#include "plugins/common/bookmarks/BmeStore.h"

namespace FileWriterLib
{

namespace
{

template <class Event>
void addPrototype(Ternelo2::BookmarkEvents::BmeStore& store)
{
  auto* prototype = new Event;
  // The event supplies its own category, so no key is repeated here.
  store.addMapping(prototype->serializeCategory(), prototype);
}

}

void addCopyEventPrototypes(Ternelo2::BookmarkEvents::BmeStore& store)
{
  addPrototype<CopyGogChange>(store);
  addPrototype<CopyEyePositionChange>(store);
  addPrototype<CopyPrefRuleChange>(store);
  addPrototype<CopyPrefFileChange>(store);
  addPrototype<CopyImageChange>(store);
  addPrototype<CopyInsetChange>(store);
  addPrototype<CopyScreenTextChange>(store);
  addPrototype<CopyTimeEvent>(store);
}

}
