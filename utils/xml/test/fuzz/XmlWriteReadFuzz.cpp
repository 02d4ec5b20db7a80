#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"

namespace
{

/// Whether the text is UTF-8 of characters that XML allows (no control characters but tab, line
/// feed and carriage return; no surrogates, overlong forms or non-characters U+FFFE and U+FFFF).
bool isXmlText(const std::string& text)
{
  for (size_t pos = 0; pos < text.size();)
  {
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    uint32_t code = lead;
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
      length = 4, code = lead & 0x07;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3, code = lead & 0x0F;
    else if (lead >= 0xC2 && lead <= 0xDF)
      length = 2, code = lead & 0x1F;
    else if (lead >= 0x80)
      return false;
    if (pos + length > text.size())
      return false;
    for (size_t i = 1; i < length; ++i)
    {
      const unsigned char next = static_cast<unsigned char>(text[pos + i]);
      if ((next & 0xC0) != 0x80)
        return false;
      code = (code << 6) | (next & 0x3F);
    }
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
        code == 0xFFFF || (code < 0x20 && code != '\t' && code != '\n' && code != '\r'))
      return false;
    pos += length;
  }
  return true;
}

}

// Element text, an attribute value and a comment (the input's parts between zero bytes) written by
// the writer give a well-formed document, from which the reader gets the same texts back when they
// hold only characters that XML allows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < size; ++i)
    if (data[i] == 0)
      parts.emplace_back();
    else
      parts.back() += static_cast<char>(data[i]);
  parts.resize(3);
  bool exact = true;
  for (const std::string& part : parts)
    exact = exact && isXmlText(part);
  std::ostringstream out;
  {
    XML::XmlWriter writer(out);
    writer.writeXmlDeclaration("1.0", "UTF-8", true);
    writer.saveComment(parts[2]);
    writer.prepareAttribute("value", parts[1]);
    writer.startBlock("root", "", "");
    writer.writeTag("text", parts[0], "", "");
  }
  std::istringstream in(out.str());
  XML::XmlTreeParser parser(false);
  if (parser.parse(in, nullptr, nullptr, 0) != 0 || !parser.root())
    std::abort();
  if (!exact)
    return 0;
  const auto& attributes = parser.root()->attributes();
  if (attributes.size() != 1 || attributes[0].second != parts[1])
    std::abort();
  const XML::XmlTree* text = parser.root()->children().empty() ? nullptr : parser.root()->children()[0].get();
  if (!text || text->text() != parts[0])
    std::abort();
  return 0;
}
