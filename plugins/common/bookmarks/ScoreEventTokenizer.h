#pragma once

#include <string>
#include <vector>
#include "utils/text/RegularExpression.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Splits a line of a SCORE event log into its tab-separated columns: a
 * column is a run of characters other than tab and double quote, or such a
 * run followed by a double-quoted part, which may hold tabs. A column that
 * does not begin with a double quote and holds "#" or "//" starts a
 * comment, which ends the line's columns.
 */
class ScoreEventTokenizer
{
public:
  ScoreEventTokenizer();
  virtual ~ScoreEventTokenizer() = default;

  /// Appends the line's columns to `*columns`.
  void parse(const std::string& line, std::vector<std::string>* columns) const;

private:
  UTILS::RegexObject comment_;
  UTILS::RegexObject column_;
};

}
}
