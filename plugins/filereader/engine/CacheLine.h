#pragma once

#include <cstddef>

namespace FileReaderPlugin
{

/// The bytes of a processor cache line: what the reader thread and the GUI thread write apart is kept at least
/// this far apart, and memory is fetched ahead in steps of it.
constexpr size_t CACHE_LINE_BYTES = 64;

}
