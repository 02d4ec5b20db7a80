#include "utils/xml/XmlParser.h"

#include <sstream>
#include <string_view>
#include <utility>
#include <vector>
#include "core/text/ByteOrderMark.h"
#include "core/text/RegularFile.h"

namespace XML
{

namespace
{

constexpr size_t BLOCK_SIZE = 8192;
constexpr char DEGREE_REFERENCE[] = "&#176;";

/// Continuation bytes that one UTF-8 sequence holds at most.
constexpr size_t LONGEST_CONTINUATION = 3;

/// Where a full block is cut so that no UTF-8 sequence is split: the number of bytes to parse now, or 0
/// when the whole block has to wait for the next one. Index 0 is never looked at. A block that ends in more
/// continuation bytes than a sequence holds cuts no sequence and is parsed whole, so that bytes that are no
/// UTF-8 reach expat, which refuses them, instead of being carried on from block to block without end.
size_t completeSequencesEnd(const std::string& block)
{
  for (size_t i = block.size() - 1, stepped = 0; i > 0; --i, ++stepped)
  {
    const unsigned char byte = static_cast<unsigned char>(block[i]);
    if (byte < 0x80)
      return i + 1;
    if ((byte & 0xC0) == 0xC0)
      return i == 1 ? 0 : i;
    if (stepped == LONGEST_CONTINUATION)
      return block.size();
  }
  return 0;
}

/// The bytes with every lone Latin-1 degree sign (0xB0 first or after an ASCII byte) written as "&#176;".
/// The byte before is looked at in the rewritten text, so a run of degree signs is rewritten whole: each
/// one follows the reference written for the one before it.
std::string withDegreeReferences(const std::string& part)
{
  std::string out;
  out.reserve(part.size());
  for (const char byte : part)
  {
    const bool lone = static_cast<unsigned char>(byte) == 0xB0 &&
      (out.empty() || static_cast<unsigned char>(out.back()) < 0x80);
    if (lone)
      out += DEGREE_REFERENCE;
    else
      out += byte;
  }
  return out;
}

/// Whether a document that begins with the bytes is in UTF-16: its byte-order mark, or its first '<' as a
/// UTF-16 character of either order, as expat tells the encoding.
bool isUtf16(std::string_view start)
{
  const kelCore::TextEncodingMark mark = kelCore::encodingMark(start);
  return mark == kelCore::TextEncodingMark::UTF16_LE || mark == kelCore::TextEncodingMark::UTF16_BE ||
    start.substr(0, 2) == std::string_view("<\0", 2) || start.substr(0, 2) == std::string_view("\0<", 2);
}

/// The parser object registered as expat's user or handler data.
XmlParser* object(void* self)
{
  return static_cast<XmlParser*>(self);
}

}

XmlParser::XmlParser() : parser_(XML_ParserCreate(nullptr)), names_(MAX_DISTINCT_NAMES, MAX_DISTINCT_NAME_BYTES)
{
  XML_SetElementHandler(parser_, staticStartElementHandler_, staticEndElementHandler_);
  XML_SetCharacterDataHandler(parser_, staticCharacterDataHandler_);
  XML_SetProcessingInstructionHandler(parser_, staticProcessingInstructionHandler_);
  XML_SetCommentHandler(parser_, staticCommentHandler_);
  XML_SetCdataSectionHandler(parser_, staticStartCDataSectionHandler_, staticEndCDataSectionHandler_);
  XML_SetDefaultHandler(parser_, staticDefaultHandler_);
  XML_SetUnparsedEntityDeclHandler(parser_, staticUnparsedEntityDeclHandler_);
  XML_SetNotationDeclHandler(parser_, staticNotationDeclHandler_);
  XML_SetNamespaceDeclHandler(parser_, staticStartNamespaceDeclHandler_, staticEndNamespaceDeclHandler_);
  XML_SetNotStandaloneHandler(parser_, staticNotStandaloneHandler_);
  XML_SetExternalEntityRefHandler(parser_, staticExternalEntityRefHandler_);
  XML_SetUnknownEncodingHandler(parser_, staticUnknownEncodingHandler_, this);
  XML_SetStartDoctypeDeclHandler(parser_, staticStartDoctypeDeclHandler_);
  XML_SetUserData(parser_, this);
}

XmlParser::~XmlParser()
{
  XML_ParserFree(parser_);
}

int XmlParser::parse(std::istream& in, ProgressCallback progress, void* userData, uint64_t size)
{
  if (progress != nullptr && size == 0)
  {
    const std::istream::pos_type start = in.tellg();
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(start);
    if (start != std::istream::pos_type(-1) && end != std::istream::pos_type(-1))
      size = static_cast<uint64_t>(end - start);
    else
      in.clear();
  }
  const double scale = size != 0 ? 1.0 / static_cast<double>(size) : 0.0;

  int result = 0;
  uint64_t bytesRead = 0;
  std::vector<char> buffer(BLOCK_SIZE);
  size_t count = 0;
  do
  {
    in.read(buffer.data(), static_cast<std::streamsize>(BLOCK_SIZE));
    count = static_cast<size_t>(in.gcount());
    if (progress != nullptr)
    {
      bytesRead += count;
      if (progress(userData, static_cast<double>(bytesRead) * scale) != 0)
        return 1;
    }
    if (parseBlock(buffer.data(), count, count < BLOCK_SIZE) != 0)
      result = 1;
  } while (count == BLOCK_SIZE);
  return result;
}

int XmlParser::parseBlock(const char* bytes, size_t count, bool last)
{
  std::string block = std::move(carry_);
  carry_.clear();
  block.append(bytes, count);
  if (encoding_ == Encoding::UNKNOWN)
  {
    if (block.size() < 2 && !last)
    {
      carry_ = std::move(block);
      return 0;
    }
    encoding_ = isUtf16(block) ? Encoding::UTF16 : Encoding::EIGHT_BIT;
  }
  if (encoding_ == Encoding::UTF16)
    return feed_(block, last);
  if (!last && !block.empty())
  {
    const size_t end = completeSequencesEnd(block);
    carry_ = block.substr(end);
    block.resize(end);
    if (end == 0)
      return 0;
  }
  return feed_(withDegreeReferences(block), last);
}

int XmlParser::feed_(const std::string& bytes, bool last)
{
  fed_ += bytes.size();
  return XML_Parse(parser_, bytes.data(), static_cast<int>(bytes.size()), last ? XML_TRUE : XML_FALSE) ==
    XML_STATUS_OK ? 0 : 1;
}

uint64_t XmlParser::unparsedBytes_() const
{
  // Between calls expat's current position stays at the start of the markup it holds unfinished, or at the
  // end of what it was handed; before anything was handed there is none.
  const XML_Index parsed = XML_GetCurrentByteIndex(parser_);
  return parsed < 0 ? fed_ : fed_ - static_cast<uint64_t>(parsed);
}

std::string runTooLong(uint64_t lineNumber, size_t maxRun)
{
  return "Line " + std::to_string(lineNumber) + " holds a tag or a text longer than " + std::to_string(maxRun) +
         " bytes";
}

void XmlParser::refuse_(std::string reason)
{
  whyRefused_ = std::move(reason);
  XML_StopParser(parser_, XML_FALSE);
}

bool XmlParser::admitNames_(const char* name, const char** attributes)
{
  const auto admit = [this](const char* one) {
    const DistinctNames::Admission admission = names_.admit(one);
    if (admission == DistinctNames::Admission::ADMITTED)
      return true;
    const std::string bound = admission == DistinctNames::Admission::PAST_COUNT ?
      std::to_string(MAX_DISTINCT_NAMES) : std::to_string(MAX_DISTINCT_NAME_BYTES) + " bytes";
    refuse_("Line " + std::to_string(XML_GetCurrentLineNumber(parser_)) +
      " brings the distinct element and attribute names of the document past " + bound);
    return false;
  };
  if (!admit(name))
    return false;
  for (const char** attribute = attributes; attribute[0] != nullptr; attribute += 2)
    if (!admit(attribute[0]))
      return false;
  return true;
}

XmlParser::FileParse XmlParser::parseFile(const std::string& path, size_t maxRun, std::string& error)
{
  readingFile_ = true;
  FileParse result = FileParse::PARSED;
  size_t run = 0;
  uint64_t line = 1;
  uint64_t runLine = 1;
  // Expat's refusal or error for the block just handed to it.
  const auto parsed = [this](int status) {
    if (!whyRefused_.empty())
      return FileParse::REFUSED;
    return status != 0 ? FileParse::XML_ERROR : FileParse::PARSED;
  };
  const auto take = [&](const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
    {
      if (bytes[i] == '<' || bytes[i] == '>')
      {
        run = 0;
        runLine = line;
      }
      else if (++run > maxRun)
      {
        whyRefused_ = runTooLong(runLine, maxRun);
        result = FileParse::REFUSED;
        return false;
      }
      if (bytes[i] == '\n')
        ++line;
    }
    result = parsed(parseBlock(bytes, count, false));
    if (result == FileParse::PARSED && unparsedBytes_() > maxRun + 1)
    {
      // The '<' that opens the markup is not counted, as no run above counts it.
      whyRefused_ = runTooLong(XML_GetCurrentLineNumber(parser_), maxRun);
      result = FileParse::REFUSED;
    }
    return result == FileParse::PARSED;
  };
  if (!kelCore::readRegularFile(path, take, error))
    return FileParse::UNREAD;
  if (result == FileParse::PARSED)
    result = parsed(parseBlock(nullptr, 0, true));
  return result;
}

int XmlParser::parseString(const std::string& text)
{
  std::stringstream in(text, std::ios::in | std::ios::out);
  return parse(in, nullptr, nullptr, 0);
}

void XMLCALL XmlParser::staticStartElementHandler_(void* self, const XML_Char* name, const XML_Char** attributes)
{
  XmlParser* parser = object(self);
  if (parser->readingFile_ && !parser->admitNames_(name, attributes))
    return;
  parser->startElementHandler_(name, attributes);
}

void XMLCALL XmlParser::staticEndElementHandler_(void* self, const XML_Char* name)
{
  // Expat ends an empty element whose start refused the document; its start was not handed on.
  XmlParser* parser = object(self);
  if (parser->whyRefused_.empty())
    parser->endElementHandler_(name);
}

void XMLCALL XmlParser::staticCharacterDataHandler_(void* self, const XML_Char* text, int length)
{
  object(self)->characterDataHandler_(text, length);
}

void XMLCALL XmlParser::staticProcessingInstructionHandler_(void* self, const XML_Char* target, const XML_Char* data)
{
  object(self)->processingInstructionHandler_(target, data);
}

void XMLCALL XmlParser::staticCommentHandler_(void* self, const XML_Char* text)
{
  object(self)->commentHandler_(text);
}

void XMLCALL XmlParser::staticStartCDataSectionHandler_(void* self)
{
  object(self)->startCDataSectionHandler_();
}

void XMLCALL XmlParser::staticEndCDataSectionHandler_(void* self)
{
  object(self)->endCDataSectionHandler_();
}

void XMLCALL XmlParser::staticDefaultHandler_(void* self, const XML_Char* text, int length)
{
  object(self)->defaultHandler_(text, length);
}

void XMLCALL XmlParser::staticUnparsedEntityDeclHandler_(void* self, const XML_Char* entityName,
  const XML_Char* base, const XML_Char* systemId, const XML_Char* publicId, const XML_Char* notationName)
{
  object(self)->unparsedEntityDeclHandler_(entityName, base, systemId, publicId, notationName);
}

void XMLCALL XmlParser::staticNotationDeclHandler_(void* self, const XML_Char* notationName, const XML_Char* base,
  const XML_Char* systemId, const XML_Char* publicId)
{
  object(self)->notationDeclHandler_(notationName, base, systemId, publicId);
}

void XMLCALL XmlParser::staticStartNamespaceDeclHandler_(void* self, const XML_Char* prefix, const XML_Char* uri)
{
  object(self)->startNamespaceDeclHandler_(prefix, uri);
}

void XMLCALL XmlParser::staticEndNamespaceDeclHandler_(void* self, const XML_Char* prefix)
{
  object(self)->endNamespaceDeclHandler_(prefix);
}

int XMLCALL XmlParser::staticNotStandaloneHandler_(void* self)
{
  return object(self)->notStandaloneHandler_();
}

int XMLCALL XmlParser::staticExternalEntityRefHandler_(XML_Parser parser, const XML_Char* context,
  const XML_Char* base, const XML_Char* systemId, const XML_Char* publicId)
{
  return object(XML_GetUserData(parser))->externalEntityRefHandler_(context, base, systemId, publicId);
}

int XMLCALL XmlParser::staticUnknownEncodingHandler_(void* self, const XML_Char* name, XML_Encoding* info)
{
  return object(self)->unknownEncodingHandler_(name, info);
}

void XMLCALL XmlParser::staticStartDoctypeDeclHandler_(void* self, const XML_Char*, const XML_Char*, const XML_Char*,
  int hasInternalSubset)
{
  XmlParser* parser = object(self);
  if (parser->readingFile_ && hasInternalSubset != 0)
    parser->refuse_("Line " + std::to_string(XML_GetCurrentLineNumber(parser->parser_)) +
      " holds a document type declaration with an internal subset, which a file of this kind does not have");
}

}
