#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "testing/test/SourceTreeFiles.h"

// The layers of the source tree. Top folders stand in layers, each using only those below it;
// every include line of the tree is resolved to the file the compiler would take and checked
// against the table below, the one place that states the order and its exceptions.

namespace {

namespace fs = std::filesystem;

/// The top folders in layers, highest first: a file may include the files of its own layer and
/// of the layers below it. The benchmarks and the tests' support code use every layer. A test (a
/// file in a test/ folder) follows the rules of the folder it tests, and may include testing/ too:
/// a test that runs an extension in the host's real services reaches the host through testing/.
const std::vector<std::vector<std::string>> LAYERS = {
  {"bench", "testing"},
  {"plugins", "osgplugins", "extensions", "tools", "python"},
  {"app"},
  {"pluginserver"},
  {"pluginapi"},
  {"utils"},
  {"qttoolkit"},
  {"platform"},
  {"core"},
  {"data"},
};

/// Exceptions to the order: an include by a file under `from` of a file under `to` is refused
/// with the reason given, or accepted when there is none, whatever the order says. Where several
/// rows apply, the one with the longest `from` holds, and among those the one with the longest `to`.
struct LayerException
{
  std::string from;
  std::string to;
  std::string refusal;
};
const std::vector<LayerException> EXCEPTIONS = {
  {"core/", "platform/kelNotify/", ""},
  {"utils/", "qttoolkit/", "only the Qt half of UTILS, utils/qt/, uses the Qt toolkit"},
  {"utils/qt/", "qttoolkit/", ""},
  {"plugins/", "app/", "a plug-in includes none of the host's folders"},
  {"plugins/", "pluginserver/", "a plug-in includes none of the host's folders"},
  {"extensions/", "app/", "an extension includes none of the host's folders"},
  {"app/extensions/", "app/mainwindow/", "the extension host includes nothing of the main window, which is built on it"},
  {"python/", "app/", "a Python module includes none of the host's folders"},
  {"python/", "pluginserver/", "a Python module includes none of the host's folders"},
  {"python/", "plugins/", "a Python module includes only the plug-ins' shared libraries, plugins/common/"},
  {"python/", "plugins/common/", ""},
};

/// The top folders whose subfolders are components of their own: a plug-in or an extension
/// includes no other plug-in's or extension's folder.
const std::vector<std::string> COMPONENT_FOLDERS = {"plugins", "extensions"};

/// The component folder of the libraries that several plug-ins and extensions compile in: each of
/// them may include it, and it includes none of theirs.
const char SHARED_COMPONENTS[] = "plugins/common";

const char HIGHER_LAYER[] = "a higher layer";
const char OTHER_COMPONENT[] = "another plug-in's or extension's folder";
const char NO_LAYER[] = "a top folder in no layer";

bool startsWith(const std::string& text, const std::string& prefix)
{
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string topFolder(const std::string& path)
{
  return path.substr(0, path.find('/'));
}

/// The folder a path belongs to in messages: its top folder, or a plug-in's or extension's own folder.
std::string owner(const std::string& path)
{
  const std::string top = topFolder(path);
  if (std::find(COMPONENT_FOLDERS.begin(), COMPONENT_FOLDERS.end(), top) == COMPONENT_FOLDERS.end())
    return top;
  const size_t end = path.find('/', top.size() + 1);
  return end == std::string::npos ? top : path.substr(0, end);
}

/// The position of the path's top folder in LAYERS (0 the highest); -1 when it is in none.
int layerOf(const std::string& path)
{
  const std::string top = topFolder(path);
  for (size_t layer = 0; layer < LAYERS.size(); ++layer)
    if (std::find(LAYERS[layer].begin(), LAYERS[layer].end(), top) != LAYERS[layer].end())
      return static_cast<int>(layer);
  return -1;
}

bool isTest(const std::string& path)
{
  return path.find("/test/") != std::string::npos;
}

/// Why the file `from` may not include the file `to` (both from the repository root); empty when it may.
std::string refusal(const std::string& from, const std::string& to)
{
  const int fromLayer = layerOf(from);
  const int toLayer = layerOf(to);
  if (fromLayer < 0 || toLayer < 0)
    return NO_LAYER;
  if (isTest(from) && startsWith(to, "testing/"))
    return "";
  const LayerException* exception = nullptr;
  for (const LayerException& row : EXCEPTIONS)
    if (startsWith(from, row.from) && startsWith(to, row.to) &&
        (!exception || std::make_pair(row.from.size(), row.to.size()) >
                         std::make_pair(exception->from.size(), exception->to.size())))
      exception = &row;
  if (exception)
    return exception->refusal;
  const std::string fromOwner = owner(from);
  const std::string toOwner = owner(to);
  if (fromOwner != toOwner && fromOwner != topFolder(from) && toOwner != topFolder(to) && toOwner != SHARED_COMPONENTS)
    return OTHER_COMPONENT;
  return toLayer < fromLayer ? HIGHER_LAYER : "";
}

/// A source tree as the compiler sees it: its C and C++ files, and the folders where an include
/// is looked for.
class SourceTree
{
public:
  explicit SourceTree(const fs::path& root)
  {
    kelTest::forEachSourceTreeFile(root, [this, &root](const fs::path& path, const std::string& name) {
      files_.insert(name);
      if (isSource_(path))
        sources_.push_back(name);
      if (path.filename() == "CMakeLists.txt")
        addIncludeRoots_(path, root);
    });
    std::sort(sources_.begin(), sources_.end());
  }

  /// The C and C++ sources and headers, from the root, in order.
  const std::vector<std::string>& sources() const { return sources_; }

  /// The file of the tree that `#include "name"` (quoted) or `#include <name>` in the file
  /// `includer` means: a quoted name is looked for in the includer's folder first, then both
  /// forms in the root and in the folders the targets add to the include path. Empty when the
  /// file is not in the tree (a system or generated header).
  std::string resolve(const std::string& includer, const std::string& name, bool quoted) const
  {
    if (quoted)
    {
      const std::string found = find_(fs::path(includer).parent_path() / name);
      if (!found.empty())
        return found;
    }
    for (const std::string& root : includeRoots_)
    {
      const std::string found = find_(fs::path(root) / name);
      if (!found.empty())
        return found;
    }
    return "";
  }

private:
  static bool isSource_(const fs::path& path)
  {
    static const std::set<std::string> extensions = {".h", ".hpp", ".inl", ".c", ".cc", ".cpp"};
    if (extensions.count(path.extension().string()) != 0)
      return true;
    // A library's headers without an extension, such as platform/osgEarth/osgEarth/Map.
    return !path.has_extension() && path.parent_path().filename() == path.parent_path().parent_path().filename();
  }

  /// Adds the source folders that the targets of a CMakeLists.txt put on the include path.
  void addIncludeRoots_(const fs::path& cmakeLists, const fs::path& root)
  {
    std::ifstream in(cmakeLists);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const std::regex call(R"(target_include_directories\s*\(([^)]*)\))");
    static const std::regex folder(R"re(\$\{(CMAKE_CURRENT_SOURCE_DIR|PROJECT_SOURCE_DIR)\}([^\s)"]*))re");
    std::string here = cmakeLists.parent_path().lexically_relative(root).generic_string();
    if (here == ".")
      here.clear();
    for (std::sregex_iterator c(text.begin(), text.end(), call); c != std::sregex_iterator(); ++c)
    {
      const std::string arguments = (*c)[1];
      for (std::sregex_iterator f(arguments.begin(), arguments.end(), folder); f != std::sregex_iterator(); ++f)
      {
        const std::string base = (*f)[1] == "PROJECT_SOURCE_DIR" ? "" : here;
        std::string added = fs::path(base + std::string((*f)[2])).lexically_normal().generic_string();
        if (startsWith(added, "/"))
          added.erase(0, 1);
        if (!added.empty() && added.back() == '/')
          added.pop_back();
        if (std::find(includeRoots_.begin(), includeRoots_.end(), added) == includeRoots_.end())
          includeRoots_.push_back(added);
      }
    }
  }

