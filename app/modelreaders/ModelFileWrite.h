#pragma once

#include <string>

namespace ModelReaders
{

/// How the text of a finished model went into its file.
enum class ModelFileWrite
{
  WRITTEN,
  /// The file could not be opened for writing.
  NOT_OPENED,
  /// The file was opened, but its writing failed.
  FAILED
};

/// Replaces the file with the model's text whole, so that a failed save leaves the old file; on a failure the
/// error holds the file and the system's cause.
ModelFileWrite writeModelFile(const std::string& fileName, const std::string& text, std::string& error);

}
