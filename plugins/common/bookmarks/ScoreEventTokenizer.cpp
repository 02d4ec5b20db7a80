/*
 * Cuts a log line into columns with one expression, then drops everything from the first comment
 * on, leaving alone the columns that the caller's vector held before.
 */
#include "plugins/common/bookmarks/ScoreEventTokenizer.h"

namespace Ternelo2 {
namespace BookmarkEvents {

ScoreEventTokenizer::ScoreEventTokenizer()
  : comment_("(#)|(//)"),
    column_("([^\"\t]*\"[^\"]+\")|([^\"\t]+)")
{
}

void ScoreEventTokenizer::parse(const std::string& line, std::vector<std::string>* columns) const
{
  const size_t first = columns->size();
  for (const UTILS::MatchObject& match : column_.scan(line, false))
    columns->push_back(line.substr(match.start, match.end - match.start));
  for (size_t i = first; i < columns->size(); ++i)
  {
    std::string& column = (*columns)[i];
    if (!column.empty() && column[0] == '"')
      continue;
    const UTILS::MatchObject comment = comment_.match(column, 0, false);
    if (comment.start == 0 && comment.end == 0)
      continue;
    // For columns "A", "B#x" and "C" the mark is at 1 in the second: it becomes "B", i moves to 2,
    // and the resize drops "C".
    if (comment.start > 0)
    {
      column.resize(comment.start);
      ++i;
    }
    columns->resize(i);
    return;
  }
}

}
}
