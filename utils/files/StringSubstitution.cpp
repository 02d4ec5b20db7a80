/*
 * Replaces the beginning of a text by table lookup: add() keeps the entries sorted, while
 * substitute() and findSearch() scan them through matches_() and stop at the first hit.
 */
#include "utils/files/StringSubstitution.h"

#include <strings.h>

namespace UTILS
{

void StringSubstitution::add(const std::string& search, const std::string& replacement)
{
  auto place = entries_.begin();
  // With "abc" and "ab" stored, a new "ab" passes both and lands last, so the earlier "ab" still
  // wins.
  while (place != entries_.end() && place->first.size() >= search.size())
    ++place;
  entries_.emplace(place, search, replacement);
}

std::string StringSubstitution::substitute(const std::string& text) const
{
  for (const auto& entry : entries_)
    if (matches_(entry.first, text))
      return entry.second + text.substr(entry.first.size());
  return text;
}

bool StringSubstitution::findSearch(const std::string& text) const
{
  for (const auto& entry : entries_)
    if (matches_(entry.first, text))
      return true;
  return false;
}

bool StringSubstitution::matches_(const std::string& search, const std::string& text) const
{
  // A match therefore implies that the substr() position in substitute() is within the text.
  if (text.size() < search.size())
    return false;
  if (caseSensitive_)
    return text.compare(0, search.size(), search) == 0;
  return strncasecmp(text.c_str(), search.c_str(), search.size()) == 0;
}

}
