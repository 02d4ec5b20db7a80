// Kept apart from the window: the registry's header brings the FOX toolkit, whose names clash with Qt's macros.
#include "plugins/mediatiming/window/TemporaryFiles.h"

#include "plugins/common/tempfiles/FUTempFileManager.h"

namespace Quorra
{

void keepAsTemporaryFiles(const std::vector<std::string>& paths, int minutes)
{
  UTILS::FUTempFileManager manager(false);
  for (const std::string& path : paths)
    manager.registerTempName(path, minutes);
}

}
