#include <gtest/gtest.h>

#include <malloc.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/text/LineReader.h"
#include "testing/ScratchDirectory.h"
#include "utils/xml/XmlTreeParser.h"

namespace
{

/// Parses the text with the flag; the parser keeps the tree.
int parseText(XML::XmlTreeParser& parser, const std::string& text)
{
  std::istringstream in(text);
  return parser.parse(in, nullptr, nullptr, 0);
}

/// Records the fractions it is told and answers `stopAt` on the call of that number (from 1).
struct Progress
{
  std::vector<double> fractions;
  size_t stopAt = 0;

  static int call(void* self, double fraction)
  {
    auto* progress = static_cast<Progress*>(self);
    progress->fractions.push_back(fraction);
    return progress->fractions.size() == progress->stopAt ? 1 : 0;
  }
};

/// A document whose text element holds `fill` ASCII letters followed by `tail`, padded to nothing else.
std::string documentWithText(size_t fill, const std::string& tail)
{
  return "<r>" + std::string(fill, 'a') + tail + "</r>";
}

}

TEST(XmlTreeParserTest, BuildsTheElementTree)
{
  XML::XmlTreeParser parser(true);
  ASSERT_EQ(0, parseText(parser,
    "<?xml version=\"1.0\"?>\n<gpx:root>\n  <item n=\"1\" b=\"x\">one</item>\n  <item>two</item>\n"
    "  <item>three</item>\n  <only z=\"2\" a=\"1\"/>\n</gpx:root>\n"));
  const XML::XmlTree* root = parser.root();
  ASSERT_NE(nullptr, root);
  EXPECT_EQ("gpx:root", root->name());
  EXPECT_EQ(2, root->line());
  EXPECT_EQ(0, root->column());
  EXPECT_EQ("", root->text());
  ASSERT_EQ(4u, root->children().size());
  EXPECT_EQ("one", root->children()[0]->text());
  EXPECT_EQ(3, root->children()[0]->line());
  EXPECT_EQ(2, root->children()[0]->column());
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"n", "1"}, {"b", "x"}}),
    root->children()[0]->attributes());
  EXPECT_EQ(root->children()[2].get(), root->findChild("item"));
  EXPECT_EQ(2u, root->childIndex().size());
  EXPECT_EQ("three", root->stringDataNE("item", "none"));
  EXPECT_EQ("none", root->stringDataNE("missing", "none"));
  EXPECT_EQ("", root->stringDataNE("missing", ""));
  const XML::XmlTree* only = root->findChild("only");
  ASSERT_NE(nullptr, only);
  EXPECT_TRUE(only->children().empty());
  EXPECT_EQ("", only->text());
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"z", "2"}, {"a", "1"}}), only->attributes());
}

TEST(XmlTreeParserTest, MixedContentJoinsTheTextAroundChildren)
{
  XML::XmlTreeParser parser(false);
  ASSERT_EQ(0, parser.parseString("<a>x<b>inner</b>y</a>"));
  EXPECT_EQ("xy", parser.root()->text());
  EXPECT_EQ("inner", parser.root()->findChild("b")->text());
}

TEST(XmlTreeParserTest, BlankRunsAndTheSkipFlag)
{
  const std::string document = "<a>\n  <b>line one\nline two</b>\n\t<c>\tx\r</c>\n</a>";
  XML::XmlTreeParser skipping(true);
  ASSERT_EQ(0, skipping.parseString(document));
  EXPECT_EQ("\t", skipping.root()->text());
  EXPECT_EQ("line oneline two", skipping.root()->findChild("b")->text());
  // The carriage return reaches the handler as a line feed of its own, a blank run.
  EXPECT_EQ("\tx", skipping.root()->findChild("c")->text());

  XML::XmlTreeParser keeping(false);
  ASSERT_EQ(0, keeping.parseString(document));
  EXPECT_EQ("\n  \n\t\n", keeping.root()->text());
  EXPECT_EQ("line one\nline two", keeping.root()->findChild("b")->text());
}