  std::string find_(const fs::path& candidate) const
  {
    const std::string name = candidate.lexically_normal().generic_string();
    return files_.count(name) != 0 ? name : "";
  }

  std::set<std::string> files_;
  std::vector<std::string> sources_;
  /// The root first, then the folders in the order the CMake files were read.
  std::vector<std::string> includeRoots_ = {""};
};

/// What checking a tree found: the includes that break the layers, one line each, and how many
/// includes were resolved to files of the tree.
struct LayerReport
{
  std::vector<std::string> breaches;
  size_t resolved = 0;
};

LayerReport checkLayers(const fs::path& root)
{
  static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const SourceTree tree(root);
  LayerReport report;
  for (const std::string& source : tree.sources())
  {
    std::ifstream in(root / source);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
      std::smatch match;
      if (line.find("include") == std::string::npos || !std::regex_search(line, match, includeLine))
        continue;
      const std::string included = tree.resolve(source, match[2], match[1] == "\"");
      if (included.empty())
        continue;
      ++report.resolved;
      const std::string why = refusal(source, included);
      if (!why.empty())
        report.breaches.push_back(source + ":" + std::to_string(number) + ": " + owner(source) + " includes " +
          included + " of " + owner(included) + " (" + why + ")");
    }
  }
  return report;
}

