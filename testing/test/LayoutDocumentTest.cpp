#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "testing/test/SourceTreeFiles.h"

// The layout document, docs/layout.md, gives every folder of the source tree a row of its tables.
// The check reads the same tree as the check of the layers and fails on each folder that holds
// files but has no row, and on each row whose folder holds none, so that the document keeps up
// with the tree.

namespace {

namespace fs = std::filesystem;

const char LAYOUT_DOCUMENT[] = "docs/layout.md";

/// Whether a folder (from the root) is a test folder or lies in one: the document covers those
/// with one line on where the tests sit.
bool inTestFolder(const std::string& folder)
{
  return ("/" + folder + "/").find("/test/") != std::string::npos;
}

/// The folders of the tree under `root` that hold files themselves, from the root and without a
/// trailing '/': all but the root and the test folders.
std::set<std::string> foldersWithFiles(const fs::path& root)
{
  std::set<std::string> folders;
  kelTest::forEachSourceTreeFile(root, [&folders](const fs::path&, const std::string& name) {
    const std::string folder = fs::path(name).parent_path().generic_string();
    if (!folder.empty() && !inTestFolder(folder))
      folders.insert(folder);
  });
  return folders;
}

/// The folders that the first cells of the document's table rows name, as `folder/`.
std::set<std::string> foldersWithRows(std::istream& document)
{
  static const std::regex name("`([^`]+)/`");
  std::set<std::string> folders;
  std::string line;
  while (std::getline(document, line))
  {
    if (line.compare(0, 1, "|") != 0)
      continue;
    const std::string firstCell = line.substr(1, line.find('|', 1) - 1);
    for (std::sregex_iterator n(firstCell.begin(), firstCell.end(), name); n != std::sregex_iterator(); ++n)
      folders.insert((*n)[1]);
  }
  return folders;
}

/// What comparing the tree with its layout document found.
struct LayoutGaps
{
  /// Folders that hold files and have no row.
  std::vector<std::string> withoutRow;
  /// Rows whose folder holds no files (or is not there).
  std::vector<std::string> withoutFolder;
  size_t folders = 0;
};

LayoutGaps checkLayoutDocument(const fs::path& root)
{
  std::ifstream document(root / LAYOUT_DOCUMENT);
  EXPECT_TRUE(document) << "cannot read " << (root / LAYOUT_DOCUMENT).string();
  const std::set<std::string> tree = foldersWithFiles(root);
  const std::set<std::string> rows = foldersWithRows(document);
  LayoutGaps gaps;
  gaps.folders = tree.size();
  for (const std::string& folder : tree)
    if (rows.count(folder) == 0)
      gaps.withoutRow.push_back(folder + "/");
  for (const std::string& folder : rows)
    if (tree.count(folder) == 0)
      gaps.withoutFolder.push_back(folder + "/");
  return gaps;
}

std::string listed(const std::vector<std::string>& folders)
{
  std::ostringstream out;
  for (const std::string& folder : folders)
    out << "  " << folder << "\n";
  return out.str();
}

TEST(LayoutDocumentTest, EveryFolderOfTheTreeHasARow)
{
  const LayoutGaps gaps = checkLayoutDocument(ORVANE_SOURCE_DIR);
  // The tree has some two hundred folders besides its tests: far fewer means the walk went wrong.
  EXPECT_GT(gaps.folders, 150u);
  EXPECT_TRUE(gaps.withoutRow.empty()) << "Folders without a row in " << LAYOUT_DOCUMENT << ":\n"
                                       << listed(gaps.withoutRow);
  EXPECT_TRUE(gaps.withoutFolder.empty()) << "Rows of " << LAYOUT_DOCUMENT << " whose folder holds no files:\n"
                                          << listed(gaps.withoutFolder);
}

TEST(LayoutDocumentTest, NamesFoldersWithoutARowAndRowsWithoutAFolder)
{
  const kelTest::ScratchDirectory scratch;
  const auto write = [&scratch](const std::string& name, const std::string& contents) {
    kelTest::writeSourceTreeFile(scratch, name, contents);
  };
  write("CMakeLists.txt", "");
  write("core/time/Clock.h", "");
  write("core/text/StringUtils.h", "");
  write("data/models/icons.py", "");
  // Tests, build trees, hidden folders and Python's byte-code caches need no row.
  write("core/time/test/ClockTest.cpp", "");
  write("core/time/test/fuzz/corpus/ClockFuzz/seed", "");
  write("build/CMakeCache.txt", "");
  write("build/core/Moc.cpp", "");
  write("build-asan/core/Moc.cpp", "");
  write("app/build/CMakeCache.txt", "");
  write("app/build/Moc.cpp", "");
  write(".git/HEAD", "");
  write("data/models/__pycache__/icons.pyc", "");
  write(LAYOUT_DOCUMENT,
    "# Layout\n\n"
    "The rows name `core/text/` in passing, outside a first cell.\n\n"
    "| folder | what |\n"
    "|---|---|\n"
    "| `core/time/` | clocks |\n"
    "| `data/models/`, `docs/` | icons; this document |\n"
    "| `core/geodesy/` | a folder that is gone, `core/text/` named only in the text |\n");

  const LayoutGaps gaps = checkLayoutDocument(scratch.path());
  EXPECT_EQ(listed(gaps.withoutRow), listed({"core/text/"}));
  EXPECT_EQ(listed(gaps.withoutFolder), listed({"core/geodesy/"}));
  EXPECT_EQ(gaps.folders, 4u);
}

}
