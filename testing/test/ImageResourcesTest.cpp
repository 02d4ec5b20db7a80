#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "testing/test/SourceTreeFiles.h"

// Every image that the code or a form names by its resource path (":/<prefix>/images/<name>.png")
// must be listed by a Qt resource file, and every image a resource file lists must be there beside
// it: a missing one shows as an empty icon only when its button is looked at. The resource files are
// the committed ones of the source tree and those the image scripts write into the build tree.

namespace {

namespace fs = std::filesystem;

/// The text of the file.
std::string contents(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The resource path with each run of slashes made one ("://a/b.png" is ":/a/b.png" to Qt).
std::string cleaned(const std::string& path)
{
  static const std::regex slashes("/+");
  return std::regex_replace(path, slashes, "/");
}

/// What the resource files of a tree list.
struct Resources
{
  /// The resource paths of the listed images.
  std::set<std::string> listed;
  /// The listed images that are not on disk, as "<resource file>: <file>".
  std::vector<std::string> missing;
};

/// Reads one resource file: each <file> entry under its <qresource> prefix, named by its alias
/// when it has one.
void readResourceFile(const fs::path& path, const std::string& name, Resources& resources)
{
  static const std::regex section("<qresource([^>]*)>([\\s\\S]*?)</qresource>");
  static const std::regex prefixAttribute("prefix=\"([^\"]*)\"");
  static const std::regex entry("<file(\\s+alias=\"([^\"]*)\")?\\s*>([^<]+)</file>");
  const std::string text = contents(path);
  for (std::sregex_iterator s(text.begin(), text.end(), section); s != std::sregex_iterator(); ++s)
  {
    const std::string attributes = (*s)[1];
    std::smatch prefix;
    const std::string root = std::regex_search(attributes, prefix, prefixAttribute) ? prefix[1].str() : "";
    const std::string body = (*s)[2];
    for (std::sregex_iterator e(body.begin(), body.end(), entry); e != std::sregex_iterator(); ++e)
    {
      const std::string file = (*e)[3];
      resources.listed.insert(cleaned(":/" + root + "/" + ((*e)[2].matched ? (*e)[2].str() : file)));
      if (!fs::exists(path.parent_path() / file))
        resources.missing.push_back(name + ": " + file);
    }
  }
}

/// Reads every resource file under `root`, the source tree's or the build tree's.
void readResourceFiles(const fs::path& root, bool buildTree, Resources& resources)
{
  const auto read = [&resources](const fs::path& path, const std::string& name) {
    if (path.extension() == ".qrc")
      readResourceFile(path, name, resources);
  };
  if (!buildTree)
  {
    kelTest::forEachSourceTreeFile(root, read);
    return;
  }
  for (const fs::directory_entry& entry :
    fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied))
    if (entry.is_regular_file())
      read(entry.path(), entry.path().lexically_relative(root).generic_string());
}

/// The images that the code and the forms of the source tree name by a literal resource path and
/// no resource file lists, each as "<path> (<file>)". Paths made at run time (with "%1") are not
/// literal; the tests name images that are not there on purpose.
std::set<std::string> unlistedImages(const fs::path& root, const std::set<std::string>& listed)
{
  static const std::regex named("[\">](:/[^\"<>%\\n]+?\\.png)[\"<]");
  std::set<std::string> unlisted;
  kelTest::forEachSourceTreeFile(root, [&](const fs::path& path, const std::string& name) {
    const std::string extension = path.extension().string();
    if ((extension != ".cpp" && extension != ".h" && extension != ".ui") ||
        ("/" + name).find("/test/") != std::string::npos)
      return;
    const std::string text = contents(path);
    if (text.find(".png") == std::string::npos)
      return;
    for (std::sregex_iterator n(text.begin(), text.end(), named); n != std::sregex_iterator(); ++n)
      if (listed.count(cleaned((*n)[1])) == 0)
        unlisted.insert((*n)[1].str() + " (" + name + ")");
  });
  return unlisted;
}

/// The images of both trees that no resource file lists, or that a resource file lists and that
/// are not there.
struct ImageGaps
{
  std::set<std::string> unlisted;
  std::vector<std::string> missing;
  size_t listed = 0;
};

ImageGaps checkImages(const fs::path& sourceTree, const fs::path& buildTree)
{
  Resources resources;
  readResourceFiles(sourceTree, false, resources);
  readResourceFiles(buildTree, true, resources);
  return ImageGaps{unlistedImages(sourceTree, resources.listed), resources.missing, resources.listed.size()};
}

template <class Names>
std::string listed(const Names& names)
{
  std::ostringstream out;
  for (const std::string& name : names)
    out << "  " << name << "\n";
  return out.str();
}

TEST(ImageResourcesTest, EveryNamedImageIsListedAndEveryListedImageIsThere)
{
  const ImageGaps gaps = checkImages(ORVANE_SOURCE_DIR, ORVANE_BINARY_DIR);
  // The program and its extensions list some three hundred images: far fewer means the walk went wrong.
  EXPECT_GT(gaps.listed, 200u);
  EXPECT_TRUE(gaps.unlisted.empty()) << "Images named but listed by no resource file:\n" << listed(gaps.unlisted);
  EXPECT_TRUE(gaps.missing.empty()) << "Images listed but not there:\n" << listed(gaps.missing);
}

TEST(ImageResourcesTest, NamesUnlistedAndMissingImages)
{
  const kelTest::ScratchDirectory source;
  const kelTest::ScratchDirectory build;
  const auto write = [](const kelTest::ScratchDirectory& tree, const std::string& name, const std::string& text) {
    kelTest::writeSourceTreeFile(tree, name, text);
  };
  write(source, "app/images/app.qrc",
    "<RCC><qresource prefix=\"/app/images\"><file>Save.png</file><file>Gone.png</file>"
    "<file alias=\"Open File.png\">Open.png</file></qresource></RCC>");
  write(source, "app/images/Save.png", "");
  write(source, "app/images/Open.png", "");
  write(build, "tool/resources/tool.qrc",
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/tool\">\n    <file>images/Find.png</file>\n"
    "  </qresource>\n</RCC>\n");
  write(build, "tool/resources/images/Find.png", "");
  write(source, "app/Window.cpp",
    "QIcon(\":/app/images/Save.png\"); QIcon(\":/app/images/Open File.png\"); QIcon(\":/app/images/Lost.png\");\n"
    "QIcon(QString(\":/app/images/%1.png\").arg(name));\n");
  write(source, "tool/Tool.ui", "<normaloff>://tool/images/Find.png</normaloff><normaloff>:/tool/images/Help.png</normaloff>");
  // The tests name missing images on purpose; neither a build tree in the source tree nor a hidden
  // folder is part of it.
  write(source, "app/test/WindowTest.cpp", "QIcon(\":/app/images/Absent.png\");");
  write(source, "build/Moc.cpp", "QIcon(\":/app/images/Built.png\");");
  write(source, ".git/Stash.cpp", "QIcon(\":/app/images/Hidden.png\");");

  const ImageGaps gaps = checkImages(source.path(), build.path());
  EXPECT_EQ(listed(gaps.unlisted), listed(std::vector<std::string>{":/app/images/Lost.png (app/Window.cpp)",
                                                                    ":/tool/images/Help.png (tool/Tool.ui)"}));
  EXPECT_EQ(listed(gaps.missing), listed(std::vector<std::string>{"app/images/app.qrc: Gone.png"}));
  EXPECT_EQ(gaps.listed, 4u);
}

}
