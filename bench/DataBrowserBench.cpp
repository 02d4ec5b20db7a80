// The data browser's tables over a memory store, each next to copying the same records out of the
// store into a std::vector in the same run:
//   platformStoredData  a platform of one million updates: the platform tab's stored rows, newest
//                       first, into its table model;
//   beamStoredData      a beam of one million updates: the rows read from the store's slice newest
//                       first into the protobuf table model, through the columns of the update's fields;
//   dataTable           a data table of one million rows by five columns into the data table tab's model;
//   platformPage        the text of one screen page of the platform's stored-data table, 50 rows of every
//                       column in LLA degrees, with altitudes above mean sea level and the time zone local,
//                       next to the same 50 rows formatted with snprintf.
// After the run the ratio of each pair of times is printed. The model runs also report
//   bytes_per_row  growth of the resident memory (/proc/self/statm) per row held by the model.

#include <cstdio>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "extensions/databrowser/ColumnDefinitions.h"
#include "extensions/databrowser/DataTableTab.h"
#include "extensions/databrowser/PlatformDataTab.h"
#include "extensions/databrowser/ProtobufItemModel.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/TableColumn.h"
#include "kelData/TableRow.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "utils/qt/DatumConvert.h"
#include "utils/qt/UnitContextAdapter.h"

#include "bench/RatioReporter.h"
#include "bench/ResidentMemory.h"

namespace
{

constexpr unsigned long UPDATES = 1000000;
constexpr int TABLE_COLUMNS = 5;

using Orvane::DataBrowser::PlatformDataItemModel;
using Orvane::DataBrowser::ProtobufItemModel;

/// The store with a platform and a beam of a million updates each and a platform's data table of a
/// million rows by five columns, made once, and the field dictionary over it.
struct BeamStore
{
  BeamStore()
  {
    kelData::DataStore::Transaction txn;
    platform = store.addPlatform(&txn)->id();
    beam = store.addBeam(&txn)->id();
    txn.commit();
    for (unsigned long index = 0; index < UPDATES; ++index)
    {
      kelData::DataStore::Transaction updateTxn;
      kelData::PlatformUpdate* position = store.addPlatformUpdate(platform, &updateTxn);
      position->set_time(index * 0.1);
      position->set_x(6378137.0 + index);
      position->set_y(index * 0.5);
      position->set_z(1000.0);
      position->set_psi(0.1f);
      kelData::BeamUpdate* update = store.addBeamUpdate(beam, &updateTxn);
      update->set_time(index * 0.1);
      update->set_azimuth(index * 1e-6);
      update->set_elevation(0.01);
      update->set_range(1000.0 + index);
      updateTxn.commit();
    }
    store.dataTableManager().addTable(platform, "Engine", &table);
    std::vector<kelData::ColumnId> columns;
    for (int column = 0; column < TABLE_COLUMNS; ++column)
    {
      kelData::TableColumn* added = nullptr;
      table->addColumn("column " + std::to_string(column), kelData::VT_DOUBLE, 0, &added);
      columns.push_back(added->columnId());
    }
    for (unsigned long index = 0; index < UPDATES; ++index)
    {
      kelData::TableRow row(index * 0.1);
      for (int column = 0; column < TABLE_COLUMNS; ++column)
        row.setValue(columns[column], index * 0.5 + column);
      table->addRow(row);
    }
    Orvane::Dictionary::FieldDictionary::create(&store);
  }

