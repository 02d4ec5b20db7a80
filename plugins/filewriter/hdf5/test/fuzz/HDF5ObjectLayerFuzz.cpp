// Plays random sequences of object-layer operations into a file held in
// memory: tables with random columns (unknown and blob types included) and
// rows of random bytes, texts of random length into the string table, blobs,
// valid flags, vectors of numbers (NaN and infinities included) and
// attributes. After each sequence the file is reopened: every dataset that
// received rows is there with as many rows as were handed to it, and every
// other one is absent.
#include "plugins/filewriter/hdf5/CustomTable.h"
#include "plugins/filewriter/hdf5/HDF5Array.h"
#include "plugins/filewriter/hdf5/HDF5Compound.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include "plugins/filewriter/hdf5/StringTable.h"
#include <fuzzer/FuzzedDataProvider.h>
#include <hdf5.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// A dataset of the group "Tables" and the object that fills it.
template<typename Object>
struct Named
{
  std::string name;
  Object* object;
};

struct Table
{
  std::unique_ptr<PUHDF5::CustomTable> table;
  /// Whether a cell was missing: the valid flags then hold a row per ended row.
  bool flagsActive = false;
  int rowsEnded = 0;
  int column = 0;
};

void check(bool condition)
{
  if (!condition)
    abort();
}

std::string name(FuzzedDataProvider& data, const char* prefix, size_t index)
{
  // The index before the colon keeps names apart whatever the suffix and the companions' endings.
  std::string suffix = data.ConsumeRandomLengthString(12);
  for (char& character : suffix)
  {
    if (character == '/' || character == '\0' || character == ':')
      character = '_';
  }
  return prefix + std::to_string(index) + ":" + suffix;
}

/// A text of random length, up to somewhat more than the string table's buffer.
std::string text(FuzzedDataProvider& data)
{
  if (data.ConsumeBool())
    return data.ConsumeRandomLengthString(64);
  return std::string(data.ConsumeIntegralInRange<size_t>(0, 600000), data.ConsumeIntegral<char>());
}

double number(FuzzedDataProvider& data)
{
  switch (data.ConsumeIntegralInRange(0, 3))
  {
  case 0: return std::numeric_limits<double>::quiet_NaN();
  case 1: return data.ConsumeBool() ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  default: return data.ConsumeFloatingPoint<double>();
  }
}

