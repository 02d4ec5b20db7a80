// Kept apart from the window: the registry's header brings the FOX toolkit, whose names clash with Qt's macros.
#include "plugins/mediatiming/window/TemporaryFolder.h"

#include "plugins/common/tempfiles/FUTempFileManager.h"

namespace Quorra
{

TemporaryFolder::TemporaryFolder(int minutes)
  : manager_(new UTILS::FUTempFileManager(false)),
    minutes_(minutes),
    path_(manager_->getTempDirectoryName("", minutes))
{
}

TemporaryFolder::~TemporaryFolder()
{
  if (!kept_ && !path_.empty())
    manager_->removeTempFile(path_.c_str());
}

void TemporaryFolder::keep()
{
  if (!path_.empty())
    manager_->renewDuration(path_.c_str(), minutes_);
  kept_ = true;
}

}
