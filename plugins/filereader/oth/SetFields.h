#pragma once

#include <cstddef>
#include <string>
#include "plugins/filereader/oth/OTHUtils.h"

namespace OthLib
{

/// Cuts the text of one set into its identifier and its fields. The text is trimmed of white
/// space at both ends once; the fields themselves are not trimmed. A field is the remaining
/// text before its first "/" (all of it when there is none), and the remaining text becomes
/// what follows that "/" (empty when there is none), so two slashes in a row give an empty
/// field and a trailing "/" leaves an empty remainder.
class SetFields
{
public:
  /// Trims the text and takes the identifier off its front.
  explicit SetFields(const std::string& text);

  /// The text before the first "/" of the trimmed text.
  const std::string& identifier() const { return identifier_; }
  /// True when the identifier is exactly `name` (case counts) and some text follows it.
  bool opens(const char* name) const { return !rest_.empty() && !identifier_.empty() && identifier_ == name; }
  /// True when nothing remains.
  bool atEnd() const { return rest_.empty(); }
  /// The remaining text, "/" characters included.
  const std::string& remainder() const { return rest_; }
  /// Takes the next field off the front of the remaining text.
  std::string next();

private:
  std::string rest_;
  std::string identifier_;
};

/// How a field is taken into its member.
enum class FieldRead
{
  Required,  ///< an empty field refuses the set
  Optional,  ///< an empty field leaves the member as it was
  Always,    ///< the member takes the field even when it is empty
  Skipped    ///< the field is taken and dropped
};

/// What may follow a field.
enum class FieldEnd
{
  MoreMustFollow,  ///< an empty remainder refuses the set
  MayEnd,          ///< an empty remainder ends the set, accepted
  Last             ///< the set ends here, accepted; further text is ignored
};

/// Short names of the reading rules, for the rule tables of the sets.
inline constexpr FieldRead REQUIRED = FieldRead::Required;
inline constexpr FieldRead OPTIONAL = FieldRead::Optional;
inline constexpr FieldEnd MORE = FieldEnd::MoreMustFollow;
inline constexpr FieldEnd MAY_END = FieldEnd::MayEnd;

/// When a field that must be followed by more text is refused for an empty remainder.
enum class EndCheck
{
  BeforeStoring,  ///< the field is not stored
  AfterStoring    ///< the field is stored first (the overlay sets)
};

/// One field of a set: its member (null for a field that is not kept) and its reading rules.
template <class Set>
struct FieldRule
{
  std::string Set::*member;
  FieldRead read;
  FieldEnd end;
};

/// Reads the fields of a set after its identifier by the rules, in order. Returns true when the
/// set is accepted; fields stored before a refusal stay stored. Text after the last rule is ignored.
template <class Set, size_t N>
bool readFields(SetFields& fields, Set& set, const FieldRule<Set> (&rules)[N], EndCheck check)
{
  for (const FieldRule<Set>& rule : rules)
  {
    std::string field = fields.next();
    if (rule.read == FieldRead::Required && field.empty())
      return false;
    const bool endRefuses = rule.end == FieldEnd::MoreMustFollow && fields.atEnd();
    if (endRefuses && check == EndCheck::BeforeStoring)
      return false;
    if (rule.member != nullptr && rule.read != FieldRead::Skipped && (rule.read == FieldRead::Always || !field.empty()))
      set.*rule.member = std::move(field);
    if (endRefuses)
      return false;
    if (rule.end == FieldEnd::Last || (rule.end == FieldEnd::MayEnd && fields.atEnd()))
      return true;
  }
  return true;
}

/// The identifier and the members of the rules (empty for a field that is not kept) joined by "/",
/// folded into network lines.
template <class Set, class Rule, size_t N>
std::string packFields(const char* identifier, const Set& set, const Rule (&rules)[N])
{
  std::string text = identifier;
  for (const Rule& rule : rules)
  {
    text += '/';
    if (rule.member != nullptr)
      text += set.*rule.member;
  }
  return formatMessageForNetwork(text);
}

}

namespace OthLib
{

/// Reads an overlay set (OVLY, AREAM and the drawn elements): refused for an empty text, fewer than
/// `minimumTokens` tokens (OthLib::tokenCount) or another identifier; then the fields by the rules,
/// each stored before what follows it is checked. Returns 0 when read, 1 when refused.
template <class Set, size_t N>
int unpackOverlaySet(const std::string& text, const char* identifier, size_t minimumTokens, Set& set,
  const FieldRule<Set> (&rules)[N])
{
  if (text.empty() || tokenCount(text) < minimumTokens)
    return 1;
  SetFields fields(text);
  if (!fields.opens(identifier))
    return 1;
  return readFields(fields, set, rules, EndCheck::AfterStoring) ? 0 : 1;
}

}
