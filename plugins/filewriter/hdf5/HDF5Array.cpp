/*
 * Collects rows in a memory buffer and appends them to the dataset in blocks. Each WriteRow clamps
 * the length, widens the array through ResizeArray and setWidth when the row is too long, and
 * passes bytes to storeRow, which commits the buffer once it is full. Until the first non-empty
 * row the width is 0 and no buffer exists. Close commits what is left before it lets the dataset
 * go.
 */
#include "plugins/filewriter/hdf5/HDF5Array.h"
#include <algorithm>
#include <cstring>

HDF5Array::HDF5Array(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
  HDF5Compression compression, int budget, int elementSize)
  : HDF5Container(parent, name.empty() ? "NoNameGiven" : name, compression, 2), attribute_(attribute),
    budget_(budget), elementSize_(elementSize)
{
}

HDF5Array::~HDF5Array()
{
  Close();
}

int HDF5Array::width() const
{
  return width_;
}

bool HDF5Array::setWidth(int width)
{
  // Buffered rows are laid out in the old width, so they must reach the dataset before the width
  // changes.
  if (bufferedRows_ > 0 && !CommitRows())
    return false;
  if (!widenDataSet(static_cast<hsize_t>(width)))
    return false;
  // Set only after the dataset was widened: a failure above leaves the old width and its buffer
  // layout usable.
  width_ = width;
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(elementSize_);
  // With a budget of 1000, 30 doubles take 240 bytes and 4 rows fit; a 2000-byte row gives 0,
  // raised to 1. The width must be above 0, because the row size is the divisor.
  rowsPerBuffer_ = static_cast<int>(std::max<size_t>(1, static_cast<size_t>(std::max(budget_, 0)) / rowBytes));
  buffer_.assign(static_cast<size_t>(rowsPerBuffer_) * rowBytes, 0);
  return true;
}

bool HDF5Array::storeRow(const unsigned char* data, size_t bytes)
{
  const size_t rowBytes = static_cast<size_t>(width_) * static_cast<size_t>(elementSize_);
  unsigned char* row = buffer_.data() + static_cast<size_t>(bufferedRows_) * rowBytes;
  if (bytes > 0)
    std::memcpy(row, data, bytes);
  // The buffer is reused after a commit, so the tail could otherwise show bytes of an earlier row.
  std::memset(row + bytes, 0, rowBytes - bytes);
  ++bufferedRows_;
  // Counts rows when they are stored, so rows still in the buffer are included.
  ++rowsWritten_;
  if (bufferedRows_ < rowsPerBuffer_)
    return true;
  const bool committed = CommitRows();
  // Rows of a failed commit are dropped; the failure stays recorded in the tree.
  bufferedRows_ = 0;
  return committed;
}

hsize_t HDF5Array::bufferRows() const
{
  return static_cast<hsize_t>(rowsPerBuffer_);
}

bool HDF5Array::CommitRows()
{
  // An empty buffer also gives false, which is why callers check for buffered rows first.
  if (bufferedRows_ == 0
    || !appendBlock(static_cast<hsize_t>(bufferedRows_), static_cast<hsize_t>(width_), buffer_.data()))
    return false;
  bufferedRows_ = 0;
  return true;
}

void HDF5Array::Close()
{
  if (bufferedRows_ > 0)
    CommitRows();
  if (attribute_ != nullptr)
    writeAttributes(*attribute_);
  releaseDataSet();
  // Assigning a new vector gives the memory back; clear() would keep the capacity.
  buffer_ = std::vector<unsigned char>();
  bufferedRows_ = 0;
}

HDF5ArrayByte::HDF5ArrayByte(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
  HDF5Compression compression, int budget)
  : HDF5Array(parent, name, attribute, compression, budget, 1)
{
}

bool HDF5ArrayByte::WriteRow(int length, const unsigned char* bytes)
{
  length = std::max(length, 0);
  // Without a width there is no row size to store, so the empty row is neither kept nor counted.
  if (width() == 0 && length == 0)
    return true;
  if (length > width() && !ResizeArray(length))
    return false;
  return storeRow(bytes, static_cast<size_t>(length));
}

bool HDF5ArrayByte::WriteRow(const std::vector<unsigned char>& bytes)
{
  return WriteRow(static_cast<int>(bytes.size()), bytes.data());
}

bool HDF5ArrayByte::ResizeArray(int length)
{
  return setWidth(length);
}

hid_t HDF5ArrayByte::createType()
{
  return H5Tcopy(H5T_NATIVE_UCHAR);
}

HDF5ArrayDouble::HDF5ArrayDouble(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
  HDF5Compression compression, int budget)
  : HDF5Array(parent, name, attribute, compression, budget, sizeof(double))
{
}

bool HDF5ArrayDouble::WriteRow(int length, const double* values)
{
  length = std::max(length, 0);
  if (width() == 0 && length == 0)
    return true;
  if (length > width() && !ResizeArray(length))
    return false;
  return storeRow(reinterpret_cast<const unsigned char*>(values), static_cast<size_t>(length) * sizeof(double));
}

bool HDF5ArrayDouble::WriteRow(const std::vector<double>& values)
{
  return WriteRow(static_cast<int>(values.size()), values.data());
}

bool HDF5ArrayDouble::ResizeArray(int length)
{
  return setWidth(length);
}

hid_t HDF5ArrayDouble::createType()
{
  return H5Tcopy(H5T_NATIVE_DOUBLE);
}

namespace
{

int bytesForFlags(int flags)
{
  // Rounds up to whole bytes: 8 flags take 1 byte, 9 flags take 2.
  return flags / 8 + (flags % 8 != 0 ? 1 : 0);
}

}

HDF5ArrayBool::HDF5ArrayBool(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
  HDF5Compression compression, int budget)
  : HDF5Array(parent, name, attribute, compression, budget, 1)
{
}

// Reads the flags by index only, so it serves plain bool arrays as well as std::vector<bool>,
// which is packed and has no bool pointer to offer.
template<typename Flags>
bool HDF5ArrayBool::writeFlags(int length, const Flags& flags)
{
  length = std::max(length, 0);
  if (width() == 0 && length == 0)
    return true;
  // Compared with the flag count, not with width(), which counts bytes here.
  if (length > flagsPerRow_ && !ResizeArray(length))
    return false;
  std::vector<unsigned char> row(static_cast<size_t>(bytesForFlags(length)), 0);
  for (int i = 0; i < length; ++i)
  {
    // Flag 10 goes to byte 1 under the mask 0x80 >> 2 = 0x20.
    if (flags[static_cast<size_t>(i)])
      row[static_cast<size_t>(i / 8)] |= static_cast<unsigned char>(0x80u >> (i % 8));
  }
  return storeRow(row.data(), row.size());
}

bool HDF5ArrayBool::WriteRow(int length, const bool* flags)
{
  return writeFlags(length, flags);
}

bool HDF5ArrayBool::WriteRow(const std::vector<bool>& flags)
{
  return writeFlags(static_cast<int>(flags.size()), flags);
}

bool HDF5ArrayBool::ResizeArray(int length)
{
  const int bytes = bytesForFlags(length);
  // Going from 9 to 12 flags stays at 2 bytes, so nothing is committed; the new flags of earlier
  // rows fall on spare bits that are already 0.
  if (bytes != width() && !setWidth(bytes))
    return false;
  flagsPerRow_ = length;
  return true;
}

hid_t HDF5ArrayBool::createType()
{
  return H5Tcopy(H5T_NATIVE_UCHAR);
}
