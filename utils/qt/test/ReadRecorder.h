#pragma once

#include <cstddef>
#include <string>
#include <vector>
#include "utils/qt/FileSearchNode.h"

namespace kelTest {

/// A file finder callback that records the real path of every directory read and cancels the
/// search at the read given by number (0: never).
class ReadRecorder : public UTILS::FileFinderCallback
{
public:
  explicit ReadRecorder(size_t cancelAt = 0) : cancelAt_(cancelAt) {}
  int directoryLoaded(const std::string& realPath) override
  {
    read.push_back(realPath);
    return read.size() == cancelAt_ ? 1 : 0;
  }
  std::vector<std::string> read;

private:
  size_t cancelAt_;
};

}
