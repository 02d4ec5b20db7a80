#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "utils/text/RegularExpression.h"

namespace UTILS
{

/// Line helpers over a compiled pattern: words of a line and the comment at their end.

/// The first match of the pattern in the subject at or after byte `start`, with its capture groups when
/// `withGroups`; start 0, end 0 and no groups when there is none (callers treat a match from 0 to 0 the same way).
MatchObject re_match(const RegexObject& pattern, const std::string& subject, unsigned long start, bool withGroups);

/// The successive matches of the pattern in the subject, each search starting where the previous match ended;
/// groups are not collected. The scan ends at the first match from 0 to 0.
std::vector<MatchObject> re_scan(const RegexObject& pattern, const std::string& subject);

/// Cuts the comment off a line's words: at the first word that does not begin with a double quote and in which the
/// pattern matches, that word is cut before the match (and removed when the match starts it) and every later word is
/// removed. Words without a match stay as they are.
template <typename Words>
void re_comment(Words* words, const RegexObject& comment)
{
  for (auto word = words->begin(); word != words->end(); ++word)
  {
    if (!word->empty() && (*word)[0] == '"')
      continue;
    const MatchObject match = re_match(comment, *word, 0, true);
    if (match.end == 0)
      continue;
    if (match.start == 0)
    {
      words->erase(word, words->end());
    }
    else
    {
      word->erase(static_cast<size_t>(match.start));
      words->erase(std::next(word), words->end());
    }
    return;
  }
}

}
