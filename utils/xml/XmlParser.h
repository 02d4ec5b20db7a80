#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

#include <expat.h>

#include "utils/xml/DistinctNames.h"

namespace XML
{

/// The reason given for a document that XmlParser::parseFile refused at a long run: "Line N holds a tag or a
/// text longer than M bytes".
std::string runTooLong(uint64_t lineNumber, size_t maxRun);

/// The distinct element and attribute names a document read by XmlParser::parseFile may use, and the bytes
/// they may hold together. Expat keeps every name it meets for the life of its parser; real files use some
/// tens of names of some tens of bytes.
inline constexpr size_t MAX_DISTINCT_NAMES = 10000;
inline constexpr size_t MAX_DISTINCT_NAME_BYTES = 1 << 20;

/// An object over one expat parser: expat's callbacks reach the virtual handlers below, and `parse` feeds
/// a stream to expat in blocks of 8192 bytes. A block is cut so that no UTF-8 sequence is split (the cut
/// bytes go with the next block), and a lone Latin-1 degree sign (0xB0 after an ASCII byte) is handed to
/// expat as the character reference "&#176;", so such files read with their degree signs. A document in
/// UTF-16 (it begins with a UTF-16 byte-order mark, or with '<' in UTF-16) is handed to expat as it is,
/// which reads it by its encoding. An optional progress call-back hears the fraction read once per block and
/// may stop the parse. One parser reads one document; after a failure expat's error can be asked through
/// `parser()`.
class XmlParser
{
public:
  /// A call-back told the fraction of the input read; non-zero stops the parse.
  typedef int (*ProgressCallback)(void* userData, double fraction);

  /// Creates the expat parser (encoding from the document) and registers every handler.
  XmlParser();
  XmlParser(const XmlParser&) = delete;
  XmlParser& operator=(const XmlParser&) = delete;

protected:
  virtual void startElementHandler_(const char* name, const char** attributes) = 0;
  virtual void endElementHandler_(const char* name) = 0;
  virtual void characterDataHandler_(const char* text, int length) = 0;
  virtual void processingInstructionHandler_(const char* target, const char* data) = 0;
  virtual void commentHandler_(const char* text) = 0;
  virtual void startCDataSectionHandler_() = 0;
  virtual void endCDataSectionHandler_() = 0;
  virtual void defaultHandler_(const char* text, int length) = 0;
  virtual void unparsedEntityDeclHandler_(const char* entityName, const char* base, const char* systemId,
    const char* publicId, const char* notationName) = 0;
  virtual void notationDeclHandler_(const char* notationName, const char* base, const char* systemId,
    const char* publicId) = 0;
  virtual void startNamespaceDeclHandler_(const char* prefix, const char* uri) = 0;
  virtual void endNamespaceDeclHandler_(const char* prefix) = 0;
  virtual int notStandaloneHandler_() = 0;
  virtual int externalEntityRefHandler_(const char* context, const char* base, const char* systemId,
    const char* publicId) = 0;
  virtual int unknownEncodingHandler_(const char* name, XML_Encoding* info) = 0;

public:
  /// Frees the expat parser.
  virtual ~XmlParser();

  /// Reads the stream to its end and hands it to expat: 0 when expat accepted all of it, 1 when expat
  /// reported an error (reading goes on to the end) or the call-back asked to stop (at once). `size` scales
  /// the progress; 0 with a call-back measures the rest of the stream.
  virtual int parse(std::istream& in, ProgressCallback progress, void* userData, uint64_t size);
  /// Parses the text as a stream, without progress.
  virtual int parseString(const std::string& text);

