#pragma once

namespace FileReaderPlugin
{

/// How the reading engine shows progress, per mille of the file, and learns of a cancel.
class FileReaderProgress
{
public:
  virtual ~FileReaderProgress() = default;
  /// Shows the value, 0 to 1000.
  virtual void setValue(int value) = 0;
  /// Lets pending user-interface events run once.
  virtual void runWhileEvents() = 0;
  /// Whether the user asked to cancel the read.
  virtual bool isCanceled() = 0;
};

}