  kelData::MemoryDataStore store;
  kelData::ObjectId platform = 0;
  kelData::ObjectId beam = 0;
  kelData::DataTable* table = nullptr;
};

BeamStore& beamStore()
{
  static BeamStore instance;
  return instance;
}

/// The stored updates, newest first.
std::vector<const google::protobuf::Message*> newestFirst(const kelData::DataStore::BeamUpdateSlice& slice)
{
  std::vector<const google::protobuf::Message*> updates;
  updates.reserve(slice.numItems());
  kelData::DataStore::BeamUpdateSlice::Iterator iterator(slice);
  iterator.toBack();
  while (iterator.hasPrevious())
    updates.push_back(iterator.previous());
  return updates;
}

/// Copies of the stored updates of the slice, newest first.
template <typename Update>
std::vector<Update> copiesNewestFirst(const kelData::VisitableDataSlice<Update>& slice)
{
  std::vector<Update> copies;
  copies.reserve(slice.numItems());
  typename kelData::VisitableDataSlice<Update>::Iterator iterator(slice);
  iterator.toBack();
  while (iterator.hasPrevious())
    copies.push_back(*iterator.previous());
  return copies;
}

/// The unit contexts the browser's models format with, at their defaults.
struct Formatting
{
  kelCore::UnitContextAdapter units;
  const kelCore::UnitContextFormatter formatter{&units};
  UTILS::UnitContextAdapter unitContext;
};

/// Times filling a new model: `make` builds it untimed, `fill` fills it timed. Reports the growth of
/// the resident memory per row that the filled model holds.
template <typename Make, typename Fill>
void timeModelFill(benchmark::State& state, Make make, Fill fill)
{
  size_t grown = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    auto model = make();
    const size_t before = residentBytes();
    state.ResumeTiming();

    fill(*model);
    benchmark::DoNotOptimize(model->rowCount());

    state.PauseTiming();
    grown = residentBytes() - before;
    model.reset();
    state.ResumeTiming();
  }
  state.counters["bytes_per_row"] = static_cast<double>(grown) / UPDATES;
}

void beamTableModel(benchmark::State& state)
{
  BeamStore& data = beamStore();
  const Formatting formatting;
  timeModelFill(state,
    [&] {
      Orvane::DataBrowser::ColumnList columns;
      columns.push_back(std::make_unique<Orvane::DataBrowser::TimeColumnDefinition<kelData::BeamUpdate>>(
        formatting.formatter, formatting.unitContext));
      Orvane::DataBrowser::ColumnCreateVisitor<Orvane::DataBrowser::PassThroughFieldColumnDefinition> visitor(
        formatting.formatter, columns);
      UTILS::protobuf::MessageVisitor::visit(kelData::BeamUpdate(), visitor, "");
      return std::make_unique<ProtobufItemModel>(nullptr, std::move(columns));
    },
    [&](ProtobufItemModel& model) {
      ProtobufItemModel::Rows rows;
      rows.addRows(data.beam, newestFirst(*data.store.beamUpdateSlice(data.beam)));
      model.updateTo(rows);
    });
}

void beamTableVector(benchmark::State& state)
{
  BeamStore& data = beamStore();
  for (auto _ : state)
    benchmark::DoNotOptimize(copiesNewestFirst(*data.store.beamUpdateSlice(data.beam)).data());
}

void platformTableModel(benchmark::State& state)
{
  BeamStore& data = beamStore();
  const Formatting formatting;
  timeModelFill(state,
    [&] {
      auto model = std::make_unique<PlatformDataItemModel>(nullptr, formatting.formatter, formatting.unitContext);
      model->setDataStore(&data.store);
      return model;
    },
    [&](PlatformDataItemModel& model) {
      PlatformDataItemModel::Rows rows;
      rows.addRows(data.platform, *data.store.platformUpdateSlice(data.platform));
      model.updateTo(rows, kelData::CoordinateFrame());
    });
}

void platformTableVector(benchmark::State& state)
{
  BeamStore& data = beamStore();
  for (auto _ : state)
    benchmark::DoNotOptimize(copiesNewestFirst(*data.store.platformUpdateSlice(data.platform)).data());
}

void dataTableModel(benchmark::State& state)
{
  BeamStore& data = beamStore();
  const Formatting formatting;
  timeModelFill(state,
    [&] {
      return std::make_unique<Orvane::DataBrowser::DataTableModel>(formatting.formatter, &formatting.unitContext,
        nullptr);
    },
    [&](Orvane::DataBrowser::DataTableModel& model) { model.setDataTable(data.table); });
}

