/*
 * Decides whether ORVANE's executable directory is already on PATH and, if not, hands it to a path
 * writer. PATH and the writer are taken once, into shared static state, while ORVANE_DIR is read
 * on each call. A directory appended during the run therefore still counts as missing on the next
 * call.
 */
#include "tools/usersetup/SystemPathManager.h"

#include "kelNotify/Notify.h"
#include "tools/usersetup/PathWriters.h"

namespace UserSetup
{

const char PATHLIST_SEP = ':';

SearchPathDirs::SearchPathDirs(const QString& path)
{
  // Empty parts are dropped here, so "/usr/bin::/opt/x" yields two directories.
  for (const QString& entry : path.split(QLatin1Char(PATHLIST_SEP), Qt::SkipEmptyParts))
  {
    const QDir dir(entry);
    if (!dir.isRelative())
      dirs_.append(dir);
  }
}

bool SearchPathDirs::contains(const QDir& dir) const
{
  return dirs_.contains(dir);
}

/// The search path and the shell's path writer as the process found them at start-up.
class SystemPathManager::PrivateData
{
public:
  PrivateData()
    : writer(PathWriterFactory::newBestWriter()),
      path(QString::fromUtf8(qgetenv("PATH")))
  {
  }
  virtual ~PrivateData() = default;

  std::unique_ptr<PathWriterStrategy> writer;
  SearchPathDirs path;
};

std::shared_ptr<SystemPathManager::PrivateData> SystemPathManager::pd_ = std::make_shared<SystemPathManager::PrivateData>();

QString SystemPathManager::orvaneExecDir()
{
  return QString::fromUtf8(qgetenv("ORVANE_DIR")) + QStringLiteral("/bin/amd64-linux");
}

bool SystemPathManager::containsOrvaneDir()
{
  return pd_->path.contains(QDir(orvaneExecDir()));
}

int SystemPathManager::addOrvaneDirToPath()
{
  return addDirToPath(pd_->path, *pd_->writer, orvaneExecDir());
}

int SystemPathManager::addDirToPath(const SearchPathDirs& path, PathWriterStrategy& writer, const QString& dir)
{
  // Made absolute first, because the line written must hold whatever directory a later shell
  // starts in.
  const QString absolute = QDir::toNativeSeparators(QDir(dir).absolutePath());
  if (path.contains(QDir(absolute)))
  {
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "ORVANE_DIR found in PATH, not modifying environment.\n";
    return 0;
  }
  return writer.appendPath(absolute);
}

}
