#pragma once

#include "plugins/filewriter/hdf5/HDF5Attribute.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "utils/records/VariableType.h"
#include <cstring>
#include <memory>
#include <string>
#include <vector>

/// One column of a compound table: its storage type, its place in the row
/// and how values are copied into and out of a row.
class HDF5Conversion
{
public:
  /// The blob index of a column that is no blob.
  static constexpr unsigned int NO_BLOB = 0xFFFFFFFFu;

  /// The type-driven column. With a running row length the column is placed after the previous
  /// ones at its natural alignment (the gap grows the previous column) and the length advances.
  HDF5Conversion(UTILS::VariableType_t type, int* rowLength, HDF5Conversion* previous);
  /// A 4-byte column of the given HDF5 type (not copied, not owned), aligned to 4.
  HDF5Conversion(long hdf5Type, UTILS::VariableType_t type, int* rowLength, HDF5Conversion* previous);
  /// The same with the column's blob index.
  HDF5Conversion(long hdf5Type, UTILS::VariableType_t type, unsigned int blobIndex, int* rowLength,
    HDF5Conversion* previous);
  virtual ~HDF5Conversion() = default;

  UTILS::VariableType_t GetVariableType() const;
  unsigned int GetBlobIndex() const;
  int GetOffset() const;
  int GetValueSize() const;
  int IncreaseValueSize(int bytes);
  /// The member type, which the conversion does not own: a predefined type, or the one given; for a
  /// STRING column of the type-driven form the one-character string type, which the table sizes to it.
  hid_t GetHDF5Type() const;

  /// Copies the value's bytes into the row; returns the value size.
  int Transfer(char* row, const void* source) const;
  /// Stores text in the fixed slot, cut to data size - 1 characters and NUL-filled; returns the value size.
  int Transfer(char* row, const std::string& text) const;
  int Transfer(char* row, double value) const;
  /// On a narrower column the low-order bytes are stored.
  int Transfer(char* row, unsigned long value) const;
  /// Copies the value's bytes out of the row; returns the value size.
  int ReverseTransfer(void* destination, const unsigned char* row) const;

private:
  void place(int alignment, int* rowLength, HDF5Conversion* previous);

  UTILS::VariableType_t type_;
  int valueSize_ = 0;
  int dataSize_ = 0;
  int offset_ = 0;
  hid_t hdf5Type_ = 0;
  unsigned int blobIndex_ = NO_BLOB;
};

// Inline: a row is filled column by column for every sample written.
inline int HDF5Conversion::Transfer(char* row, const void* source) const
{
  std::memcpy(row + offset_, source, static_cast<size_t>(dataSize_));
  return valueSize_;
}

inline int HDF5Conversion::Transfer(char* row, double value) const
{
  return Transfer(row, static_cast<const void*>(&value));
}

inline int HDF5Conversion::Transfer(char* row, unsigned long value) const
{
  return Transfer(row, static_cast<const void*>(&value));
}

/// The columns of a table in order.
class HDF5ConversionList : public std::vector<HDF5Conversion>
{
public:
  virtual ~HDF5ConversionList() = default;
  /// The sum of the value sizes.
  int GetRowSize() const;
};

/// A table: one-dimensional dataset of a compound type, one member per
/// column, to which finished rows are appended in blocks of 524288 bytes.
class HDF5Compound : public HDF5Container
{
public:
  /// The name is "NoNameGiven" when empty. The lists name and place the columns; lists of other
  /// lengths, or no columns, give rows of 0 bytes whose first commit fails.
  HDF5Compound(HDF5Composite* parent, const std::string& name, const HDF5AttributeList& columns,
    const HDF5ConversionList& layout);

  /// Appends one row of the row size.
  bool WriteRow(const char* row);
  /// Appends a row built from the doubles, each placed by its column's conversion; the rest of the row is zero.
  bool WriteRow(int count, const double* values);
  /// The next row of the buffer, zeroed, to be filled in place; endRow() appends it. No other row of
  /// this table may be written in between.
  char* beginRow();
  /// Appends the row begun last, committing the buffer when it is full or its rows end a chunk (after a
  /// commit of a part of a buffer), so that the commits of full buffers after it fill whole chunks again.
  bool endRow();
  bool CommitRows() override;
  /// Commits the rest, stores the columns' attributes and releases the dataset.
  void Close() override;

  const HDF5ConversionList& layout() const;
  int rowSize() const;

protected:
  hid_t createType() override;
  hsize_t bufferRows() const override;

private:
  /// The buffer's next free row, committing a full buffer first.
  char* nextRow();

  HDF5AttributeList columns_;
  HDF5ConversionList layout_;
  std::unique_ptr<char[]> buffer_;
  int bufferedRows_ = 0;
  int rowsPerBuffer_ = 0;
  int rowSize_ = 0;
  int columnCount_ = 0;
};
