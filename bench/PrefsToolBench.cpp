// The preferences tool over 10 000 platforms named P0..P9999 with original ids
// 1000..10999.
//   BM_SetPreference_Reference  a loop of store transactions that sets the
//                               track line width of every platform, then a
//                               second loop that restores it;
//   BM_SetPreference_Ours       one set-preference command over all 10 000
//                               platforms, checked for effect, run through the
//                               undo stack with the rules engine's enforcement,
//                               then undone.
//   BM_PrefsFile_Reference      the same PrefsMessage serialised and parsed
//                               with plain protobuf;
//   BM_PrefsFile_Ours           a preference file of all 10 000 platforms
//                               saved from the store and loaded back into it.
//   BM_FillPlatformTab_Ours     the platform tab filled from one entity, what a
//                               selection change costs.
// After the runs the program prints each time over its reference's (targets:
// at most 2 for the command, at most 1.5 for the file) and the time of one
// fill.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QUndoStack>
#include <QWidget>

#include "PrefsMessage.pb.h"
#include "bench/NamedPlatforms.h"
#include "bench/RatioReporter.h"
#include "extensions/prefstool/files/PrefsSerialization.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/tabs/PreferencesTab.h"
#include "extensions/prefstool/tabs/PrefsForIdProvider.h"
#include "extensions/prefstool/tabs/SelectionProviders.h"
#include "extensions/prefstool/tabs/SetPreferenceCommand.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsfieldgui/FieldGroupManager.h"
#include "plugins/common/prefsfieldgui/FieldGuiUtils.h"

namespace
{

using kelData::DataStore;

constexpr int PLATFORMS = 10000;

/// The store with its platforms and the rules engine over it, built once.
struct Scenario
{
  Scenario()
  {
    store.update(0.0);
    for (const kelData::ObjectId id : namedPlatforms::add(store, PLATFORMS))
      ids.push_back(id);
    Orvane::Dictionary::FieldGuiUtils::buildAllPrefs();
    Orvane::Dictionary::FieldGroupManager::create();
    Orvane::Dictionary::FieldDictionary::create(&store);
    rules = std::make_shared<Orvane::PrefRules::PrefRulesManager>(store);
    lineWidth = Orvane::Dictionary::FieldGuiUtils::getStackMap(kelData::PLATFORM).at("trackPrefs.lineWidth");
  }

  kelData::MemoryDataStore store;
  QList<uint64_t> ids;
  std::shared_ptr<Orvane::PrefRules::PrefRulesManager> rules;
  std::deque<int> lineWidth;
};

Scenario& scenario()
{
  static Scenario s;
  return s;
}

void BM_SetPreference_Reference(benchmark::State& state)
{
  Scenario& s = scenario();
  for (auto _ : state)
  {
    std::vector<double> before;
    before.reserve(PLATFORMS);
    for (const uint64_t id : s.ids)
    {
      DataStore::Transaction txn;
      kelData::TrackPrefs* track = s.store.mutable_platformPrefs(id, &txn)->mutable_trackprefs();
      before.push_back(track->linewidth());
      track->set_linewidth(7.0);
      txn.commit();
    }
    for (int i = 0; i < PLATFORMS; ++i)
    {
      DataStore::Transaction txn;
      s.store.mutable_platformPrefs(s.ids[i], &txn)->mutable_trackprefs()->set_linewidth(before[i]);
      txn.commit();
    }
  }
}
BENCHMARK(BM_SetPreference_Reference)->Unit(benchmark::kMillisecond);

void BM_SetPreference_Ours(benchmark::State& state)
{
  Scenario& s = scenario();
  const std::shared_ptr<Orvane::PrefsTool::PrefsForIdProvider> provider =
    Orvane::PrefsTool::prefsProviderFor(kelData::PLATFORM);
  QUndoStack undoStack;
  for (auto _ : state)
  {
    auto* command = new Orvane::PrefsTool::SetPreferenceCommand(&s.store, s.rules, kelData::PLATFORM, provider,
      s.ids, s.lineWidth, QVariant(7.0));
    if (!command->hasEffect())
      state.SkipWithError("the command would change nothing");
    undoStack.push(command);
    undoStack.undo();
  }
}
BENCHMARK(BM_SetPreference_Ours)->Unit(benchmark::kMillisecond);

void BM_PrefsFile_Reference(benchmark::State& state)
{
  Scenario& s = scenario();
  std::stringstream file;
  Orvane::PrefsTool::PrefsSerialization().savePrefs(s.store, file);
  Orvane::proto::PrefsMessage message;
  message.ParseFromString(file.str());
  for (auto _ : state)
  {
    std::string bytes;
    message.SerializeToString(&bytes);
    Orvane::proto::PrefsMessage read;
    read.ParseFromString(bytes);
    benchmark::DoNotOptimize(read.prefs_size());
  }
}
BENCHMARK(BM_PrefsFile_Reference)->Unit(benchmark::kMillisecond);

void BM_PrefsFile_Ours(benchmark::State& state)
{
  Scenario& s = scenario();
  Orvane::PrefsTool::PrefsSerialization serialization;
  for (auto _ : state)
  {
    std::stringstream file;
    serialization.savePrefs(s.store, file);
    if (serialization.loadPrefs(s.store, file) != 0)
      state.SkipWithError("the file did not load");
  }
}
BENCHMARK(BM_PrefsFile_Ours)->Unit(benchmark::kMillisecond);

void BM_FillPlatformTab_Ours(benchmark::State& state)
{
  Scenario& s = scenario();
  Orvane::PrefsTool::CallbackFilter filter;
  Orvane::PrefsTool::PreferencesTab tab(nullptr, filter);
  tab.setPrefsProvider(Orvane::PrefsTool::prefsProviderFor(kelData::PLATFORM));
  tab.appendObjectTypePrefs(kelData::PLATFORM);
  const std::unique_ptr<QWidget> page(tab.addMessageFields(&s.store, kelData::PLATFORM));
  int round = 0;
  for (auto _ : state)
    tab.fillTab(&s.store, s.ids[round++ % PLATFORMS]);
}
BENCHMARK(BM_FillPlatformTab_Ours)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  scenario();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Ours", "_Reference", "reference");
  std::printf("Fill platform tab: %.3f ms\n", reporter.time("BM_FillPlatformTab_Ours") / 1000.0);
  scenario().rules.reset();
  Orvane::Dictionary::FieldDictionary::destroy();
  Orvane::Dictionary::FieldGroupManager::destroy();
  benchmark::Shutdown();
  return 0;
}