/// The rows of the dataset of that name in the group "Tables"; 0 when it is absent.
int rowsOnDisk(hid_t file, const std::string& name)
{
  const std::string path = "Tables/" + name;
  if (H5Lexists(file, "Tables", H5P_DEFAULT) <= 0 || H5Lexists(file, path.c_str(), H5P_DEFAULT) <= 0)
    return 0;
  const hid_t dataSet = H5Dopen2(file, path.c_str(), H5P_DEFAULT);
  check(dataSet >= 0);
  const hid_t space = H5Dget_space(dataSet);
  hsize_t dimensions[2] = {0, 0};
  H5Sget_simple_extent_dims(space, dimensions, nullptr);
  H5Sclose(space);
  H5Dclose(dataSet);
  check(dimensions[0] > 0);
  return static_cast<int>(dimensions[0]);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
  static const bool quiet = H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr) >= 0;
  (void)quiet;
  FuzzedDataProvider data(bytes, size);
  const hid_t access = H5Pcreate(H5P_FILE_ACCESS);
  H5Pset_fapl_core(access, 1 << 20, 0);
  auto file = std::make_unique<HDF5File>("fuzz.h5", data.ConsumeBool() ? HDF5_COMPRESSION_DEFLATE : HDF5_COMPRESSION_NONE,
    access);
  H5Pclose(access);
  check(file->GetError() == 0);
  auto* group = new HDF5Group(file.get(), "Tables", HDF5_COMPRESSION_FROM_PARENT);
  auto strings = std::make_unique<PUHDF5::StringTable>(group);
  std::vector<Table> tables;
  std::vector<Named<HDF5ArrayByte>> blobs;
  std::vector<Named<HDF5VectorDouble>> vectors;
  std::vector<std::unique_ptr<HDF5ParameterAttribute>> attributes;
  int stringCount = 1;
  size_t objects = 0;

  for (int operation = 0; operation < 64 && data.remaining_bytes() > 0; ++operation)
  {
    switch (data.ConsumeIntegralInRange(0, 7))
    {
    case 0:
    {
      HDF5AttributeList columns;
      HDF5ConversionList layout;
      int rowLength = 0;
      const int count = data.ConsumeIntegralInRange(1, 8);
      layout.reserve(static_cast<size_t>(count));
      for (int i = 0; i < count; ++i)
      {
        const auto type = static_cast<UTILS::VariableType_t>(data.ConsumeIntegralInRange(0, 12));
        columns.emplace_back(std::to_string(i), "", "", 0);
        layout.emplace_back(type, &rowLength, layout.empty() ? nullptr : &layout.back());
      }
      if (layout.GetRowSize() == 0)
        break;  // a table of no bytes cannot be stored: declaring one is a caller's fault
      Table table;
      table.table = std::make_unique<PUHDF5::CustomTable>(group, columns, layout, name(data, "T", objects++));
      tables.push_back(std::move(table));
      break;
    }
    case 1:
      if (!tables.empty())
      {
        Table& table = tables[data.ConsumeIntegralInRange<size_t>(0, tables.size() - 1)];
        std::vector<char> row = data.ConsumeBytes<char>(static_cast<size_t>(table.table->table()->rowSize()));
        row.resize(static_cast<size_t>(table.table->table()->rowSize()));
        for (int i = data.ConsumeIntegralInRange(1, 3); i > 0; --i)
          table.table->table()->WriteRow(row.data());
      }
      break;
    case 2:
    {
      const std::string added = text(data);
      const bool pool = data.ConsumeBool();
      const uint32_t before = static_cast<uint32_t>(stringCount);
      const uint32_t row = strings->addString(added, pool);
      if (row == before)
        ++stringCount;
      else
        check(row < before && (row != 0 || added.empty()));
      break;
    }
    case 3:
    {
      if (blobs.empty() || data.ConsumeBool())
      {
        const std::string blobName = name(data, "Blob ", objects++);
        blobs.push_back({blobName, new HDF5ArrayByte(group, blobName, nullptr, HDF5_COMPRESSION_FROM_PARENT, 65536)});
      }
      HDF5ArrayByte* blob = blobs[data.ConsumeIntegralInRange<size_t>(0, blobs.size() - 1)].object;
      std::vector<unsigned char> content(data.ConsumeIntegralInRange<size_t>(0, 100000),
        data.ConsumeIntegral<unsigned char>());
      check(blob->WriteRow(content));
      break;
    }
    case 4:
      if (!tables.empty())
      {
        Table& table = tables[data.ConsumeIntegralInRange<size_t>(0, tables.size() - 1)];
        for (int cells = data.ConsumeIntegralInRange(0, 9); cells > 0; --cells)
        {
          const bool present = data.ConsumeBool();
          table.table->nullFlags()->updateRow(table.column++, present);
          table.flagsActive = table.flagsActive || !present;
        }
        if (data.ConsumeBool())
        {
          check(table.table->nullFlags()->commitRow() == ++table.rowsEnded);
          table.column = 0;
        }
      }
      break;
    case 5:
    {
      // A parameter's name reaches the writer as a C string: it holds no NUL.
      std::string parameter = data.ConsumeRandomLengthString(40);
      std::replace(parameter.begin(), parameter.end(), '\0', '_');
      attributes.push_back(std::make_unique<HDF5ParameterAttribute>(parameter,
        data.ConsumeRandomLengthString(40), data.ConsumeRandomLengthString(200), data.ConsumeRandomLengthString(40),
        data.ConsumeRandomLengthString(40)));
      const std::string vectorName = name(data, "V", objects++);
      vectors.push_back({vectorName, new HDF5VectorDouble(group, vectorName, attributes.back().get(),
        HDF5_COMPRESSION_FROM_PARENT, data.ConsumeIntegralInRange(8, 4096))});
      break;
    }
    case 6:
      if (!vectors.empty())
      {
        HDF5VectorDouble* vector = vectors[data.ConsumeIntegralInRange<size_t>(0, vectors.size() - 1)].object;
        std::vector<double> values(data.ConsumeIntegralInRange<size_t>(0, 3000));
        for (double& value : values)
          value = number(data);
        vector->WriteRow(values);
      }
      break;
    default:
      check(HDF5AddScalar(group, name(data, "S", objects++), number(data)) == 0);
      break;
    }
  }
  std::vector<std::pair<std::string, int>> rows{{"Strings", stringCount}};
  for (const Table& table : tables)
  {
    rows.emplace_back(table.table->name(), table.table->table()->GetNumberRows());
    rows.emplace_back(table.table->name() + " Valid Flags", table.flagsActive ? table.rowsEnded : 0);
  }
  for (const auto& blob : blobs)
    rows.emplace_back(blob.name, blob.object->GetNumberRows());
  for (const auto& vector : vectors)
    rows.emplace_back(vector.name, vector.object->GetNumberRows());

  const hid_t id = static_cast<hid_t>(file->GetDataSet());
  // Keeps the file open in memory after the tree closes it.
  H5Iinc_ref(id);
  tables.clear();
  strings.reset();
  file->Close();
  check(file->GetError() == 0);
  for (const auto& [dataSet, count] : rows)
    check(rowsOnDisk(id, dataSet) == count);
  H5Fclose(id);
  return 0;
}
