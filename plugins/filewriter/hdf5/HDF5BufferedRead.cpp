/*
 * Reads a dataset front to back through one block-sized buffer. Open takes the identifier and
 * prepare checks the type and extent and sizes the block; the GetData methods then call refill,
 * which reads the next block only when the current one is used up. A failed read clears open_,
 * which ends further reading until Close resets the state. For variable-length strings the buffer
 * holds pointers to library memory, which must be released before the next block overwrites them.
 */
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include <algorithm>
#include <climits>
#include <cstring>

namespace
{

/// Bytes of fixed-size entries in a block of a dataset that is not chunked.
constexpr size_t BLOCK_BYTES = 131072;
/// Strings in a block of a dataset that is not chunked.
constexpr hsize_t STRING_BLOCK = 16384;
/// The most bytes a block takes, however large the chunks claim to be (at least one entry).
constexpr size_t MAXIMUM_BLOCK_BYTES = 64u << 20;

}

HDF5BlockRead::HDF5BlockRead(int rank, bool variableStrings) : rank_(rank), variableStrings_(variableStrings)
{
}

HDF5BlockRead::~HDF5BlockRead()
{
  // Inside a destructor this runs the base Close only, so the string reader needs a destructor of
  // its own to release its strings.
  Close();
}

bool HDF5BlockRead::Open(long dataSet)
{
  if (dataSet_ != 0)
  {
    if (dataSet > 0)
      H5Oclose(dataSet);
    // The dataset already held is kept but can no longer be read; Close has to come before the
    // next Open.
    open_ = false;
    return false;
  }
  // Stored before the checks, so that Close also releases an object that prepare refuses.
  dataSet_ = dataSet;
  open_ = prepare();
  return open_;
}

bool HDF5BlockRead::prepare()
{
  const hid_t type = H5Dget_type(dataSet_);
  if (type < 0)
    return false;
  type_ = type;
  const size_t size = H5Tget_size(type_);
  const bool variable = H5Tis_variable_str(type_) > 0;
  // Variable-length entries are allocated by the library: only the string reader releases them.
  if (size == 0 || variable != variableStrings_ || (!variable && H5Tdetect_class(type_, H5T_VLEN) != 0))
    return false;
  const hid_t space = H5Dget_space(dataSet_);
  if (space < 0)
    return false;
  fileSpace_ = space;
  if (H5Sget_simple_extent_ndims(fileSpace_) != rank_ || H5Sget_simple_extent_dims(fileSpace_, dimensions_, nullptr) < 0)
    return false;
  const hsize_t columns = rank_ == 2 ? dimensions_[1] : 1;
  // Keeps the entry size and the number of entries within int, the type in which the getters
  // return them. The division avoids an overflow in size * columns.
  if (columns == 0 || columns > static_cast<hsize_t>(INT_MAX) / size || dimensions_[0] > static_cast<hsize_t>(INT_MAX))
    return false;
  entrySize_ = size * columns;

  // Entries of 40 bytes give 131072 / 40 = 3276 per block; an entry larger than that still gets a
  // block of 1.
  hsize_t block = variableStrings_ ? STRING_BLOCK : std::max<hsize_t>(1, BLOCK_BYTES / entrySize_);
  const hid_t creation = H5Dget_create_plist(dataSet_);
  hsize_t chunk[2] = {0, 0};
  // Whole chunks per read mean that no chunk has to be fetched for two blocks. Only the row extent
  // counts, as an entry always spans all columns.
  if (H5Pget_layout(creation) == H5D_CHUNKED && H5Pget_chunk(creation, rank_, chunk) == rank_ && chunk[0] > 0)
    block = chunk[0];
  H5Pclose(creation);
  block = std::min(block, std::max<hsize_t>(1, MAXIMUM_BLOCK_BYTES / entrySize_));

  readCount_ = std::min(block, dimensions_[0]);
  buffer_.assign(static_cast<size_t>(block) * entrySize_, 0);
  blockLength_ = block;
  // A position at the block's end marks the buffer as used up, so the first refill reads.
  position_ = block;
  readStart_ = 0;
  // An empty dataset counts as read to its end, so refill finishes without a read.
  lastBlockRead_ = dimensions_[0] == 0;
  return true;
}

bool HDF5BlockRead::refill(hid_t transfer)
{
  if (position_ < blockLength_)
    return true;
  if (lastBlockRead_)
  {
    finished_ = true;
    return false;
  }
  const hsize_t columns = rank_ == 2 ? dimensions_[1] : 1;
  const hsize_t count[2] = {readCount_, columns};
  // The memory dataspace is rebuilt only when the row count changes, usually for a shorter last
  // block.
  if (memorySpace_ == 0 || memoryCount_ != readCount_)
  {
    if (memorySpace_ > 0)
      H5Sclose(memorySpace_);
    memorySpace_ = H5Screate_simple(rank_, count, nullptr);
    memoryCount_ = readCount_;
    if (memorySpace_ < 0)
    {
      memorySpace_ = 0;
      open_ = false;
      return false;
    }
  }
  const hsize_t start[2] = {readStart_, 0};
  if (H5Sselect_hyperslab(fileSpace_, H5S_SELECT_SET, start, nullptr, count, nullptr) < 0
    || H5Dread(dataSet_, type_, memorySpace_, fileSpace_, transfer, buffer_.data()) < 0)
  {
    open_ = false;
    return false;
  }
  position_ = 0;
  blockLength_ = readCount_;
  // With 10 entries and blocks of 4, the reads start at 0, 4 and 8 and take 4, 4 and 2 entries.
  readStart_ += readCount_;
  if (readStart_ >= dimensions_[0])
    lastBlockRead_ = true;
  else
    readCount_ = std::min(readCount_, dimensions_[0] - readStart_);
  return true;
}

