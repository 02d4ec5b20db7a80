#pragma once

#include "plugins/filewriter/format/FileWriterPreferences.h"

namespace FileWriterLib
{

/// A writer that puts the host's scenario into a file in one export. Callers make a new writer for each
/// export, call `write` once and destroy it.
class FileWriter
{
public:
  virtual ~FileWriter() = default;
  /// Runs the export the options describe; 0 on success, a negative status otherwise.
  virtual int write(const FileWriterPreferences& options) = 0;
};

}
