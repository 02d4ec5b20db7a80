#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "utils/xml/XmlTreeParser.h"

namespace
{

/// Walks the whole tree, touching every field.
size_t walk(const XML::XmlTree* element)
{
  size_t count = element->text().size() + element->attributes().size();
  for (const auto& child : element->children())
    count += walk(child.get());
  return count;
}

}

// Any bytes, read in blocks as a file is, give a parse result and a tree that can be walked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (bool skipBlank : {false, true})
  {
    std::istringstream in(text);
    XML::XmlTreeParser parser(skipBlank);
    parser.parse(in, nullptr, nullptr, 0);
    if (parser.root() != nullptr)
      walk(parser.root());
  }
  return 0;
}
