#pragma once

#include <istream>
#include <string>
#include <vector>

namespace Orvane
{

// The argument list that every reader of the command line uses, made from the
// process arguments before anything parses them. "-scl" or "--scl" (any letter
// case) followed by a file name is replaced by the tokens of that command-line
// file; every other argument loses the line breaks, carriage returns and tabs at
// its ends. A command-line file holds white-space separated tokens, quoted
// strings ('...', "...", """...""") staying whole without their quotes, and
// comments from "#" or "//" outside quotes to the end of the line. Errors are
// collected as texts ending in a newline, to be reported once the console exists;
// a file with a line longer than MAX_LINE_LENGTH (core/text/LineReader.h), or whose reading fails, is reported
// with the reason its reading stopped, and only the lines before count.

/// Expands the process arguments argv[1] to argv[argc-1] into `arguments`, appending error texts to `errors`.
void expandCommandLineFiles(int argc, const char* const* argv, std::vector<std::string>& arguments,
  std::vector<std::string>& errors);

/// Expands the process arguments (program name not included) into `arguments`, appending error texts to `errors`.
void expandCommandLineFiles(const std::vector<std::string>& processArguments, std::vector<std::string>& arguments,
  std::vector<std::string>& errors);

/// Appends the tokens of a command-line file, line by line, until the end of the stream. Why the reading stopped
/// before the end, keeping the tokens of the lines before: a line longer than MAX_LINE_LENGTH ("Line N is longer
/// than M bytes") or a failed read ("Read failed"); empty when the whole stream was read.
std::string readCommandLineFile(std::istream& in, std::vector<std::string>& tokens);

}
