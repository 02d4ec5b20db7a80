// The entity list of a large scenario: 100 000 entities (10 000 platforms,
// each with three beams, two gates on the first beam, a laser, a
// line-of-bearing group, a projector and a custom rendering) listed by the
// entity tree model as a tree and as a flat list, next to a
// QStandardItemModel of the same shape filled with the same three texts per
// entity (name, type, original id) read from the same store, in the same
// run. The model builds its rows without texts and reads them when a view
// asks, so its runs build the rows and then read the three texts of every
// row once, as a view showing every row would. After the run the ratio of
// the two times is printed for each shape. The rename runs time one rename
// through the store until the renamed row's texts are read again, against
// the reference's lookup and setText of the same row.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QStandardItemModel>

#include "kelData/DataStoreHelpers.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"

#include "bench/RatioReporter.h"

namespace
{

constexpr int PLATFORMS = 10000;

/// The scenario every run lists, built once.
kelData::MemoryDataStore& store()
{
  static kelData::MemoryDataStore* const dataStore = [] {
    auto* built = new kelData::MemoryDataStore;
    uint64_t originalId = 1;
    const auto add = [&](kelData::DataStore::Transaction& txn, kelData::ObjectType type, kelData::ObjectId host,
                       const std::string& name) {
      google::protobuf::Message* properties = built->addEntity(type, &txn);
      const google::protobuf::Reflection* reflection = properties->GetReflection();
      const google::protobuf::Descriptor* descriptor = properties->GetDescriptor();
      if (host != 0)
        reflection->SetUInt64(properties, descriptor->FindFieldByName("hostId"), host);
      reflection->SetUInt64(properties, descriptor->FindFieldByName("originalId"), originalId++);
      const kelData::ObjectId id = reflection->GetUInt64(*properties, descriptor->FindFieldByName("id"));
      built->mutable_commonPrefs(id, &txn)->set_name(name);
      txn.commit();
      return id;
    };
    for (int p = 0; p < PLATFORMS; ++p)
    {
      kelData::DataStore::Transaction txn;
      const std::string name = "Platform " + std::to_string(p);
      const kelData::ObjectId platform = add(txn, kelData::PLATFORM, 0, name);
      kelData::ObjectId firstBeam = 0;
      for (int b = 0; b < 3; ++b)
      {
        const kelData::ObjectId beam = add(txn, kelData::BEAM, platform, name + " beam " + std::to_string(b));
        if (b == 0)
          firstBeam = beam;
      }
      add(txn, kelData::GATE, firstBeam, name + " gate 0");
      add(txn, kelData::GATE, firstBeam, name + " gate 1");
      add(txn, kelData::LASER, platform, name + " laser");
      add(txn, kelData::LOB_GROUP, platform, name + " bearings");
      add(txn, kelData::PROJECTOR, platform, name + " projector");
      add(txn, kelData::CUSTOM_RENDERING, platform, name + " drawing");
    }
    return built;
  }();
  return *dataStore;
}

/// Reads the three display texts of every row below `parent`, recursively; returns the rows read.
size_t readAllTexts(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
  size_t rows = 0;
  const int count = model.rowCount(parent);
  for (int row = 0; row < count; ++row)
  {
    const QModelIndex name = model.index(row, 0, parent);
    for (int column = 0; column < 3; ++column)
    {
      QVariant text = model.data(name.sibling(row, column));
      benchmark::DoNotOptimize(text);
    }
    rows += 1 + readAllTexts(model, name);
  }
  return rows;
}

/// The entity tree model rebuilt from the store and every row's texts read.
void fillEntityTreeModel(benchmark::State& state, bool tree)
{
  kelQt::EntityTreeModel model(nullptr, &store());
  model.setUseEntityIcons(false);
  model.toggleTreeView(tree);
  size_t rows = 0;
  for (auto _ : state)
  {
    model.forceRefresh();
    rows = readAllTexts(model);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

/// The three texts of an entity, as the reference keeps them.
QList<QStandardItem*> referenceRow(kelData::ObjectId id)
{
  const kelData::DataStore* dataStore = &store();
  return {new QStandardItem(QString::fromStdString(kelData::DataStoreHelpers::nameOrAliasFromId(id, dataStore, false))),
    new QStandardItem(QString::fromStdString(kelData::DataStoreHelpers::typeFromId(id, dataStore))),
    new QStandardItem(QString::number(kelData::DataStoreHelpers::originalIdFromId(id, dataStore)))};
}

/// The entities each host hosts directly, in the store's order.
typedef std::unordered_map<kelData::ObjectId, kelData::DataStore::IdList> HostedIds;

/// Appends the rows of the ids, with what each hosts, under `parent` (tree) or at the top level.
void appendReferenceRows(QStandardItemModel& model, QStandardItem* parent, const kelData::DataStore::IdList& ids,
  const HostedIds& hosted, bool tree)
{
  for (const kelData::ObjectId id : ids)
  {
    QList<QStandardItem*> row = referenceRow(id);
    const auto found = hosted.find(id);
    if (found != hosted.end())
      appendReferenceRows(model, tree ? row.front() : nullptr, found->second, hosted, tree);
    if (parent)
      parent->appendRow(row);
    else
      model.appendRow(row);
  }
}

/// Reads the store into the reference: platforms at the top level, hosted entities below their host.
void fillReferenceModel(QStandardItemModel& model, bool tree)
{
  const kelData::DataStore& dataStore = store();
  kelData::DataStore::IdList all;
  dataStore.idList(&all, kelData::ALL);
  HostedIds hosted;
  kelData::DataStore::IdList platforms;
  for (const kelData::ObjectId id : all)
  {
    const kelData::ObjectId host = dataStore.entityHostId(id);
    if (host != 0)
      hosted[host].push_back(id);
    else if (dataStore.objectType(id) == kelData::PLATFORM)
      platforms.push_back(id);
  }
  appendReferenceRows(model, nullptr, platforms, hosted, tree);
}

/// A QStandardItemModel of the same shape filled with the same texts.
void fillReference(benchmark::State& state, bool tree)
{
  size_t rows = 0;
  for (auto _ : state)
  {
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({"Name", "Type", "ID"});
    fillReferenceModel(model, tree);
    rows = readAllTexts(model);
  }
  state.counters["rows"] = static_cast<double>(rows);
}

/// The last platform renamed through the store until its row's texts are read again.
void renameEntityTreeModel(benchmark::State& state)
{
  kelQt::EntityTreeModel model(nullptr, &store());
  model.setUseEntityIcons(false);
  model.setToTreeView();
  kelData::DataStore::IdList platforms;
  store().idList(&platforms, kelData::PLATFORM);
  const kelData::ObjectId id = platforms.back();
  int renames = 0;
  QString read;
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
    for (int column = first.column(); column <= last.column(); ++column)
      read = model.data(first.sibling(first.row(), column)).toString();
  });
  for (auto _ : state)
  {
    kelData::DataStore::Transaction txn;
    store().mutable_commonPrefs(id, &txn)->set_name("Renamed " + std::to_string(++renames));
    txn.commit();
  }
  benchmark::DoNotOptimize(read);
}

/// The same rename written to the store, then the reference's row looked up and given the new name.
void renameReference(benchmark::State& state)
{
  QStandardItemModel model(0, 3);
  fillReferenceModel(model, true);
  kelData::DataStore::IdList platforms;
  store().idList(&platforms, kelData::PLATFORM);
  const kelData::ObjectId id = platforms.back();
  const QString idText = QString::number(kelData::DataStoreHelpers::originalIdFromId(id, &store()));
  int renames = 0;
  for (auto _ : state)
  {
    kelData::DataStore::Transaction txn;
    const std::string name = "Renamed " + std::to_string(++renames);
    store().mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
    const QList<QStandardItem*> found = model.findItems(idText, Qt::MatchExactly, 2);
    if (!found.isEmpty())
      model.item(found.front()->row(), 0)->setText(QString::fromStdString(name));
  }
}

}

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  store();
  for (const bool tree : {true, false})
  {
    const std::string shape = tree ? "tree" : "list";
    benchmark::RegisterBenchmark(("fill/" + shape + "/entityTreeModel").c_str(), fillEntityTreeModel, tree)
      ->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("fill/" + shape + "/standardItemModel").c_str(), fillReference, tree)
      ->Iterations(5)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("rename/entityTreeModel", renameEntityTreeModel)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("rename/standardItemModel", renameReference)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/entityTreeModel", "/standardItemModel", "standardItemModel");
  benchmark::Shutdown();
  return 0;
}
