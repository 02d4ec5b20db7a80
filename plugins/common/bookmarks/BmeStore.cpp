/*
 * Keeps one prototype for each event type and hands out clones or the prototypes themselves.
 * addMapping fills four indexes together: the tag index owns the prototypes, and the other three
 * hold plain pointers into it. Lookups by tag, type or name fall back to the comment prototype
 * instead of failing.
 */
#include "kelNotify/Notify.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/BmeStore.h"

namespace Ternelo2 {
namespace BookmarkEvents {

BmeStore::BmeStore()
  : comment_(std::make_unique<MPBookmarkEntry>(kelCore::MIN_TIME_STAMP, "", "", ""))
{
}

// Defined here because the header only forward-declares the types that the unique pointers delete.
BmeStore::~BmeStore() = default;

void BmeStore::addMapping(const std::string& tag, BMEvent* prototype)
{
  // Ownership is taken first, so the refusal below deletes the prototype on return.
  std::unique_ptr<BMEvent> owned(prototype);
  if (tagIndex_.count(tag) != 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The bookmark event type \"" << tag
      << "\" is already registered; the second prototype is ignored.\n";
    return;
  }
  const unsigned long number = tagIndex_.size() + 1;
  // A later prototype with the same XML type or display name takes over that entry; tag and number
  // still reach both.
  typeIndex_[prototype->xmlEventType()] = prototype;
  numberIndex_[number] = prototype;
  nameIndex_[prototype->userCategoryString()] = prototype;
  tagIndex_[tag] = std::move(owned);
}

BMEvent* BmeStore::cloneByCategory(const std::string& tag) const
{
  const auto found = tagIndex_.find(tag);
  if (found != tagIndex_.end())
    return found->second->clone();
  auto* comment = static_cast<MPBookmarkEntry*>(comment_->clone());
  // The unknown tag becomes the comment's category, so it is not lost.
  comment->setCategory(tag);
  return comment;
}

BMEvent* BmeStore::cloneByType(const std::string& type) const
{
  // find_ falls back to the comment prototype, so there is an object to clone for any type.
  return find_(typeIndex_, type)->clone();
}

BMEvent* BmeStore::getProtoByIndex(unsigned long index) const
{
  if (index == 0)
    return comment_.get();
  const auto found = numberIndex_.find(index);
  return found == numberIndex_.end() ? nullptr : found->second;
}

BMEvent* BmeStore::getProtoByName(const std::string& name) const
{
  return find_(nameIndex_, name);
}

size_t BmeStore::numPrototypes() const
{
  // With three registered types this gives 4, and the valid indexes are 0 to 3.
  return tagIndex_.size() + 1;
}

void BmeStore::documentAll(DocumentationFormatter& formatter)
{
  for (auto& [name, prototype] : nameIndex_)
    prototype->document(formatter);
}

BMEvent* BmeStore::find_(const std::map<std::string, BMEvent*>& index, const std::string& key) const
{
  const auto found = index.find(key);
  return found == index.end() ? comment_.get() : found->second;
}

}
}
