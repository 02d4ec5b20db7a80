#pragma once

#include <QDir>
#include <QStringList>

namespace kelQt {

/// A pruning rule: picks the files of a directory that may be deleted.
class DetermineRemovable
{
public:
  virtual ~DetermineRemovable();

  /// Appends the names (without directory) of the directory's files that may be deleted.
  virtual void calculate(const QDir& directory, QStringList& removable) const = 0;
};

}
