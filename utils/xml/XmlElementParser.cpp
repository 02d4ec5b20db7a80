/*
 * Supplies expat with a single-byte map for "ascii"; any other encoding it does not know gets 0,
 * which fails the parse.
 */
#include "utils/xml/XmlElementParser.h"

#include "core/text/StringUtils.h"

namespace XML
{

int XmlElementParser::unknownEncodingHandler_(const char* name, XML_Encoding* info)
{
  if (kelCore::caseCompare(name, "ascii") != 0)
    return 0;
  for (int byte = 0; byte <= 126; ++byte)
    info->map[byte] = byte;
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return 1;
}

}
