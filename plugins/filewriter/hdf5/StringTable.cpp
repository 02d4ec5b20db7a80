/*
 * Turns texts into row numbers of one string dataset, so that a table cell can hold a 32-bit
 * number in place of a text. addString looks a pooled text up by hash and then by content, and
 * append writes what is new; close ends both the dataset and the pool.
 */
#include "plugins/filewriter/hdf5/StringTable.h"
#include "kelNotify/Notify.h"

namespace PUHDF5
{

namespace
{

/// Bytes of text the table buffers before writing them.
constexpr int BUFFER_BYTES = 524288;

}

StringOptimized::StringOptimized(const std::string& text, uint32_t row) : text_(text), row_(row)
{
}

const std::string& StringOptimized::text() const
{
  return text_;
}

uint32_t StringOptimized::row() const
{
  return row_;
}

uint32_t StringTable::hash(const std::string& text)
{
  uint32_t value = 5391;
  // Going through signed char gives the same hash whether or not plain char is signed; the sum
  // wraps at 32 bits. For "a" it is 5391 * 33 + 97 = 178000.
  for (const char character : text)
    value = value * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(character)));
  return value;
}

StringTable::StringTable(HDF5Composite* group)
  : strings_(new HDF5VectorVariableString(group, "Strings", nullptr, nullptr, HDF5_COMPRESSION_FROM_PARENT,
      BUFFER_BYTES))
{
  strings_->WriteRow(std::string());
}

StringTable::~StringTable()
{
  close();
}

uint32_t StringTable::append(const std::string& text)
{
  // Read before the write, the row count is the index the new text gets.
  const auto row = static_cast<uint32_t>(strings_->GetNumberRows());
  // A text of the file ends at a NUL byte, so a text that holds one keeps only what precedes it, and says so.
  const size_t end = text.find('\0');
  if (end != std::string::npos)
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "HDF5 text cut at a NUL byte, which ends a text in the file: stored \""
      << text.substr(0, end) << "\" without the " << text.size() - end << " bytes from the NUL on\n";
  strings_->WriteRow(text.substr(0, end));
  return row;
}

uint32_t StringTable::addString(const std::string& text, bool pool)
{
  if (strings_ == nullptr)
    return 0;
  if (!pool)
    return text.empty() ? 0 : append(text);
  const uint32_t key = hash(text);
  const auto [first, last] = pool_.equal_range(key);
  // Different texts can share a hash, so the whole text decides.
  for (auto entry = first; entry != last; ++entry)
  {
    if (entry->second.text() == text)
      return entry->second.row();
  }
  const uint32_t row = append(text);
  pool_.emplace(key, StringOptimized(text, row));
  return row;
}

bool StringTable::close()
{
  // A second call, such as the destructor's after an explicit close, finds null and skips this.
  if (strings_ != nullptr)
    strings_->Close();
  strings_ = nullptr;
  pool_.clear();
  return true;
}

}
