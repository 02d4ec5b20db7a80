#include "qttoolkit/settings/SettingsWriteFailure.h"

#include <QFile>
#include <QSettings>
#include "core/text/AtomicFileWriter.h"

namespace kelQt
{

namespace
{

/// About the bytes the settings take in their file: each key and its value as text, on a line of its own.
size_t writtenSize(const QSettings& settings)
{
  size_t size = 0;
  for (const QString& key : settings.allKeys())
    size += static_cast<size_t>(key.toUtf8().size() + settings.value(key).toString().toUtf8().size()) + 2;
  return size;
}

}

std::string whySettingsNotWritten(const QSettings& settings)
{
  return kelCore::AtomicFileWriter::whyNotWritableBeside(QFile::encodeName(settings.fileName()).toStdString(),
    writtenSize(settings));
}

}
