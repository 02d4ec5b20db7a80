#include "utils/text/RegexLineHelpers.h"

#include <climits>

namespace UTILS
{

MatchObject re_match(const RegexObject& pattern, const std::string& subject, unsigned long start, bool withGroups)
{
  // An offset past what the matcher can address finds nothing, as one past the end of the subject does.
  if (start > static_cast<unsigned long>(INT_MAX))
    return MatchObject();
  return pattern.match(subject, static_cast<int>(start), withGroups);
}

std::vector<MatchObject> re_scan(const RegexObject& pattern, const std::string& subject)
{
  return pattern.scan(subject, false);
}

}
