#pragma once

#include <memory>
#include <vector>

#include "utils/xml/XmlElementParser.h"
#include "utils/xml/XmlTree.h"

namespace XML
{

/// Builds the tree of XmlTree elements of one document while it is parsed. With the skip-blank flag, a
/// run of character data made only of spaces and line feeds is dropped (expat reports each line break as
/// a run of its own, so a text over several lines loses its line breaks; tabs and carriage returns stay);
/// without it every run is kept. What else the document holds is passed over as XmlElementParser passes it.
/// After a failure the tree keeps what was built.
class XmlTreeParser : public XmlElementParser
{
public:
  explicit XmlTreeParser(bool skipBlank);
  ~XmlTreeParser() override;

  /// The document's root element; null until a start tag was read.
  const XmlTree* root() const { return root_.get(); }

protected:
  void startElementHandler_(const char* name, const char** attributes) override;
  void endElementHandler_(const char* name) override;
  void characterDataHandler_(const char* text, int length) override;

private:
  std::unique_ptr<XmlTree> root_;
  std::vector<XmlTree*> open_;
  bool skipBlank_;
};

}
