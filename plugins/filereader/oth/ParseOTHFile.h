#pragma once

#include <memory>
#include <string>
#include <vector>

namespace OthLib
{

class OTHMessage;

/// Reads an OTH-Gold file and appends one new message for every message text,
/// cut at its ENDAT line, whose parse did not fail; messages already in the list stay. Set lines are
/// recognised by their names, ignoring case; continuation lines ("/" first) are joined to the set line
/// before them; everything else is dropped. With `verbose` each message text goes to the standard output
/// before it is parsed. Returns false when the file was read to its end, true when `messages` is null,
/// or, after a line on the standard error stream, when the file cannot be opened (nothing appended) or
/// a line is longer than kelCore::MAX_LINE_LENGTH (the messages before it stay).
bool ParseOTHFile(const std::string& fileName, std::vector<std::unique_ptr<OTHMessage>>* messages, bool verbose);


}
