#pragma once

#include <QtGlobal>
#include "qttoolkit/console/DetermineRemovable.h"

namespace kelQt {

/**
 * Pruning rule by age, total size and count. Files at least the maximum age
 * old are removable; of the rest, the oldest go while the total size is
 * above the maximum, and then while more than the maximum number of files
 * would remain. Each limit can be turned off on its own.
 */
class RemovableFiles : public DetermineRemovable
{
public:
  /// Maximum age in seconds, maximum total size in bytes, maximum number of files.
  RemovableFiles(bool ageLimitOn, qint32 maximumAge, bool sizeLimitOn, qint64 maximumTotalSize, bool countLimitOn,
    qint32 maximumCount);
  ~RemovableFiles() override;

  /// Appends the removable files of the directory (its own name filters apply), oldest first after those too old.
  void calculate(const QDir& directory, QStringList& removable) const override;

private:
  const bool ageLimitOn_;
  const qint32 maximumAge_;
  const bool sizeLimitOn_;
  const qint64 maximumTotalSize_;
  const bool countLimitOn_;
  const qint32 maximumCount_;
};

}
