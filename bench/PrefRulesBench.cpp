// The preference rules over 10 000 platforms named P0..P9999 that hold three
// categories (C0..C2, ten values each) and 100 rules that set fields of five
// kinds (track width, label switch, override colour, track draw mode, label
// font) by name expression, entity type and category filter.
//   BM_ApplyAll_Reference  a plain loop: one transaction per platform, the
//                          same expressions tested with QRegularExpression
//                          without regard to case, the same category values
//                          and filters, and the same fields set through the
//                          generated message setters;
//   BM_ApplyAll_Ours       the rules manager applying every rule to every
//                          entity.
//   BM_Rename_Ours         one platform renamed: the store's notice applies
//                          the rules to it again.
// After the runs the program prints the application's time over the
// reference's (target: at most 2) and the time of one rename (target: under
// 1 ms).

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QRegularExpression>

#include "bench/NamedPlatforms.h"
#include "bench/RatioReporter.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "kelData/CategoryFilter.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

namespace
{

using kelData::DataStore;

constexpr int PLATFORMS = 10000;
constexpr int RULES = 100;
constexpr int CATEGORIES = 3;
constexpr int VALUES = 10;

/// One rule as the reference holds it.
struct ReferenceRule
{
  QRegularExpression name;
  std::unique_ptr<kelData::CategoryFilter> filter;
  std::function<void(kelData::PlatformPrefs&)> set;
};

/// The store with its platforms, the rule text and the reference's rules, built once.
struct Scenario
{
  Scenario()
  {
    ids = namedPlatforms::add(store, PLATFORMS);
    DataStore::Transaction txn;
    for (size_t i = 0; i < ids.size(); ++i)
    {
      kelData::CategoryData* data = store.addCategoryData(ids[i], &txn);
      data->set_time(0.0);
      for (int c = 0; c < CATEGORIES; ++c)
      {
        kelData::CategoryData::Entry* entry = data->add_entry();
        entry->set_key("C" + std::to_string(c));
        entry->set_value("v" + std::to_string((i / (c + 1)) % VALUES));
      }
    }
    txn.commit();
    store.update(0.0);

    Orvane::Dictionary::FieldDictionary::create(&store);
    manager = std::make_unique<Orvane::PrefRules::PrefRulesManager>(store);
    kelQt::RegExpFilterFactoryImpl factory;
    std::ostringstream text;
    text << "Version 4\n";
    for (int r = 0; r < RULES; ++r)
    {
      const std::string pattern = "p" + std::to_string(r % 10) + ".*" + std::to_string(r % 7);
      const std::string filterText = r % 3 == 0 ? "" : "C" + std::to_string(r % CATEGORIES) + ":+v" + std::to_string(r % VALUES);
      std::string keyword;
      std::string value;
      std::function<void(kelData::PlatformPrefs&)> set;
      switch (r % 5)
      {
      case 0:
        keyword = "TracksWidth";
        value = std::to_string(1 + r % 4);
        set = [width = 1 + r % 4](kelData::PlatformPrefs& p) { p.mutable_trackprefs()->set_linewidth(width); };
        break;
      case 1:
        keyword = "LabelDraw";
        value = r % 2 ? "yes" : "no";
        set = [draw = r % 2 != 0](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->mutable_labelprefs()->set_draw(draw); };
        break;
      case 2:
        keyword = "OverrideColor";
        value = "0xff00ff00";
        set = [](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->set_overridecolor(0x00FF00FF); };
        break;
      case 3:
        keyword = "TracksDrawMode";
        value = "ribbon";
        set = [](kelData::PlatformPrefs& p) { p.mutable_trackprefs()->set_trackdrawmode(kelData::TrackPrefs::RIBBON); };
        break;
      default:
        keyword = "Label2DFont";
        value = "font" + std::to_string(r) + ".ttf";
        set = [font = value](kelData::PlatformPrefs& p) { p.mutable_commonprefs()->mutable_labelprefs()->set_overlayfontname(font); };
        break;
      }
      text << "ruleName=" << keyword << " ruleValue=\"" << value << "\"  nameExpression=\"" << pattern
           << "\"  entityType=P  categoryFilters=\"" << filterText << "\"\n";
      ReferenceRule rule{QRegularExpression(QString::fromStdString(pattern), QRegularExpression::CaseInsensitiveOption),
        std::make_unique<kelData::CategoryFilter>(&store), set};
      rule.name.optimize();
      rule.filter->deserialize(filterText, &factory);
      reference.push_back(std::move(rule));
    }
    std::istringstream in(text.str());
    if (manager->deserializeRules(in) != 0)
      std::fprintf(stderr, "The benchmark's rules did not read\n");
  }

  kelData::MemoryDataStore store;
  std::vector<kelData::ObjectId> ids;
  std::unique_ptr<Orvane::PrefRules::PrefRulesManager> manager;
  std::vector<ReferenceRule> reference;
};

Scenario& scenario()
{
  static Scenario s;
  return s;
}

void BM_ApplyAll_Reference(benchmark::State& state)
{
  Scenario& s = scenario();
  for (auto _ : state)
  {
    for (const kelData::ObjectId id : s.ids)
    {
      DataStore::Transaction txn;
      kelData::PlatformPrefs* prefs = s.store.mutable_platformPrefs(id, &txn);
      const QString name = QString::fromStdString(prefs->commonprefs().name());
      kelData::CategoryFilter::CurrentCategoryValues values;
      kelData::CategoryFilter::getCurrentCategoryValues(s.store, id, values);
      bool applied = false;
      for (const ReferenceRule& rule : s.reference)
      {
        if (!rule.name.match(name).hasMatch() || !rule.filter->matchData(values))
          continue;
        rule.set(*prefs);
        applied = true;
      }
      if (applied)
        txn.commit();
    }
  }
}
BENCHMARK(BM_ApplyAll_Reference)->Unit(benchmark::kMillisecond);

void BM_ApplyAll_Ours(benchmark::State& state)
{
  Scenario& s = scenario();
  for (auto _ : state)
    s.manager->applyRules(false);
}
BENCHMARK(BM_ApplyAll_Ours)->Unit(benchmark::kMillisecond);

void BM_Rename_Ours(benchmark::State& state)
{
  Scenario& s = scenario();
  const kelData::ObjectId id = s.ids[PLATFORMS / 2];
  int round = 0;
  for (auto _ : state)
  {
    DataStore::Transaction txn;
    s.store.mutable_commonPrefs(id, &txn)->set_name("P" + std::to_string(round++ % PLATFORMS));
    txn.commit();
  }
}
BENCHMARK(BM_Rename_Ours)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
  scenario();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("_Ours", "_Reference", "reference");
  std::printf("Rename: %.3f ms\n", reporter.time("BM_Rename_Ours") / 1000.0);
  scenario().manager.reset();
  Orvane::Dictionary::FieldDictionary::destroy();
  benchmark::Shutdown();
  return 0;
}
