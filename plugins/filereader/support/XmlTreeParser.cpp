/*
 * Feeds a stream to expat block by block and builds the tree from its callbacks. `open_` is the
 * stack of elements still being read, pointing into the tree that `root_` owns: a start tag
 * pushes, an end tag pops, and text goes to the top.
 */
#include "plugins/filereader/support/XmlTreeParser.h"

#include <expat.h>

namespace XML
{

namespace
{
const size_t BLOCK_SIZE = 8192;
}

XmlTreeParser::XmlTreeParser() = default;

XmlTreeParser::~XmlTreeParser() = default;

void XmlTreeParser::startElement_(void* data, const char* name, const char**)
{
  auto* self = static_cast<XmlTreeParser*>(data);
  if (self->open_.empty())
  {
    self->root_ = std::make_unique<XmlTree>(name);
    self->open_.push_back(self->root_.get());
  }
  else
    self->open_.push_back(self->open_.back()->addChild(name));
}

void XmlTreeParser::endElement_(void* data, const char*)
{
  static_cast<XmlTreeParser*>(data)->open_.pop_back();
}

void XmlTreeParser::characterData_(void* data, const char* text, int length)
{
  auto* self = static_cast<XmlTreeParser*>(data);
  const std::string chunk(text, static_cast<size_t>(length));
  if (!self->open_.empty() && chunk.find_first_not_of(" \n") != std::string::npos)
    self->open_.back()->appendText(chunk);
}

int XmlTreeParser::parse(std::istream& in)
{
  root_.reset();
  open_.clear();
  const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
  if (!parser)
    return 1;
  XML_SetUserData(parser.get(), this);
  XML_SetElementHandler(parser.get(), startElement_, endElement_);
  XML_SetCharacterDataHandler(parser.get(), characterData_);
  char block[BLOCK_SIZE];
  bool last = false;
  while (!last)
  {
    in.read(block, sizeof block);
    const std::streamsize count = in.gcount();
    // A read that falls short of the block ends the stream, so this block, perhaps of 0 bytes, is
    // the final one.
    last = !in;
    if (XML_Parse(parser.get(), block, static_cast<int>(count), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
    {
      // The partial tree is dropped, so root() is null after an error.
      root_.reset();
      open_.clear();
      return 1;
    }
  }
  open_.clear();
  return 0;
}

}
