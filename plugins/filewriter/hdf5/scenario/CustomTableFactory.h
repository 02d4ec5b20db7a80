#pragma once

#include "plugins/filewriter/hdf5/CustomTable.h"
#include "plugins/filewriter/hdf5/StringTable.h"
#include "utils/records/VariableType.h"
#include <string>
#include <vector>

namespace PUHDF5
{

/// One member of a scenario table: its name and storage type.
struct TableColumn
{
  const char* name;
  UTILS::VariableType_t type;
};

/// The two parallel lists that declare a table's members: names and conversions, placed one after
/// the other from offset 0 at their natural alignment.
struct TableDeclaration
{
  explicit TableDeclaration(const std::vector<TableColumn>& columns);

  HDF5AttributeList names;
  HDF5ConversionList layout;
};

/// The column layouts of every table of the scenario file. Each builder creates one table (and its
/// " Header" where the kind has static properties) in the given group; the caller owns the result.
/// Text columns are UINT32 rows of the file's string table.
class CustomTableFactory
{
public:
  /// With acceleration the Platform table gains three acceleration columns and the Beam Header
  /// leaves out its antenna columns; with unique IDs every per-entity sample table starts with the
  /// entity's unique ID and the Platform Header counts its points.
  CustomTableFactory(bool includeAcceleration, bool includeUniqueId);
  virtual ~CustomTableFactory() = default;

  CustomTable* scenario(HDF5Composite* group) const;
  CustomTable* platform(HDF5Composite* group) const;
  CustomTable* gog(HDF5Composite* group) const;
  CustomTable* beam(HDF5Composite* group) const;
  CustomTable* gate(HDF5Composite* group) const;
  CustomTable* lob(HDF5Composite* group) const;
  CustomTable* lineStyle(HDF5Composite* group) const;
  CustomTable* laser(HDF5Composite* group) const;
  CustomTable* laserMaxRange(HDF5Composite* group) const;
  CustomTable* laserWidth(HDF5Composite* group) const;
  CustomTable* laserOffset(HDF5Composite* group) const;
  CustomTable* projector(HDF5Composite* group) const;
  CustomTable* customRendering(HDF5Composite* group) const;
  CustomTable* target(HDF5Composite* group) const;
  CustomTable* state(HDF5Composite* group) const;
  CustomTable* color(HDF5Composite* group) const;
  CustomTable* categoryData(HDF5Composite* group) const;
  CustomTable* genericData(HDF5Composite* group) const;
  /// The plotting program's gate table under the given name; nothing fills it.
  CustomTable* lintraGate(HDF5Composite* group, const std::string& name) const;
  StringTable* stringTable(HDF5Composite* group) const;

private:
  /// A per-entity sample table: the unique ID (when asked for) and then the columns.
  CustomTable* samples(HDF5Composite* group, const std::string& name, std::vector<TableColumn> columns,
    const std::vector<TableColumn>& header) const;

  bool includeAcceleration_;
  bool includeUniqueId_;
};

}
