// The data browser's stored-data table of a beam with one million updates in a memory store:
// the rows read from the store's slice newest first into the protobuf table model, through the
// columns built from the beam update's fields, next to copying the same records out of the slice
// into a std::vector in the same run. After the run the ratio of the two times is printed. The
// model runs also report
//   bytes_per_row  growth of the resident memory (/proc/self/statm) per row held by the model.

#include <fstream>
#include <memory>
#include <vector>
#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "extensions/databrowser/ColumnDefinitions.h"
#include "extensions/databrowser/ProtobufItemModel.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "utils/qt/UnitContextAdapter.h"

#include "bench/RatioReporter.h"

namespace
{

constexpr unsigned long UPDATES = 1000000;

using Orvane::DataBrowser::DataListColumnDefinition;
using Orvane::DataBrowser::ProtobufItemModel;

/// Resident memory of this process in bytes, after handing freed memory back to the system.
size_t residentBytes()
{
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// The store with one beam of a million updates, made once, and the field dictionary over it.
struct BeamStore
{
  BeamStore()
  {
    kelData::DataStore::Transaction txn;
    beam = store.addBeam(&txn)->id();
    txn.commit();
    for (unsigned long index = 0; index < UPDATES; ++index)
    {
      kelData::DataStore::Transaction updateTxn;
      kelData::BeamUpdate* update = store.addBeamUpdate(beam, &updateTxn);
      update->set_time(index * 0.1);
      update->set_azimuth(index * 1e-6);
      update->set_elevation(0.01);
      update->set_range(1000.0 + index);
      updateTxn.commit();
    }
    Orvane::Dictionary::FieldDictionary::create(&store);
  }

  kelData::MemoryDataStore store;
  kelData::ObjectId beam = 0;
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

void beamTableModel(benchmark::State& state)
{
  BeamStore& data = beamStore();
  kelCore::UnitContextAdapter units;
  const kelCore::UnitContextFormatter formatter(&units);
  UTILS::UnitContextAdapter unitContext;
  size_t grown = 0;
  for (auto _ : state)
  {
    state.PauseTiming();
    std::vector<DataListColumnDefinition*> columns{
      new Orvane::DataBrowser::TimeColumnDefinition<kelData::BeamUpdate>(formatter, unitContext)};
    Orvane::DataBrowser::ColumnCreateVisitor<Orvane::DataBrowser::PassThroughFieldColumnDefinition> visitor(
      formatter, columns);
    UTILS::protobuf::MessageVisitor::visit(kelData::BeamUpdate(), visitor, "");
    auto model = std::make_unique<ProtobufItemModel>(nullptr, columns);
    const size_t before = residentBytes();
    state.ResumeTiming();

    ProtobufItemModel::Rows rows;
    rows.addRows(data.beam, newestFirst(*data.store.beamUpdateSlice(data.beam)));
    model->updateTo(rows);
    benchmark::DoNotOptimize(model->rowCount());

    state.PauseTiming();
    rows = ProtobufItemModel::Rows();
    grown = residentBytes() - before;
    model.reset();
    state.ResumeTiming();
  }
  state.counters["bytes_per_row"] = static_cast<double>(grown) / UPDATES;
}

void beamTableVector(benchmark::State& state)
{
  BeamStore& data = beamStore();
  for (auto _ : state)
  {
    std::vector<kelData::BeamUpdate> copies;
    const auto& slice = *data.store.beamUpdateSlice(data.beam);
    copies.reserve(slice.numItems());
    kelData::DataStore::BeamUpdateSlice::Iterator iterator(slice);
    iterator.toBack();
    while (iterator.hasPrevious())
      copies.push_back(*iterator.previous());
    benchmark::DoNotOptimize(copies.data());
  }
}

}

int main(int argc, char** argv)
{
  beamStore();
  benchmark::RegisterBenchmark("beamStoredData/model", beamTableModel)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("beamStoredData/vector", beamTableVector)->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios("/model", "/vector", "vector");
  Orvane::Dictionary::FieldDictionary::destroy();
  return 0;
}
