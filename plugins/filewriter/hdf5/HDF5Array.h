#pragma once

#include "plugins/filewriter/hdf5/HDF5Attribute.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include <string>
#include <vector>

/// A two-dimensional dataset to which rows are appended. The width is fixed
/// by the first non-empty row and widened when a longer row arrives (earlier
/// rows read zero in the new columns); shorter rows are zero-filled.
class HDF5Array : public HDF5Container
{
public:
  ~HDF5Array() override;
  bool CommitRows() override;
  /// Commits the rest, stores the attribute and releases the dataset.
  void Close() override;

protected:
  /// The name is "NoNameGiven" when empty.
  HDF5Array(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute, HDF5Compression compression,
    int budget, int elementSize);
  /// Sets the width (in stored elements), committing the buffered rows first; the buffer holds at
  /// least one row, also when a row is larger than the budget. False when the commit or widening failed.
  bool setWidth(int width);
  int width() const;
  hsize_t bufferRows() const override;
  /// Stores a row of that many bytes (at most a row's), zero-filled to the width; counts it and commits a full buffer.
  bool storeRow(const unsigned char* data, size_t bytes);

private:
  HDF5Attribute* attribute_;
  int budget_;
  int elementSize_;
  int width_ = 0;
  int rowsPerBuffer_ = 0;
  int bufferedRows_ = 0;
  std::vector<unsigned char> buffer_;
};

/// Rows of bytes: the blob arrays.
class HDF5ArrayByte : public HDF5Array
{
public:
  HDF5ArrayByte(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute, HDF5Compression compression,
    int budget);
  /// An empty row before the first non-empty one is ignored; later it is a row of zeros.
  bool WriteRow(int length, const unsigned char* bytes);
  bool WriteRow(const std::vector<unsigned char>& bytes);
  /// Widens the rows to that length.
  bool ResizeArray(int length);

protected:
  hid_t createType() override;
};

/// Rows of doubles.
class HDF5ArrayDouble : public HDF5Array
{
public:
  HDF5ArrayDouble(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
    HDF5Compression compression, int budget);
  bool WriteRow(int length, const double* values);
  bool WriteRow(const std::vector<double>& values);
  bool ResizeArray(int length);

protected:
  hid_t createType() override;
};

/// Rows of flags, eight to a byte, the first flag of each byte in its most
/// significant bit; spare bits are 0.
class HDF5ArrayBool : public HDF5Array
{
public:
  HDF5ArrayBool(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute, HDF5Compression compression,
    int budget);
  bool WriteRow(int length, const bool* flags);
  bool WriteRow(const std::vector<bool>& flags);
  /// Widens the rows to that many flags; only a new byte count commits and widens the dataset.
  bool ResizeArray(int length);

protected:
  hid_t createType() override;

private:
  template<typename Flags>
  bool writeFlags(int length, const Flags& flags);

  int flagsPerRow_ = 0;
};
