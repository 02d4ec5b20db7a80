#pragma once

#include <istream>
#include <memory>
#include <vector>
#include "plugins/filereader/support/XmlTree.h"

namespace XML
{

/// Reads an XML document (with expat) into an XmlTree. Character data made only of blanks and line
/// feeds is dropped; any other is appended to the text of the element being read.
class XmlTreeParser
{
public:
  XmlTreeParser();
  virtual ~XmlTreeParser();

  /// Reads the stream to its end; 0 when the document was read, 1 on a parse error.
  int parse(std::istream& in);
  /// The document's root element after a successful parse; null when there is none.
  const XmlTree* root() const { return root_.get(); }

private:
  static void startElement_(void* data, const char* name, const char** attributes);
  static void endElement_(void* data, const char* name);
  static void characterData_(void* data, const char* text, int length);

  std::unique_ptr<XmlTree> root_;
  std::vector<XmlTree*> open_;
};

}