/// Copies every row of the table.
class RowCopies : public kelData::DataTable::RowVisitor
{
public:
  int visit(const kelData::TableRow& row) override
  {
    rows.push_back(row);
    return 1;
  }
  std::vector<kelData::TableRow> rows;
};

void dataTableVector(benchmark::State& state)
{
  BeamStore& data = beamStore();
  for (auto _ : state)
  {
    RowCopies copies;
    copies.rows.reserve(data.table->rowCount());
    data.table->acceptRows(copies, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    benchmark::DoNotOptimize(copies.rows.data());
  }
}

constexpr int PAGE_ROWS = 50;

void platformPageModel(benchmark::State& state)
{
  BeamStore& data = beamStore();
  kelCore::UnitContextAdapter units;
  units.setGeodeticFormat(kelCore::FMT_DEGREES);
  units.setDatumConvert(std::make_shared<UTILS::DatumConvert>());
  const kelCore::UnitContextFormatter formatter(&units);
  UTILS::UnitContextAdapter unitContext;
  unitContext.setCoordinateSystem(kelCore::COORD_SYS_LLA);
  unitContext.setVerticalDatum(kelCore::VERTDATUM_MSL);
  unitContext.setTimeZone(kelCore::TIMEZONE_LOCAL);
  PlatformDataItemModel model(nullptr, formatter, unitContext);
  model.setDataStore(&data.store);
  PlatformDataItemModel::Rows rows;
  rows.addRows(data.platform, *data.store.platformUpdateSlice(data.platform));
  model.updateTo(rows, kelData::CoordinateFrame());
  int page = 0;
  for (auto _ : state)
  {
    // A page not shown before, so that its rows convert as they do on a first look.
    const int first = (page++ % 1000) * PAGE_ROWS;
    size_t characters = 0;
    for (int row = first; row < first + PAGE_ROWS; ++row)
    {
      for (int column = 0; column < model.columnCount(); ++column)
        characters += model.index(row, column).data().toString().size();
    }
    benchmark::DoNotOptimize(characters);
    state.PauseTiming();
    model.setReferenceFrame(kelData::CoordinateFrame());
    state.ResumeTiming();
  }
}

void platformPageSnprintf(benchmark::State& state)
{
  BeamStore& data = beamStore();
  const auto& slice = *data.store.platformUpdateSlice(data.platform);
  int page = 0;
  char text[64];
  for (auto _ : state)
  {
    const int first = (page++ % 1000) * PAGE_ROWS;
    size_t characters = 0;
    auto iterator = slice.lower_bound(first * 0.1);
    for (int row = 0; row < PAGE_ROWS; ++row)
    {
      const kelData::PlatformUpdate* update = iterator.next();
      const double values[] = {update->time(), update->x(), update->y(), update->z(), update->psi(), update->theta(),
        update->phi(), 0.0, update->vx(), update->vy(), update->vz()};
      characters += std::snprintf(text, sizeof(text), "%u", static_cast<unsigned>(data.platform));
      for (double value : values)
        characters += std::snprintf(text, sizeof(text), "%.6f", value);
    }
    benchmark::DoNotOptimize(characters);
  }
}

}

int main(int argc, char** argv)
{
  beamStore();
  const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
    {"platformStoredData/model", platformTableModel}, {"platformStoredData/vector", platformTableVector},
    {"beamStoredData/model", beamTableModel}, {"beamStoredData/vector", beamTableVector},
    {"dataTable/model", dataTableModel}, {"dataTable/vector", dataTableVector}};
  for (const auto& [name, run] : cases)
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->Iterations(3);
  const std::pair<const char*, void (*)(benchmark::State&)> pages[] = {
    {"platformPage/model", platformPageModel}, {"platformPage/snprintf", platformPageSnprintf}};
  for (const auto& [name, run] : pages)
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMicrosecond)->Iterations(200);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/model", "/vector", "vector");
  reporter.printRatios("/model", "/snprintf", "snprintf");
  Orvane::Dictionary::FieldDictionary::destroy();
  return 0;
}