  /// What parseFile found.
  enum class FileParse
  {
    PARSED,     ///< expat accepted the whole document
    XML_ERROR,  ///< expat reported an error, and the file was read no further
    REFUSED,    ///< the document passed a bound or holds a document type of its own, and was read no further
    UNREAD      ///< the file could not be opened or read, or is no regular file
  };
  /// Hands the document of a file that a user or a plug-in names to expat block by block, as `parse` does, and
  /// stops at expat's first error. A run of more than `maxRun` bytes without '<' or '>' (a tag or a text longer
  /// than any line of the formats read this way) ends the read before it reaches expat, so that a large file
  /// that is no such document (zeros, a binary file) is neither read past the bound nor held. So does markup
  /// that expat holds unfinished past `maxRun` bytes after its '<' (a comment or an attribute's value may hold
  /// '>'), so that expat never holds more than the bound and a block, and a file of any size is read in time
  /// linear in its size. What expat keeps for the whole document is bounded too: a document type with an
  /// internal subset (declarations of entities, attributes and elements, which the formats read this way do
  /// not have) is refused at its start, and so is the start tag that brings the document past
  /// MAX_DISTINCT_NAMES distinct element and attribute names, or past MAX_DISTINCT_NAME_BYTES bytes of them.
  /// The names are told apart by fingerprints (DistinctNames), so that expat's copy is the only one kept.
  /// `whyRefused()` then says why, with the line. Only a regular file is read (kelCore::readRegularFile); why
  /// one was not goes to `error`.
  FileParse parseFile(const std::string& path, size_t maxRun, std::string& error);
  /// Why parseFile refused the document: "Line N ..." with the line of the run, the markup or the start tag that
  /// passed its bound; empty while it refused none.
  const std::string& whyRefused() const { return whyRefused_; }
  /// Hands the next block of the document to expat as `parse` hands each block it reads, for a reader that
  /// reads the document itself: a UTF-8 sequence cut at the block's end waits for the next block, and `last`
  /// ends the document. 0 when expat accepted the block, 1 when it reported an error.
  int parseBlock(const char* bytes, size_t count, bool last);

  /// The expat parser, for its error code, message and position.
  XML_Parser parser() const { return parser_; }

private:
  static void XMLCALL staticStartElementHandler_(void* self, const XML_Char* name, const XML_Char** attributes);
  static void XMLCALL staticEndElementHandler_(void* self, const XML_Char* name);
  static void XMLCALL staticCharacterDataHandler_(void* self, const XML_Char* text, int length);
  static void XMLCALL staticProcessingInstructionHandler_(void* self, const XML_Char* target, const XML_Char* data);
  static void XMLCALL staticCommentHandler_(void* self, const XML_Char* text);
  static void XMLCALL staticStartCDataSectionHandler_(void* self);
  static void XMLCALL staticEndCDataSectionHandler_(void* self);
  static void XMLCALL staticDefaultHandler_(void* self, const XML_Char* text, int length);
  static void XMLCALL staticUnparsedEntityDeclHandler_(void* self, const XML_Char* entityName, const XML_Char* base,
    const XML_Char* systemId, const XML_Char* publicId, const XML_Char* notationName);
  static void XMLCALL staticNotationDeclHandler_(void* self, const XML_Char* notationName, const XML_Char* base,
    const XML_Char* systemId, const XML_Char* publicId);
  static void XMLCALL staticStartNamespaceDeclHandler_(void* self, const XML_Char* prefix, const XML_Char* uri);
  static void XMLCALL staticEndNamespaceDeclHandler_(void* self, const XML_Char* prefix);
  static int XMLCALL staticNotStandaloneHandler_(void* self);
  static int XMLCALL staticExternalEntityRefHandler_(XML_Parser parser, const XML_Char* context,
    const XML_Char* base, const XML_Char* systemId, const XML_Char* publicId);
  static int XMLCALL staticUnknownEncodingHandler_(void* self, const XML_Char* name, XML_Encoding* info);
  static void XMLCALL staticStartDoctypeDeclHandler_(void* self, const XML_Char* doctypeName, const XML_Char* systemId,
    const XML_Char* publicId, int hasInternalSubset);

  /// How the document's bytes are handed to expat, known from its first two bytes.
  enum class Encoding
  {
    UNKNOWN,   ///< fewer than two bytes seen
    EIGHT_BIT, ///< UTF-8, or Latin-1 degree signs in it: cut at whole sequences, degree signs as references
    UTF16      ///< handed as it is
  };

  /// Hands the bytes to expat and counts them.
  int feed_(const std::string& bytes, bool last);
  /// The bytes handed to expat that it holds unparsed: an unfinished tag, comment or declaration.
  uint64_t unparsedBytes_() const;
  /// Counts the names of a start tag while parseFile reads; false (after refusing the document) at the name
  /// past MAX_DISTINCT_NAMES or MAX_DISTINCT_NAME_BYTES.
  bool admitNames_(const char* name, const char** attributes);
  /// Refuses the document for the reason and stops expat.
  void refuse_(std::string reason);

  XML_Parser parser_;
  Encoding encoding_ = Encoding::UNKNOWN;
  /// The bytes of a UTF-8 sequence cut at the end of the last block, parsed with the next one.
  std::string carry_;
  /// The bytes handed to expat so far.
  uint64_t fed_ = 0;
  /// Whether parseFile is reading, and so the document's names are counted and its document type looked at.
  bool readingFile_ = false;
  /// The distinct element and attribute names met while parseFile reads.
  DistinctNames names_;
  std::string whyRefused_;
};

}
