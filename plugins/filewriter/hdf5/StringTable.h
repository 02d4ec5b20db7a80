#pragma once

#include "plugins/filewriter/hdf5/HDF5Object.h"
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include <cstdint>
#include <map>
#include <string>

namespace PUHDF5
{

/// A pooled text and its row in the string table.
class StringOptimized
{
public:
  StringOptimized(const std::string& text, uint32_t row);
  const std::string& text() const;
  uint32_t row() const;

private:
  std::string text_;
  uint32_t row_;
};

/// The file's texts: one dataset "Strings" of variable-length strings whose
/// row numbers the tables store instead of text. Row 0 is the empty text.
/// Pooled texts are stored once and always get the same row.
class StringTable
{
public:
  /// The hash the pool is keyed by.
  static uint32_t hash(const std::string& text);

  /// Creates the dataset in the group and appends the empty text as row 0.
  explicit StringTable(HDF5Composite* group);
  ~StringTable();
  StringTable(const StringTable&) = delete;
  StringTable& operator=(const StringTable&) = delete;

  /// The text's row. Without pooling the empty text is row 0 and any other text is appended; with
  /// pooling a text asked for before returns its first row. 0 after close. A text that holds a NUL
  /// byte is stored up to it, with a warning, since a text of the file ends there.
  uint32_t addString(const std::string& text, bool pool);
  /// Writes the buffered texts and empties the pool; no text may be added afterwards.
  bool close();

private:
  uint32_t append(const std::string& text);

  HDF5VectorVariableString* strings_;
  /// Several texts may share a hash: each keeps its own entry.
  std::multimap<uint32_t, StringOptimized> pool_;
};

}
