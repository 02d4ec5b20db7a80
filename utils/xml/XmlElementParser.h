#pragma once

#include "utils/xml/XmlParser.h"

namespace XML
{

/// An XmlParser that hears only the elements of a document and their character data, for a reader that takes
/// what it needs as the document is parsed. Processing instructions, comments, CDATA boundaries, default text and
/// declarations are ignored, so entities declared in the document's own DTD leave no text; a document that is not
/// standalone is accepted, a reference to an external entity fails the parse, and the encoding "ascii" (any case)
/// is read as bytes 0 to 126.
class XmlElementParser : public XmlParser
{
protected:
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
};

}
