#pragma once

#include <QDir>
#include <QString>

namespace UserSetup
{

/// The value of an environment variable decoded as UTF-8, with native separators; empty when unset.
inline QString environmentDir(const char* name)
{
  return QDir::toNativeSeparators(QString::fromUtf8(qgetenv(name)));
}

}
