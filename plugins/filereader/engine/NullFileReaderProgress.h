#pragma once

#include "plugins/filereader/engine/FileReaderProgress.h"

namespace FileReaderPlugin
{

/// Progress that shows nothing and is never cancelled.
class NullFileReaderProgress : public FileReaderProgress
{
public:
  void setValue(int) override {}
  void runWhileEvents() override {}
  bool isCanceled() override { return false; }
};

}
