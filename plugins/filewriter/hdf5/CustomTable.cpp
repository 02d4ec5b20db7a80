/*
 * Sets up one HDF5 data table and the companion objects that stand beside it under the same
 * parent, named after the table with a suffix. The constructor makes the main table, and the form
 * that takes units and a string table also writes a catalogue describing the columns. The header,
 * the index and the valid flags are made only when first needed. The flags depend on call order:
 * cells are reported in column order, then the row is committed.
 */
#include "plugins/filewriter/hdf5/CustomTable.h"
#include <algorithm>

namespace PUHDF5
{

namespace
{

/// Bytes of flags the valid-flags array buffers.
constexpr int FLAG_BUFFER_BYTES = 65536;

/// Members of unsigned 32-bit integers placed one after the other, and their names.
void unsignedMembers(const std::vector<std::string>& names, HDF5AttributeList& columns, HDF5ConversionList& layout)
{
  // The running row length is shared by all members, and each conversion is given the address of
  // the one before it. Reserving first keeps those addresses valid while the list grows.
  int rowLength = 0;
  layout.reserve(names.size());
  for (const std::string& name : names)
  {
    columns.emplace_back(name, "", "", 0);
    layout.emplace_back(UTILS::VT_UINT32, &rowLength, layout.empty() ? nullptr : &layout.back());
  }
}

}

NullFlags::NullFlags(HDF5Composite* parent, const std::string& name, int32_t columns)
  : name_(name), parent_(parent), columns_(columns)
{
}

// Nothing is stored until the first missing cell; from then on each call appends one flag. The
// column is used only at that switch, so cells must come once each and in order.
void NullFlags::updateRow(int32_t column, bool present)
{
  if (active_)
  {
    row_.push_back(present);
    return;
  }
  if (present)
    return;
  flags_ = new HDF5ArrayBool(parent_, name_, nullptr, HDF5_COMPRESSION_FROM_PARENT, FLAG_BUFFER_BYTES);
  // Makes up for what was not recorded. With 3 columns, 2 ended rows and the first missing cell in
  // column 1, two rows of three true flags are written and the current row becomes true, false;
  // the call for column 2 then completes it.
  if (rowsEnded_ > 0)
  {
    const std::vector<bool> allValid(static_cast<size_t>(std::max(columns_, 0)), true);
    for (int32_t row = 0; row < rowsEnded_; ++row)
      flags_->WriteRow(allValid);
  }
  row_.assign(static_cast<size_t>(std::max(column, 0)), true);
  row_.push_back(false);
  active_ = true;
}

int32_t NullFlags::commitRow()
{
  if (active_)
  {
    flags_->WriteRow(row_);
    row_.clear();
  }
  // Rows are counted even while no flags are kept, because updateRow needs the number to fill in
  // the earlier rows.
  return ++rowsEnded_;
}

CustomTable::CustomTable(HDF5Composite* parent, const HDF5AttributeList& columns, const HDF5ConversionList& layout,
  const std::string& name)
  : parent_(parent), table_(new HDF5Compound(parent, name, columns, layout)), columns_(columns), layout_(layout),
    name_(name)
{
}

CustomTable::CustomTable(HDF5Composite* parent, const HDF5AttributeList& columns, const HDF5ConversionList& layout,
  const std::vector<UTILS::UnitType_t>& units, StringTable* strings, const std::string& name)
  : parent_(parent), columns_(columns), layout_(layout), name_(name)
{
  // The members of the table are named "0", "1" and so on; the real names stay in columns_ and
  // reach the file through the catalogue, whose Number gives the member.
  HDF5AttributeList numbered;
  for (size_t i = 0; i < columns.size(); ++i)
    numbered.emplace_back(std::to_string(i), "", "", 0);
  table_ = new HDF5Compound(parent, name, numbered, layout);
  writeCatalogue(units, strings);
}

void CustomTable::writeCatalogue(const std::vector<UTILS::UnitType_t>& units, StringTable* strings)
{
  HDF5AttributeList members;
  HDF5ConversionList layout;
  unsignedMembers({"Name", "Number", "Type", "Units", "Blob Index"}, members, layout);
  catalogue_ = new HDF5Compound(parent_, name_ + " Columns", members, layout);
  std::vector<char> row(static_cast<size_t>(layout.GetRowSize()));
  for (size_t i = 0; i < columns_.size() && i < layout_.size(); ++i)
  {
    const HDF5Conversion& column = layout_[i];
    // Values and members are paired by position, so this order must match the names listed above.
    // A column without a unit entry gets 0.
    const uint32_t values[] = {strings->addString(columns_[i].GetName(), false), static_cast<uint32_t>(i),
      static_cast<uint32_t>(column.GetVariableType()),
      i < units.size() ? static_cast<uint32_t>(units[i]) : 0u, column.GetBlobIndex()};
    for (size_t member = 0; member < layout.size(); ++member)
      layout[member].Transfer(row.data(), &values[member]);
    catalogue_->WriteRow(row.data());
  }
}

CustomTable::~CustomTable()
{
  // setCellWrappers hands over a vector of plain pointers: the wrappers are deleted here, the vector with the member.
  if (wrappers_ != nullptr)
  {
    for (CellWrapperBase* wrapper : *wrappers_)
      delete wrapper;
  }
}

std::string CustomTable::name() const
{
  return name_;
}

HDF5Compound* CustomTable::table() const
{
  return table_;
}

HDF5Compound* CustomTable::createHeader(const HDF5AttributeList& columns, const HDF5ConversionList& layout)
{
  // Only the first call uses its arguments; later calls return the existing header whatever
  // columns they pass.
  if (header_ == nullptr)
    header_ = new HDF5Compound(parent_, name_ + " Header", columns, layout);
  return header_;
}

HDF5Compound* CustomTable::header() const
{
  return header_;
}

bool CustomTable::hasHeader() const
{
  return header_ != nullptr;
}

int CustomTable::numberOfHeaderRows() const
{
  return header_ != nullptr ? header_->GetNumberRows() : 0;
}

NullFlags* CustomTable::nullFlags()
{
  if (nullFlags_ == nullptr)
    nullFlags_ = std::make_unique<NullFlags>(parent_, name_ + " Valid Flags", static_cast<int32_t>(columns_.size()));
  return nullFlags_.get();
}

void CustomTable::setCellWrappers(std::vector<CellWrapperBase*>* wrappers)
{
  // Takes ownership of the vector and, through the destructor, of the wrappers in it, so the
  // caller must not delete either.
  wrappers_.reset(wrappers);
}

std::vector<CellWrapperBase*>* CustomTable::cellWrappers() const
{
  return wrappers_.get();
}

bool CustomTable::hasCellWrappers() const
{
  return wrappers_ != nullptr;
}

const HDF5ConversionList& CustomTable::conversionList() const
{
  return layout_;
}

const HDF5AttributeList& CustomTable::attributeList() const
{
  return columns_;
}

void CustomTable::updateIndex(uint32_t hdf5Id, uint32_t samples)
{
  if (index_ == nullptr)
  {
    HDF5AttributeList members;
    HDF5ConversionList layout;
    unsignedMembers({"HDF5 ID", "Number Of Samples"}, members, layout);
    index_ = new HDF5Compound(parent_, name_ + " Index", members, layout);
  }
  // The layout is taken from the index itself, as the one built above exists only during the first
  // call. Each call adds a row, even for an id already listed.
  const HDF5ConversionList& layout = index_->layout();
  std::vector<char> row(static_cast<size_t>(index_->rowSize()));
  layout[0].Transfer(row.data(), &hdf5Id);
  layout[1].Transfer(row.data(), &samples);
  index_->WriteRow(row.data());
}

}
