#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace FileReaderPlugin
{

/**
 * Splits one line of a scenario file into its tokens, replacing what the
 * list held. Tokens are separated by white space; a token that starts with a
 * single quote runs to the next single quote, one that starts with three
 * double quotes to the next three, one that starts with a double quote to the
 * next double quote not escaped by a backslash (to the end of the line when
 * there is none). A "#" or "//" in a token that does not start with a quote
 * begins a comment, which ends the line. Each remaining token loses its
 * enclosing quotes.
 */
void tokenizeLine(const std::string& line, std::vector<std::string>& tokens);

/**
 * Reads lines (trailing blanks, carriage returns and tabs removed) until one
 * holds tokens, and leaves them in the list; lineCount grows by one per line
 * read. False when the input ends (or fails) before such a line.
 */
bool readCommandLine(std::istream& in, std::vector<std::string>& tokens, uint64_t& lineCount);

}
