#pragma once

#include <string>

/// The unescaping that cells apply to every text they are given.
namespace DataTableUtils
{

/// The text with the escapes of the quoted-text writers undone, as kelCore::StringUtils::removeEscapeSlashes does:
/// "\\\\" gives "\\", "\\\"" gives "\"" and "\\0xA" gives a line feed, in one pass from left to right.
std::string removeEscapeSlashes(const std::string& text);

/// The text with each occurrence of `pattern`, searched from the start and then from just behind each
/// inserted replacement, replaced by `replacement`. With `replaceAll` false only the first occurrence is
/// replaced. An empty pattern leaves the text unchanged.
std::string substitute(std::string text, const std::string& pattern, const std::string& replacement, bool replaceAll);

}
