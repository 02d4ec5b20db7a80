/*
 * Grows and searches an element tree whose name index points into the owned children.
 */
#include "utils/xml/XmlTree.h"

namespace XML
{

XmlTree::XmlTree(int line, int column, const std::string& name,
  std::vector<std::pair<std::string, std::string>> attributes)
  : line_(line), column_(column), name_(name), attributes_(std::move(attributes))
{
}

const XmlTree* XmlTree::findChild(const std::string& name) const
{
  const auto entry = childIndex_.find(name);
  return entry == childIndex_.end() ? nullptr : entry->second;
}

std::string XmlTree::stringDataNE(const std::string& name, const std::string& defaultText) const
{
  const XmlTree* child = findChild(name);
  // A child that exists without text yields an empty string, not the default.
  return child == nullptr ? defaultText : child->text();
}

XmlTree* XmlTree::addChild(std::unique_ptr<XmlTree> child)
{
  children_.push_back(std::move(child));
  // Growth of the vector moves the owning pointers, not the elements, so this address stays valid.
  XmlTree* added = children_.back().get();
  childIndex_[added->name()] = added;
  return added;
}

}
