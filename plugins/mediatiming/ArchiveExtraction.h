#pragma once

#include <QString>
#include <QStringList>

namespace Quorra
{

/**
 * Unpacks every member of a zip archive below a directory, in archive order,
 * and gives the paths written. A member whose name is absolute, names a drive
 * or has a ".." component is refused (never written), so no member lands
 * outside the directory. False when the archive cannot be read or a member
 * cannot be written whole (its partial file is removed); the files written
 * before stay and are listed.
 */
bool extractArchive(const QString& archive, const QString& directory, QStringList& written);

}
