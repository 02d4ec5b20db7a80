/*
 * Builds an element tree in which a parent owns its children; the search runs backwards, so the
 * last of several equal names wins.
 */
#include "plugins/filereader/support/XmlTree.h"

namespace XML
{

XmlTree::XmlTree(const std::string& name)
  : name_(name)
{
}

const XmlTree* XmlTree::findChild(const std::string& name) const
{
  for (auto child = children_.rbegin(); child != children_.rend(); ++child)
    if ((*child)->name() == name)
      return child->get();
  return nullptr;
}

XmlTree* XmlTree::addChild(const std::string& name)
{
  children_.push_back(std::make_unique<XmlTree>(name));
  return children_.back().get();
}

}
