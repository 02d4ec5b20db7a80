#pragma once

#include <QString>

namespace Orvane { namespace FileSearch {

/// The settings group of the file search.
inline const QString FILE_SEARCH_GROUP = QStringLiteral("File Search");
/// How many levels below each search directory are searched.
inline const QString MAX_DEPTH = FILE_SEARCH_GROUP + QStringLiteral("/Maximum Depth");
/// The directory of model and icon files, searched first.
inline const QString ICON_FILE_PATH = FILE_SEARCH_GROUP + QStringLiteral("/Icon");
/// The directory of texture files.
inline const QString TEX_FILE_PATH = FILE_SEARCH_GROUP + QStringLiteral("/Texture");
/// The directory of data files.
inline const QString DEFAULT_FILE_PATH = FILE_SEARCH_GROUP + QStringLiteral("/Default");
/// The directory of script files.
inline const QString SCRIPT_FILE_PATH = FILE_SEARCH_GROUP + QStringLiteral("/Script");
/// The directory of GOG files.
inline const QString GOG_FILE_PATH = FILE_SEARCH_GROUP + QStringLiteral("/GOG");

} }
