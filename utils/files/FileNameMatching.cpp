#include "utils/files/FileNameMatching.h"

#include "core/text/StringUtils.h"

namespace UTILS
{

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
  std::string needle = extension[0] == '*' ? extension : (extension[0] == '.' ? "*" : "*.") + extension;
  if (caseInsensitive)
    needle = kelCore::lowerCase(needle);
  // Every needle begins with '*', so an occurrence starts at a pattern's own '*'; it names the whole
  // pattern when the list or the pattern ends right after it.
  for (size_t at = patterns.find(needle); at != std::string::npos; at = patterns.find(needle, at + needle.size() + 1))
  {
    const size_t end = at + needle.size();
    if (end == patterns.size() || patterns[end] == ',')
      return true;
  }
  return false;
}

bool CompareStrings(const std::string& a, const std::string& b, bool caseInsensitive)
{
  return caseInsensitive ? kelCore::caseCompare(a, b) == 0 : a == b;
}

bool FindFileByName(const std::set<std::string>& names, const std::string& name, bool caseInsensitive)
{
  if (!caseInsensitive)
    return names.count(name) != 0;
  for (const std::string& held : names)
    if (kelCore::caseCompare(held, name) == 0)
      return true;
  return false;
}

}
