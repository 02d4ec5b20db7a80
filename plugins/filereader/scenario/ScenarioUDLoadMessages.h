#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include "plugins/filereader/scenario/ErrorCodesUD.h"

// The two message forms of the loader's keyword handlers and external files, each written whole to the model's
// error stream.

/// The text, then the line number and a line break (texts that end in "Line#: ").
inline void writeLineMessageUD(const std::string& text, uint64_t lineNumber)
{
  writeErrorStreamUD(text + std::to_string(lineNumber) + "\n");
}

/// The text, the id or token, ", line #", the line number and a line break.
template <typename Id>
void writeIdLineMessageUD(const std::string& text, const Id& id, uint64_t lineNumber)
{
  std::ostringstream message;
  message << text << id << ", line #" << lineNumber << "\n";
  writeErrorStreamUD(message.str());
}
