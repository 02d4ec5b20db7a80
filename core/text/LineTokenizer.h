#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelCore
{

/**
 * Splits one line of a text file into its tokens, replacing what the list
 * held. Tokens are separated by white space (blank, line feed, carriage
 * return, tab); a token that starts with a single quote runs to the next
 * single quote, one that starts with three double quotes to the next three,
 * one that starts with a double quote to the next double quote not escaped by
 * an odd run of backslashes, and the next token starts at the first
 * non-white-space character after the closing quote. A quote that is never
 * closed runs to the end of the line. A "#" or "//" in a token that does not
 * start with a quote begins a comment, which ends the line. Each remaining
 * token loses its enclosing quotes (removeQuotes); backslashes stay, except
 * that a token in single double quotes that ends in a run of backslashes
 * keeps half of that run (its writer doubles the run, so that the closing
 * quote is not escaped).
 * The tokens are views into the line: they stay valid while its text does.
 */
void tokenizeLine(std::string_view line, std::vector<std::string_view>& tokens);

/// The tokens of tokenizeLine above as strings of their own.
void tokenizeLine(const std::string& line, std::vector<std::string>& tokens);

}
