#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string_view>

namespace kelCore
{

/// The length of the UTF-8 sequence of one code point that starts at `pos` of the text (1 for an ASCII byte), or 0
/// where none does: a byte that leads no sequence, a sequence cut short by the end of the text or by a byte that
/// does not continue it, an overlong form, a surrogate and a code point beyond U+10FFFF.
size_t utf8SequenceLength(std::string_view text, size_t pos);

/// The number (from 1) of the first line of the stream, read to its end from where it stands, that is not UTF-8
/// text, as a line of a file saved as Latin-1 is not where it holds a letter outside ASCII; 0 where every line is.
/// Lines end at line feeds.
uint64_t firstLineNotUtf8(std::istream& in);

}
