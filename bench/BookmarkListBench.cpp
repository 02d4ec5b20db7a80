// The bookmark list of the bookmark events library, measured next to plain
// references in one run: reading a bookmark index file into a list against
// reading the same lines with std::getline and the text-form tokenizer,
// reading it into a list that the bookmark window's item model, its sorted
// category proxy and its tracker follow against reading it into a bare list,
// saving a list against writing the same bytes with stdio (plainly, and
// flushed to the disk and renamed into place as the list saves), and one
// clock step over a list in execute mode against walking a std::multimap of
// the same times. Each at 10 000 and 100 000 bookmarks; the growth of the followed
// load's time per bookmark between the two sizes is printed last.

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>
#include <benchmark/benchmark.h>
#include <QApplication>
#include "bench/RatioReporter.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/CategoryFilterProxy.h"

namespace {

using Ternelo2::BookmarkEvents::BMEvent;
using Ternelo2::BookmarkEvents::BmeStore;
using Ternelo2::BookmarkEvents::MPBookmarks;

/// A scratch file, removed at the end of the run.
std::string scratchFile(const std::string& name)
{
  static const std::string directory = [] {
    char pattern[] = "/tmp/bookmarkBench.XXXXXX";
    return std::string(::mkdtemp(pattern));
  }();
  return directory + "/" + name;
}

/// A list of `count` comments, one every 1.5 s, in four categories.
void fill(MPBookmarks& list, int count)
{
  const char* categories[] = {"Manual", "Chat", "Range", "Notes"};
  for (int i = 0; i < count; ++i)
    list.addEntry(kelCore::TimeStamp(2001, kelCore::Seconds(1.5 * i)), "bookmark number " + std::to_string(i),
      categories[i % 4], "");
}

/// The index file of `count` bookmarks, written once per size.
const std::string& indexFile(int count)
{
  static std::map<int, std::string> files;
  auto found = files.find(count);
  if (found == files.end())
  {
    MPBookmarks list;
    fill(list, count);
    const std::string file = scratchFile("list" + std::to_string(count) + ".toc");
    list.saveToTOC(file, 2001);
    found = files.emplace(count, file).first;
  }
  return found->second;
}

void BM_Load_Ours(benchmark::State& state)
{
  const BmeStore registry;
  const std::string& file = indexFile(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    MPBookmarks list;
    benchmark::DoNotOptimize(list.loadFromTOC(&registry, file, 2001));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Load_Ours)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The load the bookmark window makes: every bookmark read reaches the item
/// model's rows, its tracker and the table's proxy, sorted by time.
void BM_LoadAttached_Ours(benchmark::State& state)
{
  BmeStore registry;
  const std::string& file = indexFile(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    MPBookmarks list;
    Ternelo2::BookmarkEvents::BookmarkItemModel model(list);
    Ternelo2::BookmarkEvents::CategoryFilterProxy proxy;
    proxy.setSourceModel(&model);
    proxy.setDynamicSortFilter(true);
    proxy.sort(0, Qt::AscendingOrder);
    benchmark::DoNotOptimize(model.loadFromFile(&registry, QString::fromStdString(file), 2001, true));
    benchmark::DoNotOptimize(proxy.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAttached_Ours)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadAttached_Bare(benchmark::State& state)
{
  BM_Load_Ours(state);
}
BENCHMARK(BM_LoadAttached_Bare)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Load_Reference(benchmark::State& state)
{
  const std::string& file = indexFile(static_cast<int>(state.range(0)));
  for (auto _ : state)
  {
    std::ifstream in(file);
    std::string line;
    size_t tokens = 0;
    while (std::getline(in, line))
      tokens += Ternelo2::BookmarkEvents::tokenizeText(line).size();
    benchmark::DoNotOptimize(tokens);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Load_Reference)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Save_Ours(benchmark::State& state)
{
  MPBookmarks list;
  fill(list, static_cast<int>(state.range(0)));
  const std::string file = scratchFile("saved.toc");
  for (auto _ : state)
    benchmark::DoNotOptimize(list.saveToTOC(file, 2001));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Save_Ours)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The lines of the index file of `count` bookmarks.
std::vector<std::string> indexLines(int count)
{
  std::ifstream in(indexFile(count));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

void writeLines(FILE* out, const std::vector<std::string>& lines)
{
  for (const std::string& line : lines)
  {
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
  }
}

void BM_Save_Reference(benchmark::State& state)
{
  const std::vector<std::string> lines = indexLines(static_cast<int>(state.range(0)));
  const std::string file = scratchFile("stdio.toc");
  for (auto _ : state)
  {
    FILE* out = std::fopen(file.c_str(), "w");
    writeLines(out, lines);
    std::fclose(out);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Save_Reference)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The same bytes saved the way the list saves them, whole or not at all: written with stdio to a
/// new file, flushed to the disk and renamed over the old one. Its time holds the disk's share
/// that the plain reference leaves to the system after it returns.
void BM_Save_SyncedReference(benchmark::State& state)
{
  const std::vector<std::string> lines = indexLines(static_cast<int>(state.range(0)));
  const std::string file = scratchFile("synced.toc");
  const std::string newFile = file + ".new";
  for (auto _ : state)
  {
    FILE* out = std::fopen(newFile.c_str(), "w");
    writeLines(out, lines);
    std::fflush(out);
    ::fsync(::fileno(out));
    std::fclose(out);
    std::rename(newFile.c_str(), file.c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Save_SyncedReference)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// One clock step per iteration, the clock advancing 0.1 s each time.
void BM_ClockStep_Ours(benchmark::State& state)
{
  MPBookmarks list;
  const int count = static_cast<int>(state.range(0));
  fill(list, count);
  list.setExecute(true);
  int step = 0;
  for (auto _ : state)
    list.notifyBookmarks(kelCore::TimeStamp(2001, kelCore::Seconds(0.1 * (step++ % 10000))), false);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClockStep_Ours)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ClockStep_Reference(benchmark::State& state)
{
  MPBookmarks list;
  const int count = static_cast<int>(state.range(0));
  fill(list, count);
  std::vector<BMEvent*> events;
  list.getEntries(&events);
  std::multimap<kelCore::TimeStamp, BMEvent*> times;
  for (BMEvent* event : events)
    times.emplace(event->timeStamp(), event);
  int step = 0;
  for (auto _ : state)
  {
    const kelCore::TimeStamp now(2001, kelCore::Seconds(0.1 * (step++ % 10000)));
    bool moved = false;
    for (auto& [time, event] : times)
      moved = event->execute(now, false) || moved;
    benchmark::DoNotOptimize(moved);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClockStep_Reference)->ArgName("bookmarks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
  // The item model draws its marks with images, which need a GUI application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Ours", "_Reference", "reference");
  reporter.printRatios("_Ours", "_SyncedReference", "synced reference");
  reporter.printRatios("_Ours", "_Bare", "bare list");
  const double small = reporter.time("BM_LoadAttached_Ours/bookmarks:10000") / 10000;
  const double large = reporter.time("BM_LoadAttached_Ours/bookmarks:100000") / 100000;
  if (small > 0.0 && large > 0.0)
    std::printf("LoadAttached: time per bookmark at 100000 / at 10000 = %.3f\n", large / small);
  benchmark::Shutdown();
  return 0;
}
