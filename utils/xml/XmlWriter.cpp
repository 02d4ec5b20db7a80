#include "utils/xml/XmlWriter.h"

#include <algorithm>
#include "core/text/Utf8Text.h"

namespace XML
{

namespace
{
/// Length of the UTF-8 sequence that starts at `pos`, or 0 when none does. A sequence must be of
/// a character that XML holds: what is no UTF-8 (kelCore::utf8SequenceLength) and the non-characters
/// U+FFFE and U+FFFF (EF BF BE and EF BF BF) do not count, since a reader refuses the whole document for one.
size_t utf8Sequence(const std::string& text, size_t pos)
{
  const size_t length = kelCore::utf8SequenceLength(text, pos);
  if (length == 3 && text.compare(pos, 2, "\xEF\xBF") == 0 && (static_cast<unsigned char>(text[pos + 2]) & 0xFE) == 0xBE)
    return 0;
  return length;
}

/// The text as UTF-8 without the control characters that no XML 1.0 document may hold, even as
/// references (all below a blank but tab, line feed and carriage return): written, one of them would
/// leave the whole document unreadable.
std::string toUtf8(const std::string& text)
{
  std::string out;
  for (size_t pos = 0; pos < text.size();)
  {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
    {
      ++pos;
      continue;
    }
    const size_t length = byte < 0x80 ? 1 : utf8Sequence(text, pos);
    if (length > 0)
    {
      out.append(text, pos, length);
      pos += length;
      continue;
    }
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
    ++pos;
  }
  return out;
}

/// The text in a CDATA section; a "]]>" inside is split across two sections.
std::string cdata(const std::string& text)
{
  std::string out = "<![CDATA[";
  for (size_t pos = 0; pos < text.size(); ++pos)
  {
    if (text.compare(pos, 3, "]]>") == 0)
    {
      out += "]]]]><![CDATA[>";
      pos += 2;
    }
    else
      out += text[pos];
  }
  return out + "]]>";
}

/// Element text with every line break character (carriage return or line feed) as its character
/// reference, so that a reader gets the text back as it was, and each line that holds markup
/// characters or tabs in a CDATA section of its own.
std::string elementText(const std::string& text)
{
  std::string out;
  for (size_t begin = 0; begin <= text.size();)
  {
    const size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
    const std::string line = text.substr(begin, end - begin);
    out += line.find_first_of("><&\t") == std::string::npos ? line : cdata(line);
    if (end == text.size())
      break;
    out += text[end] == '\r' ? "&#xD;" : "&#xA;";
    begin = end + 1;
  }
  return out;
}

/// An attribute value with the markup characters, the double quote and the white space that a
/// reader would normalise written as references.
std::string attributeValue(const std::string& value)
{
  std::string out;
  for (const char c : value)
  {
    switch (c)
    {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\t': out += "&#x9;"; break;
    case '\n': out += "&#xA;"; break;
    case '\r': out += "&#xD;"; break;
    default: out += c;
    }
  }
  return out;
}

/// A comment's text with every "--" broken by a blank, so that it cannot end the comment early.
std::string commentText(const std::string& comment)
{
  std::string out;
  for (const char c : comment)
  {
    if (c == '-' && !out.empty() && out.back() == '-')
      out += ' ';
    out += c;
  }
  return out;
}
}

XmlWriter::XmlWriter(std::ostream& out)
  : out_(out)
{
}

XmlWriter::~XmlWriter()
{
  while (!open_.empty())
    endBlock();
}

std::string XmlWriter::attributes_(const std::string& attributes)
{
  std::string out = attributes.empty() ? "" : " " + attributes;
  for (const NameValue& attribute : pending_)
    out += " " + attribute.first + "=\"" + attributeValue(attribute.second) + "\"";
  pending_.clear();
  return out;
}

std::string XmlWriter::startTag_(const std::string& name, const std::string& attributes)
{
  return std::string(open_.size(), ' ') + "<" + name + attributes_(attributes);
}

void XmlWriter::writeXmlDeclaration(const std::string& version, const std::string& encoding, bool standalone)
{
  if (!version.empty())
    prepareAttribute("version", version);
  if (!encoding.empty())
    prepareAttribute("encoding", encoding);
  prepareAttribute("standalone", standalone ? "yes" : "no");
  out_ << "<?xml" << attributes_(std::string()) << "?>\n";
}

void XmlWriter::prepareAttribute(const std::string& name, const std::string& value)
{
  pending_.emplace_back(name, toUtf8(value));
}

void XmlWriter::saveComment(const std::string& comment)
{
  if (!comment.empty())
    out_ << std::string(open_.size(), ' ') << "<!-- " << commentText(toUtf8(comment)) << " -->\n";
}

void XmlWriter::startBlock(const std::string& name, const std::string&, const std::string& attributes)
{
  out_ << startTag_(name, attributes) << ">\n";
  open_.push_back(name);
}

void XmlWriter::writeTag(const std::string& name, const std::string& value, const std::string&,
  const std::string& attributes)
{
  out_ << startTag_(name, attributes);
  if (value.empty())
    out_ << " />\n";
  else if (value.find_first_of("><&\n\t\r") == std::string::npos)
    out_ << ">" << toUtf8(value) << "</" << name << ">\n";
  else
    out_ << ">" << elementText(toUtf8(value)) << "</" << name << ">\n";
}

void XmlWriter::endBlock()
{
  if (open_.empty())
    return;
  const std::string name = open_.back();
  open_.pop_back();
  out_ << std::string(open_.size(), ' ') << "</" << name << ">\n";
}

}
