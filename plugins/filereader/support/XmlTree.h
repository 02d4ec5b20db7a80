#pragma once

#include <memory>
#include <string>
#include <vector>

namespace XML
{

/// One element of a parsed document: its name, the character data directly inside it and its
/// child elements in document order.
class XmlTree
{
public:
  explicit XmlTree(const std::string& name);

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  const std::vector<std::unique_ptr<XmlTree>>& children() const { return children_; }
  /// The last child element of that name, or null.
  const XmlTree* findChild(const std::string& name) const;

  /// Appends character data.
  void appendText(const std::string& text) { text_ += text; }
  /// Appends a child element and returns it.
  XmlTree* addChild(const std::string& name);

private:
  std::string name_;
  std::string text_;
  std::vector<std::unique_ptr<XmlTree>> children_;
};

}
