#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace XML
{

/// The distinct names met in one document, counted by number and by the bytes they hold, within bounds on
/// both. A name is known again by a fingerprint of its bytes (SipHash-2-4, 64 bits) under a key drawn at
/// random for each store, and is not kept itself: expat keeps every name it meets already, and a copy here
/// would double what a document of long names takes. A store holds some 40 bytes a name, whatever its
/// length. A new name whose fingerprint is that of one met before is taken for it and not counted; no
/// document can be made to cause that, as the key is not known, and by chance among 10000 names it happens
/// with a probability below 3e-12.
class DistinctNames
{
public:
  /// What `admit` did with a name.
  enum class Admission
  {
    ADMITTED,    ///< the name was met before, or is new and counted within both bounds
    PAST_COUNT,  ///< the name is new and would make the names more than `maxCount`
    PAST_BYTES   ///< the name is new and would make the names' bytes more than `maxBytes`
  };

  /// An empty store of at most `maxCount` names of `maxBytes` bytes together.
  DistinctNames(size_t maxCount, uint64_t maxBytes);

  /// Counts the name when it is new and keeps both bounds; a name past a bound is not counted.
  Admission admit(std::string_view name);

private:
  /// A fingerprint is already a keyed hash, so the set takes it as its own hash.
  struct Identity
  {
    size_t operator()(uint64_t fingerprint) const noexcept { return static_cast<size_t>(fingerprint); }
  };

  size_t maxCount_;
  uint64_t maxBytes_;
  std::array<uint64_t, 2> key_;
  std::unordered_set<uint64_t, Identity> fingerprints_;
  uint64_t bytes_ = 0;
};

}
