#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include "testing/test/SourceTreeFiles.h"

// A file that a user, a scenario or a plug-in names is opened through kelCore::RegularFileStream (or read whole
// with kelCore::readRegularFile) and its lines are read with kelCore::readLine, which bounds them: a FIFO cannot
// hold the reader and a file without line breaks cannot fill its memory. The check fails on each line read with
// std::getline and each std::ifstream or std::fstream of the program's code, outside the table below of the
// reads that take no named file, each with its reason. Tests, their support code and the benchmarks read files
// of their own making.

namespace {

namespace fs = std::filesystem;

/// The files that may read with std::getline or open a std::ifstream, and why they take no named file.
const std::map<std::string, std::string> READS_WITHOUT_NAMED_FILES = {
  {"app/startup/main.cpp", "a line typed at the terminal"},
  {"tools/usersetup/main.cpp", "a line typed at the terminal"},
  {"app/maplayers/PreferenceFieldText.cpp", "the parts of a field's text, in memory"},
  {"platform/osgEarth/src/ShaderPackage.cpp", "the lines of a shader's source, in memory"},
  {"platform/osgEarth/src/WMSImageLayer.cpp", "the names of a layer list, in memory"},
  {"plugins/filereader/scenario/GenericDataUD.cpp", "the pieces of a line read with the bound, in memory"},
  {"utils/files/FontPath.cpp", "the folders of the font path, in memory"},
  {"utils/system/CPUStatistics.cpp", "the system's status file of the process, under /proc"},
  {"data/geoid/GeoidGridConvert.cpp", "the build's own tool, over the grid file the build names"},
};

/// Whether the file (from the root) is code that the checks cover: the program's sources, not its tests.
bool isCheckedCode(const std::string& name)
{
  const bool source = name.size() > 4 && (name.compare(name.size() - 4, 4, ".cpp") == 0 ||
                                          name.compare(name.size() - 2, 2, ".h") == 0);
  return source && ("/" + name).find("/test/") == std::string::npos && name.compare(0, 8, "testing/") != 0 &&
         name.compare(0, 6, "bench/") != 0;
}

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

/// The files under `root` whose code (comments left out) reads a line with std::getline or opens a file stream.
std::set<std::string> unboundedReaders(const fs::path& root)
{
  const std::regex read(R"(\bgetline\s*\(|std::i?fstream\b)");
  std::set<std::string> found;
  kelTest::forEachSourceTreeFile(root, [&](const fs::path& path, const std::string& name) {
    if (!isCheckedCode(name))
      return;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    if (std::regex_search(withoutComments(text.str()), read))
      found.insert(name);
  });
  return found;
}

}

TEST(UnboundedReadsTest, OnlyTheListedFilesReadLinesWithoutTheBound)
{
  const std::set<std::string> found = unboundedReaders(ORVANE_SOURCE_DIR);
  for (const std::string& name : found)
    EXPECT_TRUE(READS_WITHOUT_NAMED_FILES.count(name) != 0)
      << name << " reads a line with std::getline or opens a std::ifstream: a named file is opened through "
                 "kelCore::RegularFileStream and its lines are read with kelCore::readLine";
  for (const auto& [name, reason] : READS_WITHOUT_NAMED_FILES)
    EXPECT_TRUE(found.count(name) != 0) << name << " is listed (" << reason << ") but reads no more that way";
}

TEST(UnboundedReadsTest, FindsTheReadsInCodeAndNotInCommentsOrTests)
{
  const kelTest::ScratchDirectory tree;
  kelTest::writeSourceTreeFile(tree, "core/a.cpp", "void f(std::istream& in) { std::getline(in, line); }\n");
  kelTest::writeSourceTreeFile(tree, "core/b.h", "std::ifstream file(path);\n");
  kelTest::writeSourceTreeFile(tree, "core/c.cpp", "// std::getline(in, line) reads without a bound\n");
  kelTest::writeSourceTreeFile(tree, "core/d.cpp", "kelCore::readLine(in, line);\nstd::ofstream out(path);\n");
  kelTest::writeSourceTreeFile(tree, "core/test/e.cpp", "std::getline(in, line);\n");
  kelTest::writeSourceTreeFile(tree, "testing/f.cpp", "std::ifstream in(path);\n");
  kelTest::writeSourceTreeFile(tree, "core/g.txt", "std::getline(in, line);\n");
  EXPECT_EQ((std::set<std::string>{"core/a.cpp", "core/b.h"}), unboundedReaders(tree.path()));
}
