#pragma once

#include <string>
#include <utility>
#include <vector>

namespace UTILS
{

/**
 * An ordered table of prefix replacements: the first entry whose search text begins a string
 * replaces that beginning with its replacement text. Entries are kept in decreasing length of
 * their search text, so a longer prefix is always tried before a shorter one; entries of equal
 * length keep the order in which they were added. A new table compares bytes exactly.
 */
class StringSubstitution
{
public:
  /// Exact byte comparison (true, the initial value) or ASCII comparison without letter case.
  void setCaseSensitive(bool caseSensitive) { caseSensitive_ = caseSensitive; }
  /// Inserts one entry before the first whose search text is shorter.
  void add(const std::string& search, const std::string& replacement);
  /// The text with the first matching prefix replaced, or the text unchanged.
  std::string substitute(const std::string& text) const;
  /// Whether any entry's search text begins the text.
  bool findSearch(const std::string& text) const;

private:
  bool matches_(const std::string& search, const std::string& text) const;

  bool caseSensitive_ = true;
  std::vector<std::pair<std::string, std::string>> entries_;
};

}
