#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace XML
{

/// Writes indented XML elements to an open stream: one blank of indentation per open element, text
/// converted to UTF-8 (bytes that are not UTF-8 already are read as Latin-1), without the control
/// characters that XML does not allow (those below a blank but tab, line feed and carriage return).
/// Every carriage return and line feed of element text is written as its character reference, so
/// that it reads back as it was, and each line that holds markup characters or tabs is written in a
/// CDATA section. Attribute
/// values prepared with prepareAttribute are written with entity references for the markup
/// characters and the double quote; the raw attribute text of the tag operations is written as given. The comments passed to the tag operations are not written,
/// only saveComment writes one. Elements still open are closed when the writer is destroyed; the
/// stream stays open.
class XmlWriter
{
public:
  /// A prepared attribute: name and value.
  typedef std::pair<std::string, std::string> NameValue;

  explicit XmlWriter(std::ostream& out);
  virtual ~XmlWriter();

  /// Writes the declaration line with the attributes version and encoding (when not empty) and
  /// standalone, after any attributes prepared before.
  void writeXmlDeclaration(const std::string& version, const std::string& encoding, bool standalone);
  /// Adds an attribute to the next tag written; nothing is written yet.
  void prepareAttribute(const std::string& name, const std::string& value);
  /// Writes a comment line; nothing for an empty comment. Every "--" inside is broken by a blank.
  void saveComment(const std::string& comment);

  /// Opens an element on a line of its own.
  void startBlock(const std::string& name, const std::string& comment, const std::string& attributes);
  /// Writes one element with its text on one line ("<name />" for an empty text).
  void writeTag(const std::string& name, const std::string& value, const std::string& comment,
    const std::string& attributes);
  /// Closes the innermost open element.
  void endBlock();

private:
  /// The indented start of a tag with the raw attribute text and the prepared attributes, which are
  /// cleared; the closing bracket is the caller's.
  std::string startTag_(const std::string& name, const std::string& attributes);
  std::string attributes_(const std::string& attributes);

  std::ostream& out_;
  std::vector<std::string> open_;
  std::vector<NameValue> pending_;
};

}
