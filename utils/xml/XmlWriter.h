#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace XML
{

/// Writes indented XML elements to an open stream: one blank of indentation per open element, text
/// converted to UTF-8 (bytes that are not UTF-8 already are read as Latin-1) and written in a CDATA
/// section when it holds markup characters, tabs or line ends. Writes no declaration; comments are
/// off. Elements still open are closed when the writer is destroyed; the stream stays open.
class XmlWriter
{
public:
  explicit XmlWriter(std::ostream& out);
  virtual ~XmlWriter();

  /// Writes the XML declaration line: "<?xml", the version and the encoding
  /// each only when not empty, standalone "yes" or "no", and "?>".
  void writeXmlDeclaration(const std::string& version, const std::string& encoding, bool standalone);
  /// Opens an element on a line of its own.
  void startBlock(const std::string& name, const std::string& comment, const std::string& attributes);
  /// Writes one element with its text on one line ("<name />" for an empty text).
  void writeTag(const std::string& name, const std::string& value, const std::string& comment,
    const std::string& attributes);
  /// Closes the innermost open element.
  void endBlock();

private:
  std::string startTag_(const std::string& name, const std::string& attributes) const;

  std::ostream& out_;
  std::vector<std::string> open_;
};

}