TEST(XmlTreeParserTest, AsciiEncodingInAnyCase)
{
  for (const char* name : {"ascii", "ASCII", "AsCii"})
  {
    XML::XmlTreeParser parser(true);
    EXPECT_EQ(0, parser.parseString(std::string("<?xml version=\"1.0\" encoding=\"") + name + "\"?><a>text~</a>"))
      << name;
    ASSERT_NE(nullptr, parser.root());
    EXPECT_EQ("text~", parser.root()->text());
  }
  XML::XmlTreeParser high(true);
  EXPECT_EQ(1, high.parseString("<?xml version=\"1.0\" encoding=\"ascii\"?><a>\x7f</a>"));
  XML::XmlTreeParser unknown(true);
  EXPECT_EQ(1, unknown.parseString("<?xml version=\"1.0\" encoding=\"klingon\"?><a/>"));
  EXPECT_EQ(XML_ERROR_UNKNOWN_ENCODING, XML_GetErrorCode(unknown.parser()));
}

TEST(XmlTreeParserTest, LoneLatinDegreeSignsReadAsDegreeSigns)
{
  XML::XmlTreeParser parser(true);
  ASSERT_EQ(0, parser.parseString("<a>45\xB0 and 46\xC2\xB0<b>\xB0</b></a>"));
  EXPECT_EQ("45\xC2\xB0 and 46\xC2\xB0", parser.root()->text());
  EXPECT_EQ("\xC2\xB0", parser.root()->findChild("b")->text());

  // Each sign of a run follows the reference written for the one before it.
  XML::XmlTreeParser run(true);
  ASSERT_EQ(0, run.parseString("<a>\xB0\xB0x\xB0\xB0</a>"));
  EXPECT_EQ("\xC2\xB0\xC2\xB0x\xC2\xB0\xC2\xB0", run.root()->text());
}

TEST(XmlTreeParserTest, SequencesAcrossBlockBoundaries)
{
  // "<r>" and 8188 letters leave the first byte of the two-byte letter as byte 8192.
  for (size_t fill : {8188u, 8189u, 8190u, 16380u})
  {
    XML::XmlTreeParser parser(true);
    const std::string document = documentWithText(fill, "\xC3\xA9z");
    EXPECT_EQ(0, parseText(parser, document)) << fill;
    ASSERT_NE(nullptr, parser.root());
    EXPECT_EQ(std::string(fill, 'a') + "\xC3\xA9z", parser.root()->text()) << fill;
  }
  // A document of exactly two blocks ends with an empty final block.
  XML::XmlTreeParser exact(true);
  const std::string document = documentWithText(16384 - 7, "");
  ASSERT_EQ(16384u, document.size());
  EXPECT_EQ(0, parseText(exact, document));
}

TEST(XmlTreeParserTest, BlocksEndingInMoreContinuationBytesThanASequenceHoldsGoToExpat)
{
  // The progress call-back runs before each read, so on its second call expat has seen what the first block
  // gave it: all of it once the trailing bytes can be no cut sequence.
  const struct
  {
    const char* tail;
    XML_Error error;
  } cases[] = {
    {"\xF0\x9F\x98", XML_ERROR_NONE},  // the start of a four-byte sequence waits for its last byte
    {"\x80\x80\x80\x80", XML_ERROR_INVALID_TOKEN},
  };
  for (const auto& testCase : cases)
  {
    const std::string tail = testCase.tail;
    const std::string document = "<r>" + std::string(8192 - 3 - tail.size(), 'a') + tail + "\x80</r>";
    struct Watch
    {
      XML::XmlTreeParser parser{true};
      XML_Error errorAfterFirstBlock = XML_ERROR_NONE;
      int calls = 0;

      static int call(void* self, double)
      {
        auto* watch = static_cast<Watch*>(self);
        if (++watch->calls == 2)
          watch->errorAfterFirstBlock = XML_GetErrorCode(watch->parser.parser());
        return 0;
      }
    } watch;
    std::istringstream in(document);
    watch.parser.parse(in, &Watch::call, &watch, 0);
    EXPECT_EQ(testCase.error, watch.errorAfterFirstBlock) << tail.size();
  }
}

