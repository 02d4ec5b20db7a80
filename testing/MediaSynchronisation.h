#pragma once

// A synchronisation run of the media timing plug-in over a folder of timed media, as its window's Sync
// Files starts one, for the tests of the hosts that load what it writes. Header-only; the program links
// mediaTimingSync.

#include <string>
#include <QString>
#include "plugins/mediatiming/SyncOperation.h"

namespace kelTest
{

/// Writes the folder's playlists and their master playlist under the prefix; the master playlist's path,
/// or an empty text when the run failed.
inline std::string synchronisedMasterPlaylist(const std::string& folder, const QString& prefix)
{
  Quorra::SyncOperation run;
  run.setDirectory(QString::fromStdString(folder));
  run.setFilePrefix(prefix);
  if (run.execute() != 0)
    return std::string();
  return run.pstFile().toStdString();
}

}
