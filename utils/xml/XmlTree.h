#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace XML
{

/// One element of a parsed document: where its start tag stood (expat's line from 1 and column from 0),
/// its name as written (prefix included), its attributes in the order of the start tag, its child
/// elements in document order, all character data directly inside it joined in document order, and an
/// index from each child name to the last child of that name. An element owns its children.
class XmlTree
{
public:
  XmlTree(int line, int column, const std::string& name, std::vector<std::pair<std::string, std::string>> attributes);

  int line() const { return line_; }
  int column() const { return column_; }
  const std::string& name() const { return name_; }
  const std::vector<std::pair<std::string, std::string>>& attributes() const { return attributes_; }
  const std::vector<std::unique_ptr<XmlTree>>& children() const { return children_; }
  const std::string& text() const { return text_; }
  /// The last child of each name.
  const std::map<std::string, XmlTree*>& childIndex() const { return childIndex_; }

  /// The last child element of that name, or null.
  const XmlTree* findChild(const std::string& name) const;
  /// The text of the last child of that name as stored, or `defaultText` when there is none.
  std::string stringDataNE(const std::string& name, const std::string& defaultText) const;

  /// Appends character data.
  void appendText(const char* text, size_t length) { text_.append(text, length); }
  /// Appends a child element, makes it the indexed child of its name and returns it.
  XmlTree* addChild(std::unique_ptr<XmlTree> child);

private:
  int line_;
  int column_;
  std::string name_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::vector<std::unique_ptr<XmlTree>> children_;
  std::string text_;
  std::map<std::string, XmlTree*> childIndex_;
};

}
