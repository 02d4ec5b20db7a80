#pragma once

#include <string>

/// The extension test of the file finder and its search trees; the other name comparisons are
/// those of utils/files/FileNameMatching.h.
namespace FUFileFinderSupport
{

/// Extensions that are never listed: any extension that occurs in this text (".exe", ".dll", ".so",
/// and also ".ex", ".e", ".dl", ".d", ".s" and a lone ".").
inline constexpr char EXCLUDED_FILE_PATTERNS[] = ".exe,.dll,.so";

/// True when the extension is not empty and occurs in the pattern text (only the extension is
/// lower-cased when case is ignored).
bool ComparePatterns(const std::string& patterns, const std::string& extension, bool caseInsensitive);

}

/// The interface through which the owner of a file finder follows its directory walks.
class FUFileFinderCallback
{
public:
  virtual ~FUFileFinderCallback() = default;
  /// Called with the resolved path of each directory a walk has just listed; non-zero stops the walk.
  virtual int directoryScanned(const std::string& directory) = 0;
};