TEST(XmlTreeParserTest, EntitiesOfTheDocumentAndOutside)
{
  XML::XmlTreeParser internal(false);
  EXPECT_EQ(0, internal.parseString("<!DOCTYPE a [<!ENTITY e \"expanded\">]><a>x&e;y&amp;&#65;</a>"));
  EXPECT_EQ("xy&A", internal.root()->text());

  XML::XmlTreeParser external(false);
  EXPECT_EQ(1, external.parseString("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>"));
}

TEST(XmlTreeParserTest, FailuresKeepThePartialTree)
{
  XML::XmlTreeParser empty(true);
  EXPECT_EQ(1, parseText(empty, ""));
  EXPECT_EQ(nullptr, empty.root());

  XML::XmlTreeParser broken(true);
  EXPECT_EQ(1, broken.parseString("<a><b>kept</b><c></a>"));
  ASSERT_NE(nullptr, broken.root());
  EXPECT_EQ("kept", broken.root()->findChild("b")->text());
  EXPECT_EQ(XML_ERROR_TAG_MISMATCH, XML_GetErrorCode(broken.parser()));
}

TEST(XmlTreeParserTest, ProgressFractionsAndCancel)
{
  const std::string document = documentWithText(20000, "");
  {
    std::istringstream in("ignored" + document);
    in.seekg(7);
    Progress progress;
    XML::XmlTreeParser parser(true);
    EXPECT_EQ(0, parser.parse(in, &Progress::call, &progress, 0));
    ASSERT_EQ(3u, progress.fractions.size());
    EXPECT_DOUBLE_EQ(8192.0 / document.size(), progress.fractions[0]);
    EXPECT_DOUBLE_EQ(1.0, progress.fractions[2]);
  }
  {
    std::istringstream in(document);
    Progress progress;
    XML::XmlTreeParser parser(true);
    EXPECT_EQ(0, parser.parse(in, &Progress::call, &progress, 2 * document.size()));
    EXPECT_DOUBLE_EQ(0.5, progress.fractions.back());
  }
  {
    std::istringstream in(document);
    Progress progress;
    progress.stopAt = 1;
    XML::XmlTreeParser parser(true);
    EXPECT_EQ(1, parser.parse(in, &Progress::call, &progress, 0));
    EXPECT_EQ(1u, progress.fractions.size());
    EXPECT_EQ(nullptr, parser.root());
  }
}

TEST(XmlTreeParserFileTest, AFileIsParsedAsItIsReadAndRefusedAtARunPastTheBound)
{
  // The bound is small here, and the documents span several of the file reader's blocks, so that a run is
  // counted across a block's end and the document is handed to expat in more than one block.
  const size_t bound = 100;
  std::string pad;
  while (pad.size() < 70000)
    pad += "<p/>";
  const std::string text(bound, 't');
  const std::string name(bound - 1, 'n');  // with the '/' of its end tag, a run of the bound
  // The file reader's first block ends just before the '>' of this end tag, which expat then holds unfinished.
  constexpr size_t READ_BLOCK = 65536;
  const std::string cutTail = "<" + name + ">" + text + "</" + name;
  std::string cutHead = "<r>";
  while (cutHead.size() + 4 <= READ_BLOCK - cutTail.size())
    cutHead += "<p/>";
  cutHead.append(READ_BLOCK - cutTail.size() - cutHead.size(), ' ');
  const std::string full(70000, '>');
  const struct
  {
    const char* what;
    std::string content;
    XML::XmlParser::FileParse result;
    uint64_t runLine;  ///< of a run too long
  } cases[] = {
    {"texts and tags of the bound", "<r>" + pad + "<" + name + ">" + text + "</" + name + ">" + pad + "</r>",
     XML::XmlParser::FileParse::PARSED, 0},
    {"a text past the bound", "<r>\n" + pad + "<a>\n" + text + "</a></r>", XML::XmlParser::FileParse::REFUSED, 2},
    {"a tag past the bound", "<r>\n\n" + pad + "\n<" + name + "nn></r>", XML::XmlParser::FileParse::REFUSED, 4},
    {"a tag of the bound cut at a block's end", cutHead + cutTail + "></r>", XML::XmlParser::FileParse::PARSED, 0},
    {"a comment full of '>' past the bound", "<r>\n" + pad + "\n<!--" + full + "--></r>",
     XML::XmlParser::FileParse::REFUSED, 3},
    {"an attribute full of '>' past the bound", "<r>\n" + pad + "\n\n<a v=\"" + full + "\"/></r>",
     XML::XmlParser::FileParse::REFUSED, 4},
    {"a processing instruction full of '>' past the bound", "<?xml version=\"1.0\"?>\n<?p " + full + "?>\n<r/>",
     XML::XmlParser::FileParse::REFUSED, 2},
    {"a run past the bound after an error", "<r></q>" + pad + pad + std::string(bound + 1, 'x'),
     XML::XmlParser::FileParse::XML_ERROR, 0},
    {"an error after the last block", "<r>" + pad, XML::XmlParser::FileParse::XML_ERROR, 0},
  };
  kelTest::ScratchDirectory scratch;
  for (const auto& c : cases)
  {
    XML::XmlTreeParser parser(false);
    std::string error;
    EXPECT_EQ(c.result, parser.parseFile(scratch.write("document.xml", c.content), bound, error)) << c.what;
    EXPECT_EQ("", error) << c.what;
    if (c.result == XML::XmlParser::FileParse::REFUSED)
      EXPECT_EQ(XML::runTooLong(c.runLine, bound), parser.whyRefused()) << c.what;
    else
      EXPECT_EQ("", parser.whyRefused()) << c.what;
    if (c.result == XML::XmlParser::FileParse::PARSED)
    {
      EXPECT_EQ(text, parser.root()->findChild(name)->text()) << c.what;
    }
  }
  EXPECT_EQ("Line 7 holds a tag or a text longer than 100 bytes", XML::runTooLong(7, bound));
}

