#include "plugins/filereader/support/FileFinderSupport.h"

#include "core/text/StringUtils.h"

namespace FUFileFinderSupport
{

bool FindFileByName(const std::set<std::string>& names, const std::string& name, bool caseInsensitive)
{
  if (!caseInsensitive)
    return names.count(name) != 0;
  for (const std::string& held : names)
    if (kelCore::caseCompare(held, name) == 0)
      return true;
  return false;
}

bool CompareSubstrings(const std::string& text, const std::string& part, bool caseInsensitive)
{
  if (text.find(part) != std::string::npos)
    return true;
  return caseInsensitive && kelCore::lowerCase(text).find(kelCore::lowerCase(part)) != std::string::npos;
}

bool ComparePatterns(const std::string& patterns, const std::string& extension, bool caseInsensitive)
{
  if (extension.empty())
    return false;
  return patterns.find(caseInsensitive ? kelCore::lowerCase(extension) : extension) != std::string::npos;
}

bool CompareStrings(const std::string& a, const std::string& b, bool caseInsensitive)
{
  return caseInsensitive ? kelCore::caseCompare(a, b) == 0 : a == b;
}

}
