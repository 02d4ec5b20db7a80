#pragma once

#include <memory>
#include <vector>

#include "utils/xml/XmlParser.h"
#include "utils/xml/XmlTree.h"

namespace XML
{

/// Builds the tree of XmlTree elements of one document while it is parsed. With the skip-blank flag, a
/// run of character data made only of spaces and line feeds is dropped (expat reports each line break as
/// a run of its own, so a text over several lines loses its line breaks; tabs and carriage returns stay);
/// without it every run is kept. Processing instructions, comments, CDATA boundaries, default text and
/// declarations are ignored, so entities declared in the document's own DTD leave no text; a document that
/// is not standalone is accepted, a reference to an external entity fails the parse, and the encoding
/// "ascii" (any case) is read as bytes 0 to 126. After a failure the tree keeps what was built.
class XmlTreeParser : public XmlParser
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
  void processingInstructionHandler_(const char*, const char*) override {}
  void commentHandler_(const char*) override {}
  void startCDataSectionHandler_() override {}
  void endCDataSectionHandler_() override {}
  void defaultHandler_(const char*, int) override {}
  void unparsedEntityDeclHandler_(const char*, const char*, const char*, const char*, const char*) override {}
  void notationDeclHandler_(const char*, const char*, const char*, const char*) override {}
  void startNamespaceDeclHandler_(const char*, const char*) override {}
  void endNamespaceDeclHandler_(const char*) override {}
  int notStandaloneHandler_() override { return 1; }
  int externalEntityRefHandler_(const char*, const char*, const char*, const char*) override { return 0; }
  int unknownEncodingHandler_(const char* name, XML_Encoding* info) override;

private:
  std::unique_ptr<XmlTree> root_;
  std::vector<XmlTree*> open_;
  bool skipBlank_;
};

}
