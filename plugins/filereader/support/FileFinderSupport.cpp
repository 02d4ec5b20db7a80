/*
 * Tests a file extension by searching for it as a substring of a pattern text, so ".e" also
 * matches inside ".exe".
 */
#include "plugins/filereader/support/FileFinderSupport.h"

#include "core/text/StringUtils.h"
#include "utils/files/FileNameMatching.h"

namespace FUFileFinderSupport
{

bool ComparePatterns(const std::string& patterns, const std::string& extension, bool caseInsensitive)
{
  return !extension.empty() && UTILS::CompareSubstrings(patterns, caseInsensitive ? kelCore::lowerCase(extension) : extension, false);
}

}
