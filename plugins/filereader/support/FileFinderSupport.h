#pragma once

#include <set>
#include <string>

/// The name matching shared by the file finder and its search trees.
namespace FUFileFinderSupport
{

/// Extensions that are never listed: any extension that occurs in this text (".exe", ".dll", ".so",
/// and also ".ex", ".e", ".dl", ".d", ".s" and a lone ".").
inline constexpr char EXCLUDED_FILE_PATTERNS[] = ".exe,.dll,.so";

/// True when the name is in the set.
bool FindFileByName(const std::set<std::string>& names, const std::string& name, bool caseInsensitive);
/// True when `part` occurs in `text` (an empty part occurs everywhere).
bool CompareSubstrings(const std::string& text, const std::string& part, bool caseInsensitive);
/// True when the extension is not empty and occurs in the pattern text (only the extension is
/// lower-cased when case is ignored).
bool ComparePatterns(const std::string& patterns, const std::string& extension, bool caseInsensitive);
/// True when both texts are equal.
bool CompareStrings(const std::string& a, const std::string& b, bool caseInsensitive);

}

/// The interface through which the owner of a file finder follows its directory walks.
class FUFileFinderCallback
{
public:
  virtual ~FUFileFinderCallback() = default;
  /// Called with the resolved path of each directory a walk has just listed; non-zero stops the walk.
  virtual int directoryScanned(const std::string& directory) = 0;
};
