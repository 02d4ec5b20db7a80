/*
 * Searches osgDB's data-file paths case-sensitively and keeps a hit only if it is a file, so a
 * directory counts as not found.
 */
#include "extensions/bookmarks/events/DataFiles.h"

#include <QFileInfo>
#include <QString>
#include <osgDB/FileUtils>

namespace Orvane { namespace BookmarkEvents {

std::string foundDataFile(const std::string& fileName)
{
  const std::string path = osgDB::findDataFile(fileName, osgDB::CASE_SENSITIVE);
  return !path.empty() && QFileInfo(QString::fromStdString(path)).isFile() ? path : std::string();
}

} }
