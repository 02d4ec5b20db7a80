// The file finder on a tree of 20 000 files in 2 000 folders (up to six levels
// deep): the first lookup of a name that is not there, which reads the whole
// tree, and a later lookup of a bare name found before (answered from the file
// cache), each against one plain recursive walk of the same tree with
// std::filesystem::recursive_directory_iterator, in one run. After the run the
// ratio of each to the walk is printed; the finder aims at 3 or less for the
// first lookup and 0.01 or less for a later one.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/text/FilePatterns.h"
#include "utils/qt/FileFinder.h"

#include "bench/RatioReporter.h"

namespace
{

const int FOLDERS = 2000;
const int FILES_PER_FOLDER = 10;
const int BRANCHING = 4;
const int MAXIMUM_DEPTH = 6;
const int LOOKUPS = 1000;
const char* const EXTENSIONS[] = {".png", ".opt", ".asi", ".wav", ".txt", ".jpg", ".flt", ".gog"};

/// The tree below a fresh temporary directory, removed at the end of the run, with the bare names of
/// some of its files.
class Tree
{
public:
  Tree()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvaneFinderBenchXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      std::abort();
    root_ = std::filesystem::canonical(pattern).string();
    // Folders level by level, each level BRANCHING times the one above, the rest at the deepest level.
    std::vector<std::string> level = {root_};
    std::vector<std::string> folders;
    for (int depth = 1; depth <= MAXIMUM_DEPTH && static_cast<int>(folders.size()) < FOLDERS; ++depth)
    {
      std::vector<std::string> next;
      const size_t perParent = depth == MAXIMUM_DEPTH ? (FOLDERS - folders.size()) / level.size() + 1 : BRANCHING;
      for (const std::string& parent : level)
        for (size_t i = 0; i < perParent && static_cast<int>(folders.size()) < FOLDERS; ++i)
        {
          next.push_back(parent + "/d" + std::to_string(folders.size()));
          folders.push_back(next.back());
          std::filesystem::create_directory(next.back());
        }
      level = next;
    }
    int index = 0;
    for (const std::string& folder : folders)
      for (int i = 0; i < FILES_PER_FOLDER; ++i, ++index)
      {
        const std::string name = "f" + std::to_string(index) + EXTENSIONS[index % std::size(EXTENSIONS)];
        std::ofstream(folder + "/" + name) << "x";
        if (index % (FOLDERS * FILES_PER_FOLDER / LOOKUPS) == 0)
          names_.push_back(name);
      }
  }
  ~Tree() { std::filesystem::remove_all(root_); }

  const std::string& root() const { return root_; }
  const std::vector<std::string>& names() const { return names_; }

private:
  std::string root_;
  std::vector<std::string> names_;
};

const Tree& tree()
{
  static const Tree instance;
  return instance;
}

void walk(benchmark::State& state)
{
  size_t entries = 0;
  for (auto _ : state)
  {
    entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree().root()))
      entries += entry.is_regular_file() ? 1 : 0;
    benchmark::DoNotOptimize(entries);
  }
  state.counters["files"] = static_cast<double>(entries);
}

void firstLookup(benchmark::State& state)
{
  for (auto _ : state)
  {
    UTILS::FileFinder finder(tree().root(), kelCore::ALL_DATA_FILE_PATTERNS, MAXIMUM_DEPTH);
    benchmark::DoNotOptimize(finder.find("absent.png", "", false));
  }
}

void laterLookup(benchmark::State& state)
{
  UTILS::FileFinder finder(tree().root(), kelCore::ALL_DATA_FILE_PATTERNS, MAXIMUM_DEPTH);
  const std::vector<std::string>& names = tree().names();
  size_t found = 0;
  for (const std::string& name : names)
    found += finder.find(name, "", false).empty() ? 0 : 1;
  if (found != names.size())
  {
    state.SkipWithError("the finder missed names of the tree");
    return;
  }
  size_t next = 0;
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(finder.find(names[next], "", false));
    next = (next + 1) % names.size();
  }
  state.counters["names"] = static_cast<double>(names.size());
}

}

int main(int argc, char** argv)
{
  benchmark::RegisterBenchmark("tree/walk", walk)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("tree/firstLookup", firstLookup)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("tree/laterLookup", laterLookup)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double walkTime = reporter.time("tree/walk");
  if (walkTime > 0.0)
  {
    std::printf("first lookup: ours/recursive walk = %.3f\n", reporter.time("tree/firstLookup") / walkTime);
    std::printf("later lookup: ours/recursive walk = %.5f\n", reporter.time("tree/laterLookup") / walkTime);
  }
  benchmark::Shutdown();
  return 0;
}
