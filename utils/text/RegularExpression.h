#pragma once

#include <string>
#include <utility>
#include <vector>

struct real_pcre;
struct pcre_extra;

namespace UTILS
{

/// One match of a pattern in a text: byte offsets of its start and just past
/// its end, and the same pair for each capture group from 1 on ((-1, -1) for a
/// group that took no part in the match).
struct MatchObject
{
  int start = 0;
  int end = 0;
  std::vector<std::pair<int, int>> groups;
};

/// A compiled and studied PCRE pattern that owns its compiled data. A pattern
/// that does not compile still gives an object, which never matches and keeps
/// the compiler's error text and offset; the failure is also written to the
/// notification stream at error severity (a failed study, which only costs
/// speed, is kept in the object alone). Matching only reads the object, so
/// one instance may serve several threads at once.
class RegexObject
{
public:
  /// Compiles the pattern with no options and studies it.
  explicit RegexObject(const std::string& pattern);
  /// Releases the compiled pattern and the study data.
  ~RegexObject();

  RegexObject(const RegexObject&) = delete;
  RegexObject& operator=(const RegexObject&) = delete;

  /// The matches of the pattern in the text, left to right and without overlap, each search starting where the
  /// previous match ended; capture groups are recorded only with `withGroups` (and not at all for a pattern of more
  /// than 32 groups). An empty match at offset 0 ends the scan at once; one further on is kept and the next search
  /// starts one character after it.
  std::vector<MatchObject> scan(const std::string& text, bool withGroups) const;

  /// The first match at or after byte `offset` of the text; the groups are recorded only with `withGroups` (and not
  /// at all for a pattern of more than 32 groups). No match gives start 0, end 0 and no groups.
  MatchObject match(const std::string& text, int offset, bool withGroups) const;

  /// True when the pattern compiled.
  bool isValid() const { return compiled_ != nullptr; }
  /// The compiler's message for the last compile or study error; null when there was none.
  const char* errorText() const { return errorText_; }
  /// Position in the pattern where compiling failed.
  int errorOffset() const { return errorOffset_; }

private:
  real_pcre* compiled_ = nullptr;
  pcre_extra* study_ = nullptr;
  const char* errorText_ = nullptr;
  int errorOffset_ = 0;
};

/// The text with every match replaced by the value of the environment variable it names: the match without its first
/// character, or, when that character is followed by '(', without its first two and its last; an unset variable
/// gives "". The text comes back unchanged when the pattern does not match it.
std::string re_sub_env(const RegexObject& pattern, const std::string& text);

/// The subject with its matches (the first `count` of them, or all when `count` is 0) replaced by the replacement, in
/// which \N (a backslash and a run of digits) stands for the text of group N: \0 for the whole match, "" for a group
/// that does not exist or took no part. The subject comes back unchanged when the pattern does not match it.
std::string re_sub(const RegexObject& pattern, const std::string& replacement, const std::string& subject,
  unsigned int count);

/// The text without its outer quotes (kelCore::removeQuotes).
std::string remove_quotes(const std::string& text);
/// Removes the outer quotes of every element in place; a null pointer does nothing.
void remove_quotes(std::vector<std::string>* texts);

}
