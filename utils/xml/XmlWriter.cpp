#include "utils/xml/XmlWriter.h"

namespace XML
{

namespace
{
/// Length of the UTF-8 sequence that starts at `pos`, or 0 when none does.
size_t utf8Sequence(const std::string& text, size_t pos)
{
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  if (length == 0 || pos + length > text.size())
    return 0;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
      return 0;
  return length;
}

std::string toUtf8(const std::string& text)
{
  std::string out;
  for (size_t pos = 0; pos < text.size();)
  {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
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

void XmlWriter::writeXmlDeclaration(const std::string& version, const std::string& encoding, bool standalone)
{
  out_ << "<?xml";
  if (!version.empty())
    out_ << " version=\"" << version << "\"";
  if (!encoding.empty())
    out_ << " encoding=\"" << encoding << "\"";
  out_ << " standalone=\"" << (standalone ? "yes" : "no") << "\"?>\n";
}

std::string XmlWriter::startTag_(const std::string& name, const std::string& attributes) const
{
  return std::string(open_.size(), ' ') + "<" + name + (attributes.empty() ? "" : " " + attributes);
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
    out_ << ">" << cdata(toUtf8(value)) << "</" << name << ">\n";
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
