#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>
#include "testing/test/SourceTreeFiles.h"

// A file that a user, a scenario or a plug-in names is opened through kelCore::RegularFileStream (or read whole
// with kelCore::readRegularFile) and its lines are read with kelCore::readLine, which bounds them: a FIFO cannot
// hold the reader and a file without line breaks cannot fill its memory. The check fails on each read of the
// program's code that takes a line or a whole stream without a bound (std::getline, QTextStream::readLine() and
// readLineInto() without a length, readAll(), a stream's buffer poured out with `<< rdbuf()`, an
// istreambuf_iterator, a loop of `>>` words in any of its shapes: in a loop's condition, as the one statement of a
// loop, or in the body of a loop over the stream's end) and on each std::ifstream or std::fstream, outside the table
// below of the reads that take no named file, each listed by the function that makes it, with how many it makes and
// why: a further read in a listed function fails too. The code is every .cpp and .h file and every header without an
// extension (a file whose code begins with "#pragma once"). Tests, their support code and the benchmarks read files
// of their own making.

namespace {

namespace fs = std::filesystem;

/// A read without a bound, or a file stream, in a function of a file.
struct Read
{
  std::string file;      ///< from the root
  std::string function;  ///< its name as the definition writes it, within the classes it is defined in
};

bool operator<(const Read& a, const Read& b)
{
  return std::tie(a.file, a.function) < std::tie(b.file, b.function);
}

bool operator==(const Read& a, const Read& b)
{
  return a.file == b.file && a.function == b.function;
}

std::ostream& operator<<(std::ostream& out, const Read& read)
{
  return out << read.file << " (" << read.function << ")";
}

/// What a function may read without the bound: how many such reads it makes, and why none takes a named file.
struct Allowed
{
  int count;
  std::string reason;
};

/// The reads that take no named file, by their function, how many, and why.
const std::map<Read, Allowed> READS_WITHOUT_NAMED_FILES = {
  {{"app/startup/main.cpp", "waitForEnterOutsideShell"}, {1, "a line typed at the terminal"}},
  {{"tools/usersetup/main.cpp", "main"}, {1, "a line typed at the terminal"}},
  {{"app/maplayers/PreferenceFieldText.cpp", "setFieldFromString"}, {1, "the parts of a field's text, in memory"}},
  {{"platform/osgEarth/src/ShaderPackage.cpp", "ShaderPackage::parse"}, {1, "the lines of a shader's source, in memory"}},
  {{"platform/osgEarth/src/ShaderPackage.cpp", "pragmaWords"}, {1, "the words of a line of a shader's source, in memory"}},
  {{"platform/osgEarth/src/WMSImageLayer.cpp", "WMSImageLayer::openImplementation"},
   {1, "the names of a layer list, in memory"}},
  {{"plugins/common/pluginutils/qt/ResourceIcon.cpp", "setMenuItemIcon"},
   {1, "an icon compiled into the plug-in's resources"}},
  {{"plugins/filereader/scenario/GenericDataUD.cpp", "pieces"}, {1, "the pieces of a line read with the bound, in memory"}},
  {{"pluginserver/server/CommandLinePrinter.cpp", "CommandLinePrinter::wrap_"}, {1, "the words of a help text, in memory"}},
  {{"utils/files/FontPath.cpp", "fontLocateFontInPath"}, {1, "the folders of the font path, in memory"}},
  {{"utils/system/CPUStatistics.cpp", "CPUStatistics::readProcStatusFile_"},
   {1, "the system's status file of the process, under /proc"}},
  {{"utils/system/CPUStatistics.cpp", "CPUStatistics::readStatusValue_"},
   {1, "the lines of the system's status file of the process"}},
  {{"data/geoid/GeoidGridConvert.cpp", "readPgm"}, {3, "the build's own tool, over the grid file the build names"}},
  {{"platform/osgEarth/plugins/earth/ReaderWriterEarth.cpp", "ReaderWriterEarth::rewriteAbsolutePaths_"},
   {1, "the words of the reader's option string, in memory"}},
};

/// The text without its comments (a "//" in a string literal ends the line's code too).
std::string withoutComments(const std::string& text)
{
  std::string code;
  for (size_t at = 0; at < text.size();)
  {
    if (text.compare(at, 2, "//") == 0)
      at = text.find('\n', at);
    else if (text.compare(at, 2, "/*") == 0)
    {
      at = text.find("*/", at + 2);
      at = at == std::string::npos ? at : at + 2;
    }
    else
      code += text[at++];
  }
  return code;
}

/// The code with the contents of its string and character literals blanked, so that no brace or read in a text
/// counts; the code keeps its length and its line feeds.
std::string withoutLiterals(std::string code)
{
  for (size_t at = 0; at < code.size(); ++at)
  {
    if (code.compare(at, 2, "R\"") == 0)
    {
      const size_t open = code.find('(', at);
      if (open == std::string::npos)
        break;
      const std::string close = ")" + code.substr(at + 2, open - at - 2) + "\"";
      const size_t end = code.find(close, open);
      for (size_t i = open; i < std::min(end, code.size()); ++i)
        code[i] = code[i] == '\n' ? '\n' : ' ';
      at = end == std::string::npos ? code.size() : end + close.size() - 1;
    }
    // A single quote after a letter or digit separates digits (1'000), it opens no character literal.
    else if (code[at] == '"' ||
             (code[at] == '\'' && (at == 0 || !std::isalnum(static_cast<unsigned char>(code[at - 1])))))
    {
      const char quote = code[at];
      for (++at; at < code.size() && code[at] != quote && code[at] != '\n'; ++at)
      {
        if (code[at] == '\\' && at + 1 < code.size())
          code[at++] = ' ';
        code[at] = ' ';
      }
    }
  }
  return code;
}

/// Whether the file (from the root, with its text) is code that the checks cover: the program's sources, not its
/// tests. A header may have no extension, as the map library's and the window bridge's have: such a file is one
/// whose code begins with "#pragma once".
bool isCheckedCode(const std::string& name, const std::string& text)
{
  const std::string leaf = name.substr(name.rfind('/') + 1);
  const auto endsWith = [&leaf](const char* extension) {
    const size_t length = std::char_traits<char>::length(extension);
    return leaf.size() > length && leaf.compare(leaf.size() - length, length, extension) == 0;
  };
  const bool header = leaf.find('.') == std::string::npos && withoutComments(text).find_first_not_of(" \t\r\n") ==
                                                              withoutComments(text).find("#pragma once");
  const bool source = endsWith(".cpp") || endsWith(".h") || header;
  return source && ("/" + name).find("/test/") == std::string::npos && name.compare(0, 8, "testing/") != 0 &&
         name.compare(0, 6, "bench/") != 0;
}

/// What a block's head (the code between the statement or block before it and its opening brace) opens: a scope
/// of declarations (a namespace, a class and the like, whose name is given for a class) or code.
struct BlockHead
{
  bool scope;
  std::string className;
};

BlockHead readHead(const std::string& head)
{
  // Preprocessor lines and access labels stand before a head without being part of it.
  std::string text;
  std::istringstream lines(head);
  for (std::string line; std::getline(lines, line);)
    if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] != '#')
      text += line + " ";
  static const std::regex scope(R"(^\s*(?:(?:public|protected|private)\s*:\s*)*(?:template\s*<.*>\s*)?)"
                                R"((namespace\b|extern\s*$|(class|struct|union|enum)\b(?:\s+class\b)?\s*(\w*)))");
  std::smatch match;
  if (!std::regex_search(text, match, scope))
    return {false, ""};
  return {true, match[2].matched && match[2] != "enum" ? match[3].str() : std::string()};
}

