#pragma once

#include <set>
#include <string>

/// The comparisons of paths, file names and extensions that the file finders use to keep their
/// search and skip lists free of covered paths, to choose the files they record and to look a name
/// up among a directory's files. The last argument of each asks for a case-insensitive comparison.
namespace UTILS
{

/// Extensions whose entries the file finder's directory trees never record nor descend.
inline constexpr char EXCLUDED_FILE_PATTERNS[] = "*.exe,*.dll,*.so";

/// True when `part` occurs anywhere in `text` (an empty part occurs in every text).
bool CompareSubstrings(const std::string& text, const std::string& part, bool caseInsensitive);
/// True when the extension ("so", ".so" or "*.so") is one of the comma-separated patterns ("*.exe,*.so");
/// an empty extension is none. With `caseInsensitive` only the extension is lower-cased.
bool ComparePatterns(const std::string& patterns, const std::string& extension, bool caseInsensitive);
/// True when both texts are equal.
bool CompareStrings(const std::string& a, const std::string& b, bool caseInsensitive);
/// True when the set holds the name.
bool FindFileByName(const std::set<std::string>& names, const std::string& name, bool caseInsensitive);

}
