#pragma once

#include <hdf5.h>
#include <string>
#include <vector>

/// Reads an open dataset from its first entry to its last, a block (one
/// chunk, or a fixed number of bytes or entries when it is not chunked) at a
/// time. An entry is an element of a one-dimensional dataset or a whole row
/// of a two-dimensional one. The reader owns the dataset given to Open.
class HDF5BlockRead
{
public:
  virtual ~HDF5BlockRead();
  HDF5BlockRead(const HDF5BlockRead&) = delete;
  HDF5BlockRead& operator=(const HDF5BlockRead&) = delete;

  /// Takes over the dataset and prepares reading; false for a dataset of another rank, an entry type
  /// that this reader cannot read, entries of 0 bytes or a failing dataspace, and while a dataset is held.
  /// What it refuses is the reader's too: it closes that, also an object that is no dataset.
  bool Open(long dataSet);
  /// The number of entries; 0 while not open.
  int GetNumberOfEntries() const;
  /// The entries of a block; 0 while not open.
  int GetEntriesPerChunk() const;
  /// Releases everything, the dataset included; the reader may then open another.
  virtual bool Close();

protected:
  HDF5BlockRead(int rank, bool variableStrings);
  /// Makes sure the buffer holds entries to hand out, reading the next block when it is used up;
  /// false when every entry was handed out or a read failed (the reader is then not open).
  bool refill(hid_t transfer);

  bool open_ = false;
  bool finished_ = false;
  hid_t type_ = 0;
  hid_t memorySpace_ = 0;
  size_t entrySize_ = 0;
  hsize_t blockLength_ = 0;
  hsize_t position_ = 0;
  std::vector<unsigned char> buffer_;

private:
  bool prepare();

  int rank_;
  bool variableStrings_;
  bool lastBlockRead_ = false;
  hid_t dataSet_ = 0;
  hid_t fileSpace_ = 0;
  hsize_t dimensions_[2] = {0, 0};
  hsize_t readCount_ = 0;
  hsize_t memoryCount_ = 0;
  hsize_t readStart_ = 0;
};

/// Fixed-size entries of a one-dimensional dataset (compound tables, numeric and fixed-length string vectors).
class HDF5BufferedRead : public HDF5BlockRead
{
public:
  HDF5BufferedRead();
  /// Bytes of one entry; 0 while not open.
  int GetSizeOfEntry() const;
  /// Copies up to count entries into the caller's buffer (room for count entries) and returns how
  /// many it copied; the rest of the buffer is set to zero.
  int GetData(unsigned char* destination, int count);

protected:
  explicit HDF5BufferedRead(int rank);
};

/// Rows of a two-dimensional dataset (the arrays); a block always holds whole rows, also where the
/// rows are wider than the chunks.
class HDF5ArrayBufferedRead : public HDF5BufferedRead
{
public:
  HDF5ArrayBufferedRead();
};

/// Variable-length strings of a one-dimensional dataset (the string table).
class HDF5VariableStringBufferedRead : public HDF5BlockRead
{
public:
  HDF5VariableStringBufferedRead();
  ~HDF5VariableStringBufferedRead() override;
  /// Appends up to count strings to the vector; false only when the strings of a block could not be released.
  bool GetData(std::vector<std::string>& strings, int count);
  /// Releases the strings the library allocated for the block in the buffer.
  bool ClearMemory();
  /// Releases the strings of the block held, then everything else.
  bool Close() override;

private:
  hid_t transfer_ = 0;
  bool blockHeld_ = false;
};
