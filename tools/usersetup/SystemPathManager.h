#pragma once

#include <memory>

#include <QDir>
#include <QList>
#include <QString>

namespace UserSetup
{

class PathWriterStrategy;

/// The separator between search-path entries.
extern const char PATHLIST_SEP;

/// The absolute directories of a search-path text, in path order; relative entries are left out.
class SearchPathDirs
{
public:
  explicit SearchPathDirs(const QString& path);

  /// Whether one of the directories is the directory (by QDir equality).
  bool contains(const QDir& dir) const;

private:
  QList<QDir> dirs_;
};

/**
 * Whether the program's executable directory, "$(ORVANE_DIR)/bin/amd64-linux", is on the search
 * path that the process started with, and adding it to the search path of the shells started
 * later, through the path writer of the user's shell (SHELL at start-up).
 */
class SystemPathManager
{
public:
  /// Whether the executable directory is one of the absolute directories of the start-up PATH.
  static bool containsOrvaneDir();
  /// 0 when the directory is on the start-up PATH already, otherwise the writer's result.
  static int addOrvaneDirToPath();

  /// The executable directory, "$(ORVANE_DIR)/bin/amd64-linux", with ORVANE_DIR as it is now.
  static QString orvaneExecDir();
  /// 0 when the absolute form of the directory is one of the path's, otherwise the writer's
  /// appendPath of it.
  static int addDirToPath(const SearchPathDirs& path, PathWriterStrategy& writer, const QString& dir);

private:
  class PrivateData;
  static std::shared_ptr<PrivateData> pd_;
};

}