int HDF5BlockRead::GetNumberOfEntries() const
{
  return open_ ? static_cast<int>(dimensions_[0]) : 0;
}

int HDF5BlockRead::GetEntriesPerChunk() const
{
  return open_ ? static_cast<int>(blockLength_) : 0;
}

bool HDF5BlockRead::Close()
{
  // What Open was given may be another object than a dataset, which it refused.
  if (dataSet_ > 0)
    H5Oclose(dataSet_);
  if (type_ > 0)
    H5Tclose(type_);
  for (hid_t space : {fileSpace_, memorySpace_})
  {
    if (space > 0)
      H5Sclose(space);
  }
  // Zero means "not held" for each identifier, so a second Close does nothing.
  dataSet_ = type_ = fileSpace_ = memorySpace_ = 0;
  buffer_ = std::vector<unsigned char>();
  open_ = finished_ = lastBlockRead_ = false;
  entrySize_ = 0;
  blockLength_ = position_ = readCount_ = memoryCount_ = readStart_ = 0;
  dimensions_[0] = dimensions_[1] = 0;
  return true;
}

HDF5BufferedRead::HDF5BufferedRead() : HDF5BufferedRead(1)
{
}

HDF5BufferedRead::HDF5BufferedRead(int rank) : HDF5BlockRead(rank, false)
{
}

int HDF5BufferedRead::GetSizeOfEntry() const
{
  return open_ ? static_cast<int>(entrySize_) : 0;
}

int HDF5BufferedRead::GetData(unsigned char* destination, int count)
{
  if (count <= 0)
    return 0;
  size_t copied = 0;
  // A request may span several blocks. Entries copied before a failed read still count in the
  // result.
  while (open_ && !finished_ && copied < static_cast<size_t>(count) && refill(H5P_DEFAULT))
  {
    const size_t entries = std::min(static_cast<size_t>(count) - copied, static_cast<size_t>(blockLength_ - position_));
    std::memcpy(destination + copied * entrySize_, buffer_.data() + position_ * entrySize_, entries * entrySize_);
    position_ += entries;
    copied += entries;
  }
  std::memset(destination + copied * entrySize_, 0, (static_cast<size_t>(count) - copied) * entrySize_);
  return static_cast<int>(copied);
}

HDF5ArrayBufferedRead::HDF5ArrayBufferedRead() : HDF5BufferedRead(2)
{
}

HDF5VariableStringBufferedRead::HDF5VariableStringBufferedRead() : HDF5BlockRead(1, true)
{
}

HDF5VariableStringBufferedRead::~HDF5VariableStringBufferedRead()
{
  Close();
}

bool HDF5VariableStringBufferedRead::ClearMemory()
{
  // The type, memory dataspace and transfer list must still be those of the read that filled the
  // buffer.
  return H5Dvlen_reclaim(type_, memorySpace_, transfer_, buffer_.data()) >= 0;
}

bool HDF5VariableStringBufferedRead::Close()
{
  // Comes before the base Close, which closes the type and dataspace and frees the pointers that
  // the release needs.
  if (blockHeld_)
    ClearMemory();
  blockHeld_ = false;
  if (transfer_ > 0)
    H5Pclose(transfer_);
  transfer_ = 0;
  return HDF5BlockRead::Close();
}

bool HDF5VariableStringBufferedRead::GetData(std::vector<std::string>& strings, int count)
{
  for (int appended = 0; open_ && !finished_ && appended < count;)
  {
    // Must precede refill, which may replace the memory dataspace and overwrites the pointers. A
    // block used up by the previous call is therefore held until this call or Close.
    if (position_ >= blockLength_ && blockHeld_)
    {
      blockHeld_ = false;
      if (!ClearMemory())
      {
        open_ = false;
        return false;
      }
    }
    if (transfer_ == 0)
      transfer_ = H5Pcreate(H5P_DATASET_XFER);
    if (!refill(transfer_))
      return true;
    blockHeld_ = true;
    const char* const* pointers = reinterpret_cast<const char* const*>(buffer_.data());
    // Each string is copied, so the results outlive the block; a null pointer becomes an empty
    // string.
    for (; appended < count && position_ < blockLength_; ++appended, ++position_)
      strings.emplace_back(pointers[position_] != nullptr ? pointers[position_] : "");
  }
  return true;
}
