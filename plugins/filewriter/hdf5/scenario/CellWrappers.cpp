/*
 * Moves text and blob cells of a host row into the shared row buffer, where each leaves a 32-bit
 * number: a string table row or a blob length. The bytes of a blob go to an array of its own, kept
 * in step with the data rows.
 */
#include "plugins/filewriter/hdf5/scenario/CellWrappers.h"
#include "utils/datatables/Blob.h"
#include "utils/text/StringConversion.h"
#include <vector>

namespace PUHDF5
{

namespace
{

/// The write buffer of a blob array, in bytes.
constexpr int BLOB_BUFFER_BYTES = 65536;

}

// Both pointers are kept as given, so the row buffer and the conversion must outlive the wrapper.
CellWrapperCompound::CellWrapperCompound(char* row, const HDF5Conversion* conversion)
  : conversion_(conversion), row_(row)
{
}

const HDF5Conversion* CellWrapperCompound::conversion() const
{
  return conversion_;
}

CellWrapperCompoundString::CellWrapperCompoundString(char* row, const HDF5Conversion* conversion,
  StringTable* strings)
  : CellWrapperCompound(row, conversion), strings_(strings)
{
}

bool CellWrapperCompoundString::getCell(const DataTableRowT& row, uint64_t columnId)
{
  std::string text;
  const bool present = row.getCell(columnId, text) == 0;
  const uint32_t stored = strings_->addString(present ? text : std::string(), true);
  conversion_->Transfer(row_, &stored);
  return present;
}

CellWrapperCompoundBlob::CellWrapperCompoundBlob(char* row, const HDF5Conversion* conversion,
  const std::string& tableName, uint32_t blobIndex, HDF5Composite* group)
  : CellWrapperCompound(row, conversion),
    blobs_(new HDF5ArrayByte(group, tableName + " Blob " + UTILS::stringConvertToString(blobIndex), nullptr,
      HDF5_COMPRESSION_FROM_PARENT, BLOB_BUFFER_BYTES))
{
}

bool CellWrapperCompoundBlob::getCell(const DataTableRowT& row, uint64_t columnId)
{
  UTILS::Blob blob;
  const bool present = row.getCell(columnId, blob) == 0;
  const uint32_t length = present ? blob.size : 0;
  // Example: missing, missing, 3 bytes, missing. Two rows are counted, then written as 3 zeros
  // each ahead of the blob, and the last becomes a single zero byte. The members hold 0, 0, 3, 0.
  if (blobs_->GetNumberRows() == 0 && length == 0)
  {
    // Nothing to store yet: the row is entered as zeros once the first bytes arrive.
    ++pendingRows_;
  }
  else if (length == 0)
  {
    // The length of 0 in the member marks this byte as filler.
    const unsigned char zero = 0;
    blobs_->WriteRow(1, &zero);
  }
  else
  {
    const std::vector<unsigned char> zeros(length, 0);
    for (; pendingRows_ > 0; --pendingRows_)
      blobs_->WriteRow(zeros);
    blobs_->WriteRow(static_cast<int>(length), blob.data.get());
  }
  conversion_->Transfer(row_, &length);
  return present;
}

}
