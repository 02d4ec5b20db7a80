#pragma once

#include <cstddef>
#include <cstdint>

namespace kelCore
{

/// How many items ahead the loops over items that each live apart from the others ask for their
/// memory: waiting for each in turn costs more than the work on it.
constexpr size_t kPrefetchAhead = 4;

/// Asks for the `bytes` of memory at `address` (every cache line they touch) ahead of their use,
/// ready for writing when `forWriting`: then the lines leave another thread's cache at once, so that
/// the stores that follow need not wait for them. Fetching for writing needs a caller compiled for
/// it (`__attribute__((target("prfchw")))`); elsewhere it fetches for reading. Asking never faults,
/// whatever the address.
inline void prefetchBytes(const void* address, size_t bytes, bool forWriting = false)
{
  constexpr std::uintptr_t kCacheLine = 64;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(address);
  for (std::uintptr_t line = start & ~(kCacheLine - 1); line < start + bytes; line += kCacheLine)
    if (forWriting)
      __builtin_prefetch(reinterpret_cast<const void*>(line), 1);
    else
      __builtin_prefetch(reinterpret_cast<const void*>(line), 0);
}

/// Asks for `Lines` whole cache lines from `address`, where a cache line starts (an object aligned to one), ahead of
/// their use, as prefetchBytes does; the count is fixed, so that the fetches are a few instructions without a loop.
template <size_t Lines>
inline void prefetchLines(const void* address, bool forWriting = false)
{
  constexpr size_t kCacheLine = 64;
  const char* const start = static_cast<const char*>(address);
  for (size_t line = 0; line < Lines; ++line)
    if (forWriting)
      __builtin_prefetch(start + line * kCacheLine, 1);
    else
      __builtin_prefetch(start + line * kCacheLine, 0);
}

/// Asks for the memory from `first` up to `end` (not included) ahead of its use: members of an
/// object laid out together, from the first to the one after the last.
inline void prefetchRange(const void* first, const void* end)
{
  prefetchBytes(first, static_cast<size_t>(static_cast<const char*>(end) - static_cast<const char*>(first)));
}

/// Asks for the memory of `*item` ahead of its use.
template <typename T>
void prefetch(const T* item)
{
  prefetchBytes(item, sizeof(T));
}

}
