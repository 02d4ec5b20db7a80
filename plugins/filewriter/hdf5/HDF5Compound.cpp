/*
 * Lays out the columns of a table row, collects rows in one memory buffer and appends them to an
 * HDF5 dataset in blocks. The table copies the column conversions and takes its row size from
 * them. Rows enter whole, as doubles, or filled in place between beginRow and endRow; endRow
 * decides when CommitRows hands the buffer to the container. The first commit calls createType, so
 * a table without rows creates no dataset.
 */
#include "plugins/filewriter/hdf5/HDF5Compound.h"
#include <algorithm>
#include <cstring>

namespace
{

/// Bytes a compound buffers before writing them.
constexpr int BUFFER_BYTES = 524288;
/// Bytes of a text column: its characters and the terminating NUL.
constexpr int TEXT_BYTES = 4;

struct StorageType
{
  hid_t type;
  int size;
  int alignment;
};

// A type not listed gets size 0, so its column takes no room in the row.
StorageType storageType(UTILS::VariableType_t type)
{
  switch (type)
  {
  case UTILS::VT_UINT8: return {H5T_NATIVE_UCHAR, 1, 1};
  case UTILS::VT_INT8: return {H5T_NATIVE_SCHAR, 1, 1};
  case UTILS::VT_UINT16: return {H5T_NATIVE_USHORT, 2, 2};
  case UTILS::VT_INT16: return {H5T_NATIVE_SHORT, 2, 2};
  case UTILS::VT_UINT32: return {H5T_NATIVE_UINT, 4, 4};
  case UTILS::VT_INT32: return {H5T_NATIVE_INT, 4, 4};
  case UTILS::VT_UINT64: return {H5T_NATIVE_ULLONG, 8, 8};
  case UTILS::VT_INT64: return {H5T_NATIVE_LLONG, 8, 8};
  case UTILS::VT_FLOAT32: return {H5T_NATIVE_FLOAT, 4, 4};
  case UTILS::VT_FLOAT64: return {H5T_NATIVE_DOUBLE, 8, 8};
  // The compound type gets a copy sized to the column (createType).
  case UTILS::VT_STRING: return {H5T_C_S1, TEXT_BYTES, 1};
  default: return {0, 0, 1};
  }
}

}

HDF5Conversion::HDF5Conversion(UTILS::VariableType_t type, int* rowLength, HDF5Conversion* previous)
  : type_(type)
{
  const StorageType storage = storageType(type);
  hdf5Type_ = storage.type;
  valueSize_ = dataSize_ = storage.size;
  place(storage.alignment, rowLength, previous);
}

HDF5Conversion::HDF5Conversion(long hdf5Type, UTILS::VariableType_t type, int* rowLength, HDF5Conversion* previous)
  : HDF5Conversion(hdf5Type, type, NO_BLOB, rowLength, previous)
{
}

// Only the identifier is kept, so the given type must stay open until the first commit, when
// createType inserts it.
HDF5Conversion::HDF5Conversion(long hdf5Type, UTILS::VariableType_t type, unsigned int blobIndex, int* rowLength,
  HDF5Conversion* previous)
  : type_(type), valueSize_(4), dataSize_(4), hdf5Type_(hdf5Type), blobIndex_(blobIndex)
{
  place(4, rowLength, previous);
}

void HDF5Conversion::place(int alignment, int* rowLength, HDF5Conversion* previous)
{
  if (rowLength == nullptr)
    return;
  // At a running length of 1 and an alignment of 8 the gap is 7: the previous column grows by 7
  // and this one starts at 8. A gap without a previous column enters no value size, so GetRowSize
  // would not count it.
  const int gap = (alignment - *rowLength % alignment) % alignment;
  if (gap != 0 && previous != nullptr)
    previous->IncreaseValueSize(gap);
  *rowLength += gap;
  offset_ = *rowLength;
  *rowLength += valueSize_;
}

UTILS::VariableType_t HDF5Conversion::GetVariableType() const
{
  return type_;
}

unsigned int HDF5Conversion::GetBlobIndex() const
{
  return blobIndex_;
}

int HDF5Conversion::GetOffset() const
{
  return offset_;
}

int HDF5Conversion::GetValueSize() const
{
  return valueSize_;
}

int HDF5Conversion::IncreaseValueSize(int bytes)
{
  // The data size stays as it is: padding widens the slot, not the bytes copied as the value.
  valueSize_ += bytes;
  return valueSize_;
}

hid_t HDF5Conversion::GetHDF5Type() const
{
  return hdf5Type_;
}

int HDF5Conversion::Transfer(char* row, const std::string& text) const
{
  if (dataSize_ == 0)
    return valueSize_;
  // "ABCDE" in 4 bytes gives min(6, 4) - 1 = 3 characters. A data size of 0 would wrap around
  // here, hence the return above.
  const size_t characters = std::min(text.size() + 1, static_cast<size_t>(dataSize_)) - 1;
  text.copy(row + offset_, characters);
  std::memset(row + offset_ + characters, 0, static_cast<size_t>(valueSize_) - characters);
  return valueSize_;
}

int HDF5Conversion::ReverseTransfer(void* destination, const unsigned char* row) const
{
  std::memcpy(destination, row + offset_, static_cast<size_t>(dataSize_));
  return valueSize_;
}

