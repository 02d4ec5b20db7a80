#pragma once

// Readers of the fields of generic-data command values.

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Plugin {

/// The text split at the separators; runs of separators count as one when `skipEmpty`.
std::vector<std::string> splitFields(const std::string& text, const char* separators, bool skipEmpty);

/// Reads a font field "file size": with exactly two words the second must be an unsigned number
/// (false otherwise) and gives the size; with one word or more than two the first word is the font
/// and the size stays; with no word both stay.
bool parseFontField(const std::string& field, std::string& font, uint32_t& size);

/// Warns of a command's value it cannot take: "ORVANE_<command> <value><suffix>", where `command` is the
/// command's name, with its arguments where the warning names them.
void warnOfValue(const std::string& command, const std::string& value, const char* suffix);

}
