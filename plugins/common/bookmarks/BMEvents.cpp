/*
 * Holds the helpers that the event types share: escaping and splitting of text forms, conversion
 * of alignments, colours and numbers, and the tests for when an event is due. quotedTextField and
 * tokenizeText are counterparts, so a change to the escapes of one must be matched in the other.
 * The due tests keep no state of their own; each event passes in its flag and times by reference.
 */
#include <cctype>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <QString>
#include "core/text/StringUtils.h"
#include "utils/qt/FilenameFormatter.h"
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

/// What the text writers put for a line break after the back slash.
const std::string ESCAPED_LINE_FEED = "0xA";

}

std::string BMEvent::compress_(const UTILS::FilenameFormatter* formatter, const std::string& name) const
{
  // Without a formatter the name is stored as it stands, and an empty name stays empty instead of
  // being turned into a path.
  if (formatter == nullptr || name.empty())
    return name;
  return formatter->compress(QString::fromStdString(name)).toStdString();
}

std::string BMEvent::expand_(const UTILS::FilenameFormatter* formatter, const std::string& name) const
{
  if (formatter == nullptr || name.empty())
    return name;
  return formatter->expand(QString::fromStdString(name)).toStdString();
}

std::string BMEvent::horzAlignStr_(HorizontalAlignment alignment) const
{
  switch (alignment)
  {
  case ALIGN_LEFT:
    return "L";
  case ALIGN_RIGHT:
    return "R";
  default:
    return "C";
  }
}

std::string BMEvent::vertAlignStr_(VerticalAlignment alignment) const
{
  switch (alignment)
  {
  case ALIGN_MIDDLE:
    return "C";
  case ALIGN_BOTTOM:
    return "B";
  // Middle is written as "C", the same letter as the horizontal centre, so a letter has meaning
  // only together with its axis.
  default:
    return "T";
  }
}

BMEvent::HorizontalAlignment BMEvent::horzAlignEnum_(const std::string& text) const
{
  if (text == "L")
    return ALIGN_LEFT;
  if (text == "R")
    return ALIGN_RIGHT;
  return ALIGN_CENTER;
}

BMEvent::VerticalAlignment BMEvent::vertAlignEnum_(const std::string& text) const
{
  if (text == "T")
    return ALIGN_TOP;
  if (text == "B")
    return ALIGN_BOTTOM;
  // "C" gets here without a test of its own, as does any unknown text. Unknown text therefore
  // reads as middle, while vertAlignStr_ falls back to top.
  return ALIGN_MIDDLE;
}

std::vector<std::string> tokenizeText(const std::string& text)
{
  std::vector<std::string> tokens;
  std::string token;
  bool escaped = false;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i)
  {
    const char c = text[i];
    if (escaped)
    {
      escaped = false;
      if (text.compare(i, ESCAPED_LINE_FEED.size(), ESCAPED_LINE_FEED) == 0)
      {
        token += '\n';
        // Skips two of the three characters of "0xA"; the loop's own increment passes the third.
        i += ESCAPED_LINE_FEED.size() - 1;
      }
      else
        token += (c == 'n') ? '\n' : c;
    }
    else if (c == '\\')
      escaped = true;
    else if (c == '"')
    {
      // The quotes stay in the token, so an empty quoted field is still a non-empty token and is
      // not lost. Text directly before an opening quote joins the field: ab"c d" is one token.
      token += c;
      if (quoted)
      {
        tokens.push_back(token);
        token.clear();
      }
      quoted = !quoted;
    }
    else if (!quoted && std::string_view(kelCore::STR_WHITE_SPACE_CHARS).find(c) != std::string::npos)
    {
      if (!token.empty())
      {
        tokens.push_back(token);
        token.clear();
      }
    }
    else
      token += c;
  }
  // Keeps the last unquoted word and also a field whose closing quote is missing. A lone back
  // slash at the very end is dropped.
  if (!token.empty())
    tokens.push_back(token);
  return tokens;
}

std::vector<std::string> textFormFields(const std::string& text)
{
  std::vector<std::string> fields = tokenizeText(text);
  kelCore::removeQuotes(fields);
  return fields;
}

bool dueOnce(const kelCore::TimeStamp& now, bool isJump, const kelCore::TimeStamp& time, bool& executed)
{
  if (now < time)
  {
    if (isJump)
      executed = false;
    return false;
  }
  // With a time of 10, playing through 9, 10 and 11 is due only at 10. A jump to 12 is due again,
  // and a jump to 5 clears the flag so that playing on to 10 is due once more.
  if (executed && !isJump)
    return false;
  executed = true;
  return true;
}

Due dueFromLastSeen(const kelCore::TimeStamp& now, bool isJump, const kelCore::TimeStamp& time, bool& executed,
  kelCore::TimeStamp& lastSeen)
{
  if (isJump)
  {
    if (now == time)
      return Due::FORCED;
    if (now > time)
      return Due::IF_NOT_EXECUTED;
    executed = false;
    lastSeen = now;
    return Due::NO;
  }
  if (executed)
    return Due::NO;
  // With a time of 10, a last seen time of 8 and a clock at 12, the step has crossed the time and
  // is due. Neither executed nor lastSeen changes here, so the caller must set executed or the
  // next playing step is due again.
  if (lastSeen <= time && now >= time)
    return Due::FORCED;
  lastSeen = now;
  return Due::NO;
}

std::string quotedTextField(const std::string& name)
{
  // The first pass protects the name for the event's reading, the second protects that result for
  // the line's reading. The name A"B becomes A\"B and then A\\\"B.
  const std::string once = kelCore::StringUtils::addEscapeSlashes(name, true);
  return "\\\"" + kelCore::StringUtils::addEscapeSlashes(once, false) + "\\\"";
}

std::string numberText(double value, int digits)
{
  std::ostringstream out;
  out.precision(digits);
  out << value;
  return out.str();
}

std::string colorText(uint32_t color)
{
  // Two characters of prefix, eight digits and the closing null fill the eleven exactly.
  char text[11];
  std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned int>(color));
  return text;
}

uint32_t colorFromText(const std::string& text)
{
  // Digits shifted into 32 bits keep the low 32 bits of any longer number.
  const bool prefixed = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  uint32_t color = 0;
  for (size_t i = prefixed ? 2 : 0; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i)
  {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    // Digits sort before letters, so after lower-casing one comparison tells them apart: 'c' gives
    // 12.
    color = color << 4 | static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
  }
  return color;
}

bool BMEventPriorityLessThan(const BMEvent* a, const BMEvent* b)
{
  if (a == nullptr || b == nullptr)
    return false;
  return a->priorityOrder() < b->priorityOrder();
}

}
}
