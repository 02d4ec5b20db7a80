/*
 * Turns expat's callbacks into a tree, with open_ as the stack of unfinished elements: a start tag
 * attaches its element to the top one and pushes it, text goes to the top one, and an end tag
 * pops.
 */
#include "utils/xml/XmlTreeParser.h"

#include <string>
#include <utility>

namespace XML
{

XmlTreeParser::XmlTreeParser(bool skipBlank) : skipBlank_(skipBlank) {}

XmlTreeParser::~XmlTreeParser() = default;

void XmlTreeParser::startElementHandler_(const char* name, const char** attributes)
{
  std::vector<std::pair<std::string, std::string>> pairs;
  // Expat passes names and values alternating, closed by a null, hence the step of two.
  for (const char** attribute = attributes; attribute != nullptr && attribute[0] != nullptr; attribute += 2)
    pairs.emplace_back(attribute[0], attribute[1]);
  auto element = std::make_unique<XmlTree>(static_cast<int>(XML_GetCurrentLineNumber(parser())),
    static_cast<int>(XML_GetCurrentColumnNumber(parser())), name, std::move(pairs));
  if (open_.empty())
  {
    root_ = std::move(element);
    open_.push_back(root_.get());
  }
  else
    open_.push_back(open_.back()->addChild(std::move(element)));
}

void XmlTreeParser::endElementHandler_(const char*)
{
  if (!open_.empty())
    open_.pop_back();
}

void XmlTreeParser::characterDataHandler_(const char* text, int length)
{
  if (open_.empty() || length <= 0)
    return;
  // Expat's text is not null-terminated, so the length must bound it.
  const std::string_view run(text, static_cast<size_t>(length));
  if (skipBlank_ && run.find_first_not_of(" \n") == std::string_view::npos)
    return;
  open_.back()->appendText(text, static_cast<size_t>(length));
}

}