/// The layers as a text, highest first: "bench testing > plugins extensions > app > ...".
std::string order()
{
  std::string text;
  for (const std::vector<std::string>& layer : LAYERS)
  {
    text += text.empty() ? "" : " > ";
    for (const std::string& top : layer)
      text += (&top == &layer.front() ? "" : " ") + top;
  }
  return text;
}

std::string lines(const std::vector<std::string>& texts)
{
  std::ostringstream out;
  for (const std::string& text : texts)
    out << text << "\n";
  return out.str();
}

TEST(IncludeLayersTest, EveryIncludeOfTheTreeKeepsToTheLayers)
{
  const LayerReport report = checkLayers(ORVANE_SOURCE_DIR);
  // The tree has thousands of includes of its own files: far fewer means the walk went wrong.
  EXPECT_GT(report.resolved, 5000u);
  EXPECT_TRUE(report.breaches.empty()) << "Includes against the layers (" << order() << "):\n"
                                       << lines(report.breaches);
}

TEST(IncludeLayersTest, RefusesWhatRunsAgainstTheLayers)
{
  struct Case
  {
    const char* from;
    const char* to;
    std::string refusal;
  };
  const Case cases[] = {
    {"app/adapter/Adapter.cpp", "pluginserver/server/PluginServer.h", ""},
    {"app/adapter/Adapter.cpp", "pluginapi/Extension.h", ""},
    {"pluginserver/server/PluginServer.h", "app/maplayers/Layer.h", HIGHER_LAYER},
    {"pluginserver/dataapi/DoVeriImpl.cpp", "plugins/filereader/datatables/DataTable.h", HIGHER_LAYER},
    {"pluginapi/PIBase.h", "pluginserver/server/PluginServer.h", HIGHER_LAYER},
    {"qttoolkit/console/GuardedBlock.h", "utils/units/Units.h", HIGHER_LAYER},
    {"platform/kelVis/kelVis/View.h", "utils/units/Units.h", HIGHER_LAYER},
    {"core/time/TimeStamp.cpp", "platform/kelData/kelData/DataStore.h", HIGHER_LAYER},
    {"core/time/TimeStamp.cpp", "platform/kelNotify/kelNotify/Notify.h", ""},
    {"utils/units/Units.cpp", "qttoolkit/console/GuardedBlock.h", "only the Qt half of UTILS, utils/qt/, uses the Qt toolkit"},
    {"utils/qt/SafeApplication.cpp", "qttoolkit/console/GuardedBlock.h", ""},
    {"utils/qt/SafeApplication.cpp", "pluginapi/PIBase.h", HIGHER_LAYER},
    {"plugins/filereader/asi/Beam.cpp", "plugins/filereader/engine/Reader.h", ""},
    {"plugins/filereader/asi/Beam.cpp", "plugins/filewriter/asi/BeamLines.h", OTHER_COMPONENT},
    {"plugins/filereader/asi/Beam.cpp", "extensions/bookmarks/Bookmark.h", OTHER_COMPONENT},
    {"extensions/bookmarks/Bookmark.cpp", "plugins/filereader/asi/Beam.h", OTHER_COMPONENT},
    {"plugins/filereader/asi/Beam.cpp", "app/genericdata/GenericDataKeys.h", "a plug-in includes none of the host's folders"},
    {"plugins/filereader/asi/Beam.cpp", "pluginserver/dataapi/DiscnManager.h", "a plug-in includes none of the host's folders"},
    {"extensions/bookmarks/Bookmark.cpp", "pluginapi/Extension.h", ""},
    {"extensions/bookmarks/Bookmark.cpp", "app/extensions/ExtensionServices.h", "an extension includes none of the host's folders"},
    {"extensions/bookmarks/test/BookmarkTest.cpp", "app/extensions/ExtensionServices.h",
     "an extension includes none of the host's folders"},
    {"extensions/bookmarks/test/BookmarkTest.cpp", "testing/ExtensionHost.h", ""},
    {"testing/ExtensionHost.h", "app/extensions/ExtensionServices.h", ""},
    {"extensions/mapeditor/layers/test/qt/LayerTreeTest.cpp", "app/layertree/LayerTree.h",
     "an extension includes none of the host's folders"},
    {"extensions/mapeditor/layers/LayerGroup.cpp", "app/layertree/LayerTree.h", "an extension includes none of the host's folders"},
    {"extensions/mapeditor/LayerItem.cpp", "app/maplayers/LayerWrapper.h", "an extension includes none of the host's folders"},
    {"extensions/export/ExportExtension.cpp", "pluginserver/qthost/FileExportDelegateManager.h", ""},
    {"extensions/bookmarks/Bookmark.cpp", "app/mainwindow/kelMainWindow.h", "an extension includes none of the host's folders"},
    {"app/extensions/ExtensionServices.cpp", "app/mainwindow/kelMainWindow.h",
     "the extension host includes nothing of the main window, which is built on it"},
    {"app/extensions/test/ExtensionServicesWindowTest.cpp", "app/mainwindow/test/TestHostWindow.h",
     "the extension host includes nothing of the main window, which is built on it"},
    {"app/extensions/ExtensionServices.cpp", "app/scenario/Scenario.h", ""},
    {"app/mainwindow/kelMainWindow.cpp", "app/extensions/ExtensionServices.h", ""},
    {"extensions/bookmarks/Bookmark.cpp", "app/startup/CommandLineProcessor.h", "an extension includes none of the host's folders"},
    {"plugins/filereader/asi/Beam.cpp", "pluginapi/GenericDataKeys.h", ""},
    {"plugins/filewriter/asi/Export.cpp", "plugins/common/pluginutils/PUGetDataPoints.h", ""},
    {"extensions/bookmarks/Bookmark.cpp", "plugins/common/pluginutils/PURegistry.h", ""},
    {"plugins/common/pluginutils/PUGetDataPoints.cpp", "plugins/filewriter/asi/Export.h", OTHER_COMPONENT},
    {"plugins/common/pluginutils/PURegistry.cpp", "pluginserver/qthost/PiGuiImpl.h",
     "a plug-in includes none of the host's folders"},
    {"app/startup/main.cpp", "plugins/filereader/asi/Beam.h", HIGHER_LAYER},
    {"python/pyplugutils/PUGhostTrack.cpp", "plugins/common/pluginutils/PURegistry.h", ""},
    {"python/pyplugutils/PUGhostTrack.cpp", "pluginapi/DOVeriEntities.h", ""},
    {"python/pyplugutils/PUGhostTrack.cpp", "plugins/filereader/asi/Beam.h",
     "a Python module includes only the plug-ins' shared libraries, plugins/common/"},
    {"python/pyrecords/PICBFunc.h", "pluginserver/dataapi/DoVeriImpl.h", "a Python module includes none of the host's folders"},
    {"python/pyplugutils/PUOverlayMessages.cpp", "app/adapter/Adapter.h", "a Python module includes none of the host's folders"},
    {"python/test/PythonTestHost.cpp", "testing/PluginDataHost.h", ""},
    {"app/startup/main.cpp", "python/pyrecords/PICBFunc.h", HIGHER_LAYER},
    {"utils/datatables/test/DataTableTest.cpp", "testing/ScratchDirectory.h", ""},
    {"utils/datatables/test/DataTableTest.cpp", "pluginapi/PIBase.h", HIGHER_LAYER},
    {"plugins/filereader/asi/test/BeamTest.cpp", "pluginapi/test/RecordingHost.h", ""},
    {"utils/datatables/DataTable.cpp", "testing/ScratchDirectory.h", HIGHER_LAYER},
    {"testing/DefaultMapWindow.h", "platform/kelVis/kelVis/View.h", ""},
    {"bench/DataTableBench.cpp", "plugins/filereader/asi/Beam.h", ""},
    {"sandbox/media/Reader.cpp", "core/time/TimeStamp.h", NO_LAYER},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal(c.from, c.to), c.refusal) << c.from << " includes " << c.to;
}