TEST(XmlTreeParserFileTest, AFileInUtf16ReadsWithEveryCharacter)
{
  // A degree sign (U+00B0) and a letter U+04B0 each hold the byte 0xB0 after a byte below 0x80, which in an
  // eight-bit document would be a lone Latin-1 degree sign; read in the other byte order, U+04B0 would be U+B004.
  // Each form is read with its byte-order mark and without one, where the first '<' tells the order.
  const std::u16string document = u"<r>45\u00B0 \u04B0</r>";
  enum class Form { UTF16_LE, UTF16_BE, UTF8 };
  const struct
  {
    const char* what;
    Form form;
    bool marked;
  } cases[] = {
    {"little-endian UTF-16 with its mark", Form::UTF16_LE, true},
    {"little-endian UTF-16 without a mark", Form::UTF16_LE, false},
    {"big-endian UTF-16 with its mark", Form::UTF16_BE, true},
    {"big-endian UTF-16 without a mark", Form::UTF16_BE, false},
    {"UTF-8 with its mark", Form::UTF8, true},
    {"UTF-8 without a mark", Form::UTF8, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::string bytes;
    if (c.form == Form::UTF8)
      bytes = std::string(c.marked ? "\xEF\xBB\xBF" : "") + "<r>45\xC2\xB0 \xD2\xB0</r>";
    else
    {
      const bool littleEndian = c.form == Form::UTF16_LE;
      if (c.marked)
        bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
      for (const char16_t unit : document)
      {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
      }
    }
    kelTest::ScratchDirectory scratch;
    XML::XmlTreeParser parser(false);
    std::string error;
    ASSERT_EQ(XML::XmlParser::FileParse::PARSED, parser.parseFile(scratch.write("document.xml", bytes), 100, error))
      << error;
    EXPECT_EQ("45\xC2\xB0 \xD2\xB0", parser.root()->text());
  }
}

TEST(XmlTreeParserFileTest, WhatIsNoRegularFileIsNotRead)
{
  kelTest::ScratchDirectory scratch;
  XML::XmlTreeParser parser(false);
  std::string error;
  EXPECT_EQ(XML::XmlParser::FileParse::UNREAD, parser.parseFile(scratch.path(), 100, error));
  EXPECT_EQ("Not a regular file", error);
  EXPECT_EQ(XML::XmlParser::FileParse::UNREAD, parser.parseFile(scratch.file("missing.xml"), 100, error));
  EXPECT_EQ("No such file or directory", error);
}

TEST(XmlTreeParserFileTest, TheNamesOfADocumentReadAsAFileAreKeptOnlyByExpat)
{
  // Expat keeps every name for the parser's life. Read as a file, the names are counted as well, and what the
  // parser holds beyond the same document read as a stream (the same tree and the same expat) is the count's
  // own: here 1 MiB of names less two bytes, so a copy of them would show.
  std::string content = "<r>\n";
  for (const char first : {'x', 'y', 'z', 'w'})
    content += "<a " + std::string(1, first) + std::string(XML::MAX_DISTINCT_NAME_BYTES / 4 - 2, 'n') + "=\"\"/>\n";
  content += "</r>\n";
  const auto heapInUse = [] {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("document.xml", content);
  size_t asFile = 0;
  size_t asStream = 0;
  {
    const size_t before = heapInUse();
    XML::XmlTreeParser parser(false);
    std::string error;
    ASSERT_EQ(XML::XmlParser::FileParse::PARSED, parser.parseFile(path, kelCore::MAX_LINE_LENGTH, error));
    asFile = heapInUse() - before;
  }
  {
    std::istringstream in(content);
    const size_t before = heapInUse();
    XML::XmlTreeParser parser(false);
    ASSERT_EQ(0, parser.parse(in, nullptr, nullptr, 0));
    asStream = heapInUse() - before;
  }
  if (asStream == 0)
    GTEST_SKIP() << "the C library does not count the heap here (a sanitizer's allocator)";
  EXPECT_LT(asFile, asStream + XML::MAX_DISTINCT_NAME_BYTES / 8) << asStream;
}

TEST(XmlTreeParserFileTest, ADocumentTypeOfItsOwnOrNamesPastTheirBoundsAreRefusedWithTheLine)
{
  // Lines of one empty element each, with an attribute of a name of its own; after a line "<r>", the name of
  // the line on line L is "n" and L - 2, and with the root "r" and the element "a", `count` lines use count + 2
  // names. A start tag that passes the bound is told with the line it starts on, and is not in the tree.
  const auto attributeLines = [](size_t count) {
    std::string lines;
    for (size_t i = 0; i < count; ++i)
      lines += "<a n" + std::to_string(i) + "=\"\"/>\n";
    return lines;
  };
  // Four lines of one empty element each with a long name of its own ("x", "y", "z" or "w" and then "n"s),
  // as the element's name or as the name of an attribute of an element "a", of lengths that with the root "r"
  // (and "a") make the bytes of the names `total`.
  const size_t quarter = XML::MAX_DISTINCT_NAME_BYTES / 4;
  const auto longNameLines = [quarter](size_t total, bool elements) {
    std::string lines;
    size_t left = total - (elements ? 1 : 2);
    for (const char first : {'x', 'y', 'z', 'w'})
    {
      const size_t length = first == 'w' ? left : quarter;
      const std::string name = first + std::string(length - 1, 'n');
      lines += elements ? "<" + name + "/>\n" : "<a " + name + "=\"\"/>\n";
      left -= length;
    }
    return lines;
  };
  std::string repeated;
  for (size_t i = 0; i < 2 * XML::MAX_DISTINCT_NAMES; ++i)
    repeated += "<a n=\"1\"><b m=\"2\"/></a>\n";
  const std::string doctype = "Line 2 holds a document type declaration with an internal subset, which a file of this "
                              "kind does not have";
  const std::string names = " brings the distinct element and attribute names of the document past 10000";
  const std::string bytes = " brings the distinct element and attribute names of the document past 1048576 bytes";
  ASSERT_EQ(10000u, XML::MAX_DISTINCT_NAMES);
  ASSERT_EQ(1048576u, XML::MAX_DISTINCT_NAME_BYTES);
  const struct
  {
    const char* what;
    std::string content;
    XML::XmlParser::FileParse result;
    std::string why;  ///< of a refusal
    size_t children;  ///< of the root read before the end or the refusal
  } cases[] = {
    {"a document type without declarations", "<?xml version=\"1.0\"?>\n<!DOCTYPE r>\n<r><a/></r>",
     XML::XmlParser::FileParse::PARSED, "", 1},
    {"a document type of an outside file", "<!DOCTYPE r SYSTEM \"r.dtd\">\n<r><a/></r>",
     XML::XmlParser::FileParse::PARSED, "", 1},
    {"an entity declared", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]>\n<r>&e;</r>",
     XML::XmlParser::FileParse::REFUSED, doctype, 0},
    {"an empty internal subset", "\n<!DOCTYPE r []><r/>", XML::XmlParser::FileParse::REFUSED, doctype, 0},
    {"a declaration full of '>' past the run bound", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"" +
       std::string(70000, '>') + "\">]>\n<r/>", XML::XmlParser::FileParse::REFUSED, doctype, 0},
    {"names of the bound", "<r>\n" + attributeLines(XML::MAX_DISTINCT_NAMES - 2) + "</r>",
     XML::XmlParser::FileParse::PARSED, "", XML::MAX_DISTINCT_NAMES - 2},
    {"an attribute's name past the bound", "<r>\n" + attributeLines(XML::MAX_DISTINCT_NAMES - 1) + "</r>",
     XML::XmlParser::FileParse::REFUSED, "Line 10000" + names, XML::MAX_DISTINCT_NAMES - 2},
    {"an element's name past the bound", "<r>\n" + attributeLines(XML::MAX_DISTINCT_NAMES - 2) + "<b/>\n</r>",
     XML::XmlParser::FileParse::REFUSED, "Line 10000" + names, XML::MAX_DISTINCT_NAMES - 2},
    {"the second name of a tag past the bound", "<r>\n" + attributeLines(XML::MAX_DISTINCT_NAMES - 3) +
       "<a n0=\"\"\n m=\"\" o=\"\"/>\n</r>", XML::XmlParser::FileParse::REFUSED, "Line 9999" + names,
     XML::MAX_DISTINCT_NAMES - 3},
    {"names used again without end", "<r>\n" + repeated + "</r>", XML::XmlParser::FileParse::PARSED, "",
     2 * XML::MAX_DISTINCT_NAMES},
    {"long names of the byte bound", "<r>\n" + longNameLines(XML::MAX_DISTINCT_NAME_BYTES, false) + "</r>",
     XML::XmlParser::FileParse::PARSED, "", 4},
    {"a long attribute's name a byte past the byte bound",
     "<r>\n" + longNameLines(XML::MAX_DISTINCT_NAME_BYTES + 1, false) + "</r>", XML::XmlParser::FileParse::REFUSED,
     "Line 5" + bytes, 3},
    {"long element names of the byte bound", "<r>\n" + longNameLines(XML::MAX_DISTINCT_NAME_BYTES, true) + "</r>",
     XML::XmlParser::FileParse::PARSED, "", 4},
    {"a long element's name a byte past the byte bound",
     "<r>\n" + longNameLines(XML::MAX_DISTINCT_NAME_BYTES + 1, true) + "</r>", XML::XmlParser::FileParse::REFUSED,
     "Line 5" + bytes, 3},
    {"long names used again take no more bytes", "<r>\n" + longNameLines(XML::MAX_DISTINCT_NAME_BYTES, false) +
       longNameLines(XML::MAX_DISTINCT_NAME_BYTES, false) + "</r>", XML::XmlParser::FileParse::PARSED, "", 8},
  };
  kelTest::ScratchDirectory scratch;
  for (const auto& c : cases)
  {
    XML::XmlTreeParser parser(false);
    std::string error;
    EXPECT_EQ(c.result, parser.parseFile(scratch.write("document.xml", c.content), kelCore::MAX_LINE_LENGTH, error))
      << c.what;
    EXPECT_EQ(c.why, parser.whyRefused()) << c.what;
    EXPECT_EQ(c.children, parser.root() ? parser.root()->children().size() : 0u) << c.what;
  }

  // Read as a stream, as the program's own documents are, neither is refused.
  XML::XmlTreeParser stream(false);
  EXPECT_EQ(0, stream.parseString("<!DOCTYPE r [<!ENTITY e \"x\">]>\n<r>&e;\n" +
    attributeLines(XML::MAX_DISTINCT_NAMES) + "</r>"));
  EXPECT_EQ(XML::MAX_DISTINCT_NAMES, stream.root()->children().size());
  EXPECT_EQ("", stream.whyRefused());
}
