#pragma once

#include <cstddef>
#include <cstdint>

namespace kelCore
{

/// How many items ahead the loops over items that each live apart from the others ask for their
/// memory: waiting for each in turn costs more than the work on it.
constexpr size_t kPrefetchAhead = 4;

/// Asks for the `bytes` of memory at `address` (every cache line they touch) ahead of their use.
/// Asking never faults, whatever the address.
inline void prefetchBytes(const void* address, size_t bytes)
{
  constexpr std::uintptr_t kCacheLine = 64;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(address);
  for (std::uintptr_t line = start & ~(kCacheLine - 1); line < start + bytes; line += kCacheLine)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

/// Asks for the memory of `*item` ahead of its use.
template <typename T>
void prefetch(const T* item)
{
  prefetchBytes(item, sizeof(T));
}

}