TEST(IncludeLayersTest, FindsIncludedFilesAsTheCompilerDoes)
{
  const kelTest::ScratchDirectory scratch;
  const auto write = [&scratch](const std::string& name, const std::string& contents) {
    kelTest::writeSourceTreeFile(scratch, name, contents);
  };
  write("core/CMakeLists.txt", "target_include_directories(kelCore PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n");
  write("core/time/Clock.h", "");
  write("platform/kelData/CMakeLists.txt", "target_include_directories(kelData PUBLIC\n  ${CMAKE_CURRENT_SOURCE_DIR}\n"
                                           "  ${CMAKE_CURRENT_BINARY_DIR}/generated)\n");
  write("platform/kelData/kelData/DataStore.h", "");
  write("app/CMakeLists.txt", "target_include_directories(orvaneApp PUBLIC ${PROJECT_SOURCE_DIR}/app)\n");
  write("app/genericdata/Keys.h", "");
  write("pluginserver/server/Local.h", "#include \"../../app/genericdata/Keys.h\"\n");
  write("pluginserver/server/Server.cpp",
    "#include \"Local.h\"\n"
    "#include <Local.h>\n"
    "#include \"app/genericdata/Keys.h\"\n"
    "  #  include <genericdata/Keys.h> // after the root, the folders the targets add\n"
    "#include \"time/Clock.h\"\n"
    "#include <kelData/DataStore.h>\n"
    "#include <vector>\n"
    "#include \"Generated.h\"\n");
  // Build trees and hidden folders are no part of the tree.
  write("build/CMakeCache.txt", "");
  write("build/pluginserver/Moc.cpp", "#include \"app/genericdata/Keys.h\"\n");
  write(".git/hooks/Hook.h", "#include \"app/genericdata/Keys.h\"\n");

  const LayerReport report = checkLayers(scratch.path());
  const std::string breach = "pluginserver includes app/genericdata/Keys.h of app (a higher layer)";
  EXPECT_EQ(lines(report.breaches), lines({"pluginserver/server/Local.h:1: " + breach,
                                           "pluginserver/server/Server.cpp:3: " + breach,
                                           "pluginserver/server/Server.cpp:4: " + breach}));
  EXPECT_EQ(report.resolved, 6u);
}

}
