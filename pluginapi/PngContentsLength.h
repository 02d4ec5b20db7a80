#pragma once

#include <cstddef>
#include <cstdint>

namespace PIGUI
{

/// The most PNG bytes that a walk over an icon's contents reads (64 MiB).
constexpr size_t PNG_CONTENTS_LIMIT = size_t(64) * 1024 * 1024;

/**
 * The length of the PNG file whose contents start at contents, found by
 * walking its chunks: after the eight-byte signature each chunk is a
 * big-endian data length n, a four-letter type, n data bytes and a CRC, and
 * the file ends after the chunk of type "IEND". Returns 0 for an invalid
 * file: a wrong signature, a chunk length above 2^31-1, a type that is not
 * four ASCII letters, or a walk that would pass the bytes available (at
 * most PNG_CONTENTS_LIMIT). No length travels with icon contents; given no
 * count the walk relies on the plug-in handing over a complete file and
 * reads up to its end or the limit.
 */
size_t pngContentsLength(const unsigned char* contents, size_t available = PNG_CONTENTS_LIMIT);

}