/// The name of the function whose head this is: what stands before its parameters, or the name of the variable a
/// lambda is given to.
std::string functionName(const std::string& head)
{
  int angles = 0;
  size_t open = std::string::npos;
  for (size_t i = 0; i < head.size() && open == std::string::npos; ++i)
  {
    angles += head[i] == '<' ? 1 : head[i] == '>' ? -1 : 0;
    if (head[i] == '(' && angles <= 0)
      open = i;
  }
  static const std::regex name(R"(((?:[\w~]+\s*::\s*)*[\w~]+)\s*$)");
  static const std::regex assigned(R"((\w+)\s*=[^=])");
  std::smatch match;
  const std::string before = head.substr(0, open);
  if (open != std::string::npos && std::regex_search(before, match, name))
    return std::regex_replace(match[1].str(), std::regex(R"(\s+)"), "");
  return std::regex_search(head, match, assigned) ? match[1].str() : std::string();
}

/// Where a function reads without a bound: the line of its first such read, and how many it makes.
struct Found
{
  int line;
  int count;
};

bool operator==(const Found& a, const Found& b)
{
  return a.line == b.line && a.count == b.count;
}

std::ostream& operator<<(std::ostream& out, const Found& found)
{
  return out << "line " << found.line << ", " << found.count << " reads";
}

