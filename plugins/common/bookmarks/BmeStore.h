#pragma once

#include <map>
#include <memory>
#include <string>

namespace Ternelo2 {
namespace BookmarkEvents {

class BMEvent;
class DocumentationFormatter;
class MPBookmarkEntry;

/**
 * The prototypes of the event types of the running program, which it owns.
 * New events are clones of them, found by category tag, XML event type,
 * number or display name; a comment bookmark stands for anything unknown.
 */
class BmeStore
{
public:
  BmeStore();
  virtual ~BmeStore();
  BmeStore(const BmeStore&) = delete;
  BmeStore& operator=(const BmeStore&) = delete;

  /// Registers the prototype under `tag` and takes ownership of it. A tag
  /// already registered is refused with a warning, and the prototype deleted.
  void addMapping(const std::string& tag, BMEvent* prototype);
  /// A clone of the prototype of `tag`, or a comment of that category.
  BMEvent* cloneByCategory(const std::string& tag) const;
  /// A clone of the prototype of the XML event type, or a comment without category.
  BMEvent* cloneByType(const std::string& type) const;
  /// 0 is the comment prototype, 1 and up the prototypes in registration
  /// order; null for any other number.
  BMEvent* getProtoByIndex(unsigned long index) const;
  /// The prototype of the display name, or the comment prototype.
  BMEvent* getProtoByName(const std::string& name) const;
  /// The registered types plus the comment.
  size_t numPrototypes() const;
  /// Documents every registered type, in byte order of the display names.
  void documentAll(DocumentationFormatter& formatter);

private:
  BMEvent* find_(const std::map<std::string, BMEvent*>& index, const std::string& key) const;

  std::map<std::string, std::unique_ptr<BMEvent>> tagIndex_;
  std::map<std::string, BMEvent*> typeIndex_;
  std::map<unsigned long, BMEvent*> numberIndex_;
  std::map<std::string, BMEvent*> nameIndex_;
  std::unique_ptr<MPBookmarkEntry> comment_;
};

}
}
