#include "utils/text/RegularExpression.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <pcre.h>

#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"

namespace UTILS
{

namespace
{

/// Room for the whole match and 32 capture groups, with PCRE's working third.
constexpr int MATCH_VECTOR_SIZE = 99;

/// A back-reference \N of a replacement text: its span in the replacement and the group it names.
struct BackReference
{
  size_t start;
  size_t end;
  long group;
};

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

/// The back-references of a replacement. The pattern matches a backslash and one digit, but the whole run of
/// digits after the backslash names the group, so \12 is group 12.
std::vector<BackReference> backReferences(const std::string& replacement)
{
  static const RegexObject backslash_re("\\\\\\d");
  std::vector<BackReference> references;
  for (const MatchObject& match : backslash_re.scan(replacement, false))
  {
    const size_t digits = static_cast<size_t>(match.start) + 1;
    size_t end = digits;
    while (end < replacement.size() && isDigit(replacement[end]))
      ++end;
    // A number too large to read keeps this value, which names no group.
    long group = LONG_MAX;
    std::from_chars(replacement.data() + digits, replacement.data() + end, group);
    references.push_back({static_cast<size_t>(match.start), end, group});
  }
  return references;
}

/// The text of group `group` of the match: 0 the whole match; "" for a group not recorded or not taking part.
std::string groupText(const std::string& subject, const MatchObject& match, long group)
{
  if (group == 0)
    return subject.substr(match.start, match.end - match.start);
  if (group < 0 || static_cast<unsigned long>(group) > match.groups.size())
    return "";
  const auto& [start, end] = match.groups[group - 1];
  if (start < 0 || end < start)
    return "";
  return subject.substr(start, end - start);
}

/// The variable a reference names: the match after its marker, and inside the brackets when the marker is followed by '('.
std::string variableName(const std::string& text, const MatchObject& match)
{
  const bool bracketed = match.start + 1 < match.end && text[match.start + 1] == '(';
  const int first = match.start + (bracketed ? 2 : 1);
  const int last = bracketed ? match.end - 1 : match.end;
  return last > first ? text.substr(first, last - first) : std::string();
}

}

RegexObject::RegexObject(const std::string& pattern)
{
  compiled_ = pcre_compile(pattern.c_str(), 0, &errorText_, &errorOffset_, nullptr);
  if (compiled_ == nullptr)
  {
    // Beyond the error kept in the object, the failure is written out: a pattern that never matches makes every
    // substitution give its text back unchanged, which no caller could tell from a text without references.
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Regular expression \"" << pattern
        << "\" failed to compile at offset " << errorOffset_ << ": " << errorText_ << std::endl;
    return;
  }
  // A failed study only costs speed: the pattern still matches without study data, and the error stays in the
  // object alone.
  study_ = pcre_study(compiled_, 0, &errorText_);
}

RegexObject::~RegexObject()
{
  if (study_ != nullptr)
    pcre_free_study(study_);
  if (compiled_ != nullptr)
    pcre_free(compiled_);
}

MatchObject RegexObject::match(const std::string& text, int offset, bool withGroups) const
{
  MatchObject match;
  if (compiled_ == nullptr)
    return match;
  if (text.size() > static_cast<size_t>(INT_MAX))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Text of " << text.size()
        << " bytes is too long for regular expression matching" << std::endl;
    return match;
  }
  int vector[MATCH_VECTOR_SIZE];
  const int count =
    pcre_exec(compiled_, study_, text.data(), static_cast<int>(text.size()), offset, 0, vector, MATCH_VECTOR_SIZE);
  if (count < 0)
    return match;
  match.start = vector[0];
  match.end = vector[1];
  // A count of 0 means the groups did not fit: the match is kept without them.
  if (withGroups)
    for (int group = 1; group < count; ++group)
      match.groups.emplace_back(vector[2 * group], vector[2 * group + 1]);
  return match;
}

std::vector<MatchObject> RegexObject::scan(const std::string& text, bool withGroups) const
{
  std::vector<MatchObject> matches;
  const int length = static_cast<int>(std::min(text.size(), static_cast<size_t>(INT_MAX)));
  int offset = 0;
  while (offset <= length)
  {
    MatchObject found = match(text, offset, withGroups);
    const bool empty = found.start == found.end;
    // No match, and an empty match at offset 0, end the scan.
    if (empty && found.start == 0)
      break;
    // Searching again from the end of an empty match would find the same match.
    offset = empty ? found.end + 1 : found.end;
    matches.push_back(std::move(found));
  }
  return matches;
}

std::string re_sub_env(const RegexObject& pattern, const std::string& text)
{
  const std::vector<MatchObject> matches = pattern.scan(text, false);
  if (matches.empty())
    return text;
  std::string result;
  size_t copied = 0;
  for (const MatchObject& match : matches)
  {
    result.append(text, copied, match.start - copied);
    const std::string name = variableName(text, match);
    if (const char* value = std::getenv(name.c_str()))
      result.append(value);
    copied = match.end;
  }
  result.append(text, copied, std::string::npos);
  return result;
}

std::string re_sub(const RegexObject& pattern, const std::string& replacement, const std::string& subject,
  unsigned int count)
{
  const std::vector<BackReference> references = backReferences(replacement);
  const std::vector<MatchObject> matches = pattern.scan(subject, !references.empty());
  if (matches.empty())
    return subject;
  std::string result;
  size_t copied = 0;
  size_t replaced = 0;
  for (const MatchObject& match : matches)
  {
    if (count != 0 && replaced == count)
      break;
    result.append(subject, copied, match.start - copied);
    size_t literal = 0;
    for (const BackReference& reference : references)
    {
      result.append(replacement, literal, reference.start - literal);
      result.append(groupText(subject, match, reference.group));
      literal = reference.end;
    }
    result.append(replacement, literal, std::string::npos);
    copied = match.end;
    ++replaced;
  }
  result.append(subject, copied, std::string::npos);
  return result;
}

std::string remove_quotes(const std::string& text)
{
  return kelCore::removeQuotes(text);
}

void remove_quotes(std::vector<std::string>* texts)
{
  if (texts != nullptr)
    kelCore::removeQuotes(*texts);
}

}