/// The reads without a bound and the file streams of the code (comments left out), by the function they stand in,
/// each with the line of the first and how many there are.
std::map<std::string, Found> readsInFunctions(const std::string& text)
{
  static const std::regex read(R"(\bgetline\s*\(|std::i?fstream\b|\breadAll\s*\(|\bistreambuf_iterator\b|)"
                               R"(<<\s*[\w.>\-]*\brdbuf\s*\(\s*\)|\breadLine\s*\(\s*\)|\breadLineInto\s*\([^,()]*\)|)"
                               R"(\bwhile\s*\((?:[^;{}()]|\()*>>\s*[A-Za-z_]|)"
                               R"(\bfor\s*\((?:[^;{}()]|\([^;{}()]*\))*;(?:[^;{}()]|\()*>>\s*[A-Za-z_]|)"
                               R"(\bwhile\s*\((?:[^;{}()]|\([^;{}()]*\))*\)\s*[\w.]+\s*>>\s*[A-Za-z_]|)"
                               R"(\bwhile\s*\([^;{}]*\b(?:eof|good)\s*\(\s*\)[^;{}]*\)\s*\{[^{}]*>>\s*[A-Za-z_])");
  const std::string code = withoutLiterals(withoutComments(text));
  std::map<std::string, Found> found;
  // The blocks open at each brace, each with its head, whether it is a scope, and its class's name.
  struct Block
  {
    std::string head;
    BlockHead kind;
  };
  std::vector<Block> open;
  size_t headStart = 0;
  size_t at = 0;
  int line = 1;
  for (auto match = std::sregex_iterator(code.begin(), code.end(), read); ; ++match)
  {
    const size_t stop = match == std::sregex_iterator() ? code.size() : static_cast<size_t>(match->position());
    for (; at < stop; ++at)
    {
      const char c = code[at];
      if (c == '\n')
        ++line;
      if (c == '{')
      {
        const std::string head = code.substr(headStart, at - headStart);
        const bool inCode = std::any_of(open.begin(), open.end(), [](const Block& b) { return !b.kind.scope; });
        open.push_back({head, inCode ? BlockHead{false, ""} : readHead(head)});
      }
      else if (c == '}' && !open.empty())
        open.pop_back();
      if (c == '{' || c == '}' || c == ';')
        headStart = at + 1;
    }
    if (match == std::sregex_iterator())
      break;
    // A match outside every function's code is a declaration, as of a function named readAll.
    std::string function;
    const auto body = std::find_if(open.begin(), open.end(), [](const Block& b) { return !b.kind.scope; });
    if (body == open.end())
      continue;
    for (auto block = open.begin(); block != body; ++block)
      if (!block->kind.className.empty())
        function += block->kind.className + "::";
    ++found.emplace(function + functionName(body->head), Found{line, 0}).first->second.count;
  }
  return found;
}

/// The reads without a bound and the file streams of the program's code under `root`, by function.
std::map<Read, Found> unboundedReads(const fs::path& root)
{
  std::map<Read, Found> found;
  kelTest::forEachSourceTreeFile(root, [&](const fs::path& path, const std::string& name) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    if (!isCheckedCode(name, text.str()))
      return;
    for (const auto& [function, where] : readsInFunctions(text.str()))
      found.emplace(Read{name, function}, where);
  });
  return found;
}

}

TEST(UnboundedReadsTest, OnlyTheListedFunctionsReadWithoutTheBoundAndOnlyAsOftenAsListed)
{
  const std::map<Read, Found> found = unboundedReads(ORVANE_SOURCE_DIR);
  for (const auto& [read, where] : found)
  {
    const auto allowed = READS_WITHOUT_NAMED_FILES.find(read);
    if (allowed == READS_WITHOUT_NAMED_FILES.end())
      ADD_FAILURE() << read.file << ":" << where.line << " (" << read.function << ") reads without a bound or opens a "
                    << "std::ifstream: a named file is opened through kelCore::RegularFileStream and its lines are "
                    << "read with kelCore::readLine";
    else
      EXPECT_EQ(allowed->second.count, where.count)
        << read.file << ":" << where.line << " (" << read.function << ") is listed for " << allowed->second.count
        << " reads without a bound (" << allowed->second.reason << ") and makes " << where.count;
  }
  for (const auto& [read, allowed] : READS_WITHOUT_NAMED_FILES)
    EXPECT_TRUE(found.count(read) != 0) << read.file << " (" << read.function << ") is listed (" << allowed.reason
                                        << ") but reads no more that way";
}

