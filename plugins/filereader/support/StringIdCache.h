#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace UTILS
{

/// Names and the numeric ids registered under them: one name may carry several ids, one id may
/// stand under several names, and a pair may stand twice. Entries of one name keep their insertion
/// order. Unless the id 0 is allowed, every operation given 0 does nothing. Not thread-safe.
class StringIdCache
{
public:
  explicit StringIdCache(bool allowZeroId);
  virtual ~StringIdCache();

  /// Registers the id under the name, after the name's other entries; duplicates are kept.
  void addString(const std::string& name, uint64_t id);
  /// Moves the first entry of the id (by name, then insertion order) to the new name.
  void changeString(const std::string& newName, uint64_t id);
  /// Removes the first entry of the name that carries the id.
  void removeString(const std::string& name, uint64_t id);
  /// Appends the ids under the name to `ids`, in insertion order.
  void getEntries(const std::string& name, std::vector<uint64_t>& ids) const;
  /// Removes every entry.
  void clear();

private:
  bool ignored_(uint64_t id) const { return id == 0 && !allowZeroId_; }

  bool allowZeroId_;
  std::multimap<std::string, uint64_t> entries_;
};

}
