#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"

namespace FileReaderPlugin
{

/// Splits one line of a scenario file into its tokens (quotes, escapes and comments as kelCore::tokenizeLine).
using kelCore::tokenizeLine;

/**
 * Reads lines (trailing blanks, carriage returns and tabs removed) until one holds tokens, and leaves them in the
 * list; lineCount grows by one per line read, and from 0 a UTF-8 byte-order mark before the first line is passed
 * over (kelCore::skipByteOrderMark). LINE for such a line; END when the input ends (or fails) before one;
 * TOO_LONG when a line up to it is longer than kelCore::MAX_LINE_LENGTH,
 * which lineCount then counts.
 */
kelCore::LineRead readCommandLine(std::istream& in, std::vector<std::string>& tokens, uint64_t& lineCount);

}