TEST(UnboundedReadsTest, FindsAndCountsEachReadInCodeByItsFunctionAndNotInCommentsTextsOrTests)
{
  const kelTest::ScratchDirectory tree;
  kelTest::writeSourceTreeFile(tree, "core/a.cpp", "void f(std::istream& in) { std::getline(in, line); }\n");
  kelTest::writeSourceTreeFile(tree, "core/b.h", "namespace n {\nclass B : public A {\npublic:\n  void g() {\n"
    "    if (x) { std::ifstream file(path); }\n  }\n};\n}\n");
  kelTest::writeSourceTreeFile(tree, "core/c.cpp", "// std::getline(in, line) reads without a bound\n"
    "void c() { const char* t = \"getline(in, line) { \"; }\n");
  kelTest::writeSourceTreeFile(tree, "core/d.cpp", "QByteArray readAll(QFile& f);\n"
    "void d() { kelCore::readLine(in, line);\nstd::ofstream out(path);\n"
    "stream.readLine(1 << 20); stream.rdbuf()->in_avail(); }\n");
  kelTest::writeSourceTreeFile(tree, "core/test/e.cpp", "void e() { std::getline(in, line); }\n");
  kelTest::writeSourceTreeFile(tree, "testing/f.cpp", "void f() { std::ifstream in(path); }\n");
  kelTest::writeSourceTreeFile(tree, "core/g.txt", "void g() { std::getline(in, line); }\n");
  kelTest::writeSourceTreeFile(tree, "core/h.cpp", "#include <x>\nnamespace {\nQByteArray h1(QFile& f)\n{\n"
    "  return f.readAll();\n}\n}\n"
    "std::string Reader::h2(std::istream& in) const\n{\n  return {std::istreambuf_iterator<char>(in), {}};\n}\n"
    "Reader::Reader(const std::string& p) : path_(p)\n{\n  text_ << in.rdbuf();\n}\n"
    "const auto h3 = [](QTextStream& s) {\n  while (!s.atEnd()) s.readLine();\n};\n"
    "void h4(QTextStream& s)\n{\n  for (QString l; s.readLineInto(&l);) {}\n}\n"
    "void h5(std::istream& in)\n{\n  for (;;) { while (in >> word) {} }\n}\n");
  // A header without an extension is code; a script without one is not.
  kelTest::writeSourceTreeFile(tree, "platform/lib/lib/Reader", "// The reader.\n#pragma once\n"
    "inline void k(std::istream& in) { std::getline(in, line); }\n");
  kelTest::writeSourceTreeFile(tree, "scripts/tool", "#!/bin/sh\nvoid k() { std::getline(in, line); }\n");
  // Every shape of a loop of words, each read counted, and no shift of numbers.
  kelTest::writeSourceTreeFile(tree, "core/w.cpp", "void w1(std::istream& in)\n{\n  while (in >> a >> b) {}\n"
    "  while ((in >> word)) {}\n  for (; in >> word;) {}\n  do {} while (std::cin >> word);\n"
    "  while (!in.eof()) { in >> word; }\n  while (in) in >> word;\n}\n"
    "void w2(unsigned n)\n{\n  while (n >> 1) n = n >> 1;\n  for (int i = 0; i < (n >> 2); ++i) {}\n"
    "  in >> word;\n}\n");
  const std::map<Read, Found> expected = {
    {{"core/a.cpp", "f"}, {1, 1}},           {{"core/b.h", "B::g"}, {5, 1}},
    {{"core/h.cpp", "h1"}, {5, 1}},          {{"core/h.cpp", "Reader::h2"}, {10, 1}},
    {{"core/h.cpp", "Reader::Reader"}, {14, 1}}, {{"core/h.cpp", "h3"}, {17, 1}},
    {{"core/h.cpp", "h4"}, {21, 1}},         {{"core/h.cpp", "h5"}, {25, 1}},
    {{"platform/lib/lib/Reader", "k"}, {3, 1}}, {{"core/w.cpp", "w1"}, {3, 6}},
  };
  EXPECT_EQ(expected, unboundedReads(tree.path()));
}
