#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace XML
{

/// SipHash-2-4 of the bytes under the 128-bit key (its two little-endian words): a keyed 64-bit hash whose values
/// cannot be foretold, nor two bytes strings of one value be found, without the key.
uint64_t sipHash24(const std::array<uint64_t, 2>& key, std::string_view bytes);

}