int HDF5ConversionList::GetRowSize() const
{
  int size = 0;
  for (const HDF5Conversion& conversion : *this)
    size += conversion.GetValueSize();
  return size;
}

HDF5Compound::HDF5Compound(HDF5Composite* parent, const std::string& name, const HDF5AttributeList& columns,
  const HDF5ConversionList& layout)
  : HDF5Container(parent, name.empty() ? "NoNameGiven" : name, HDF5_COMPRESSION_FROM_PARENT, 1),
    columnCount_(static_cast<int>(columns.size()))
{
  if (columnCount_ == 0)
    return;
  columns_ = columns;
  layout_ = layout;
  if (layout.size() == columns.size())
  {
    // Rows of 24 bytes give 21845 rows per buffer.
    rowSize_ = layout.GetRowSize();
    // A row wider than the budget gets a buffer of its own size.
    rowsPerBuffer_ = rowSize_ > 0 ? std::max(1, BUFFER_BYTES / rowSize_) : BUFFER_BYTES;
  }
  else
  {
    rowsPerBuffer_ = BUFFER_BYTES;
  }
}

const HDF5ConversionList& HDF5Compound::layout() const
{
  return layout_;
}

int HDF5Compound::rowSize() const
{
  return rowSize_;
}

char* HDF5Compound::nextRow()
{
  if (!buffer_)
    buffer_ = std::make_unique<char[]>(static_cast<size_t>(rowsPerBuffer_) * static_cast<size_t>(rowSize_));
  // The index stays inside the buffer because endRow empties it when it is full at the latest.
  return buffer_.get() + static_cast<size_t>(bufferedRows_) * static_cast<size_t>(rowSize_);
}

bool HDF5Compound::endRow()
{
  ++bufferedRows_;
  ++rowsWritten_;
  // Tests all rows written, not those buffered: with 100 rows per buffer and an early commit after
  // 30, the next commit comes 70 rows later, and the blocks after it start at multiples of 100
  // again. A table without columns has 0 rows per buffer and must not reach the remainder.
  if (rowsPerBuffer_ > 0 && rowsWritten_ % rowsPerBuffer_ != 0)
    return true;
  const bool committed = CommitRows();
  // Rows of a failed commit are dropped; the failure stays recorded in the tree.
  bufferedRows_ = 0;
  return committed;
}

char* HDF5Compound::beginRow()
{
  char* row = nextRow();
  // The buffer is reused after a commit, so padding and unfilled columns would otherwise keep
  // bytes of older rows.
  std::memset(row, 0, static_cast<size_t>(rowSize_));
  return row;
}

bool HDF5Compound::WriteRow(const char* row)
{
  std::memcpy(nextRow(), row, static_cast<size_t>(rowSize_));
  return endRow();
}

bool HDF5Compound::WriteRow(int count, const double* values)
{
  char* row = nextRow();
  std::memset(row, 0, static_cast<size_t>(rowSize_));
  const int columns = std::min(count, static_cast<int>(layout_.size()));
  int position = 0;
  for (int i = 0; i < columns; ++i)
  {
    const HDF5Conversion& conversion = layout_[static_cast<size_t>(i)];
    // A value whose place lies beyond the row is left out.
    if (position + conversion.GetOffset() + conversion.GetValueSize() > rowSize_)
      break;
    position += conversion.Transfer(row + position, values[i]);
  }
  return endRow();
}

hid_t HDF5Compound::createType()
{
  const hid_t type = H5Tcreate(H5T_COMPOUND, static_cast<size_t>(rowSize_));
  // Members are placed by the sum of the value sizes, padding included: a 1-byte column grown to 8
  // puts the next member at 8.
  size_t offset = 0;
  for (size_t i = 0; i < std::min(columns_.size(), layout_.size()); ++i)
  {
    const HDF5Conversion& conversion = layout_[i];
    if (conversion.GetHDF5Type() == H5T_C_S1)
    {
      // The compound type keeps a copy of the member's type, so the sized text type is closed at once.
      const hid_t text = H5Tcopy(H5T_C_S1);
      H5Tset_size(text, TEXT_BYTES);
      H5Tinsert(type, columns_[i].GetName().c_str(), offset, text);
      H5Tclose(text);
    }
    else
      H5Tinsert(type, columns_[i].GetName().c_str(), offset, conversion.GetHDF5Type());
    offset += static_cast<size_t>(conversion.GetValueSize());
  }
  return type;
}

hsize_t HDF5Compound::bufferRows() const
{
  return static_cast<hsize_t>(rowsPerBuffer_);
}

// An empty buffer gives false without recording an error. A failed append leaves the row count,
// which endRow and Close reset.
bool HDF5Compound::CommitRows()
{
  if (GetError() != 0 || bufferedRows_ == 0)
    return false;
  if (!appendBlock(static_cast<hsize_t>(bufferedRows_), 0, buffer_.get()))
    return false;
  bufferedRows_ = 0;
  return true;
}

void HDF5Compound::Close()
{
  // This comes first because it may create the dataset, which the attributes need while it is
  // still open.
  if (bufferedRows_ > 0)
    CommitRows();
  writeAttributes(columns_);
  releaseDataSet();
  buffer_.reset();
  bufferedRows_ = 0;
}
