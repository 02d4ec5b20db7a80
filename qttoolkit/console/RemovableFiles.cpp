#include "qttoolkit/console/RemovableFiles.h"

#include <algorithm>
#include <QDateTime>
#include <QFileInfo>
#include "core/time/Calendar.h"

namespace kelQt {

namespace {

bool compareByTime(const QFileInfo& a, const QFileInfo& b)
{
  return a.lastModified() < b.lastModified();
}

}

RemovableFiles::RemovableFiles(bool ageLimitOn, qint32 maximumAge, bool sizeLimitOn, qint64 maximumTotalSize,
  bool countLimitOn, qint32 maximumCount)
  : ageLimitOn_(ageLimitOn),
    maximumAge_(maximumAge),
    sizeLimitOn_(sizeLimitOn),
    maximumTotalSize_(maximumTotalSize),
    countLimitOn_(countLimitOn),
    maximumCount_(maximumCount)
{
}

RemovableFiles::~RemovableFiles() = default;

void RemovableFiles::calculate(const QDir& directory, QStringList& removable) const
{
  const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(kelCore::getSystemTime() * 1000.0));
  const QFileInfoList entries = directory.entryInfoList(QDir::Files, QDir::NoSort);

  int totalFiles = 0;
  qint64 totalSize = 0;
  QFileInfoList candidates;
  for (const QFileInfo& entry : entries)
  {
    ++totalFiles;
    const qint64 age = entry.lastModified().secsTo(now);
    if (ageLimitOn_ && age >= maximumAge_)
      removable.append(entry.fileName());
    else if (sizeLimitOn_ || countLimitOn_)
    {
      candidates.append(entry);
      totalSize += entry.size();
    }
  }

  std::stable_sort(candidates.begin(), candidates.end(), compareByTime);
  for (const QFileInfo& candidate : qAsConst(candidates))
  {
    if (sizeLimitOn_ && totalSize > maximumTotalSize_)
    {
      removable.append(candidate.fileName());
      totalSize -= candidate.size();
    }
    else if (countLimitOn_ && totalFiles - removable.size() > maximumCount_)
      removable.append(candidate.fileName());
  }
}

}
