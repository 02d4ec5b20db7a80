/*
 * Turns the dialog's saved state into bytes and back with QDataStream. Both directions use one
 * field order: marker, version, name filter, file count, files, then Qt's own dialog state; a
 * change to one has to be made in the other.
 */
#include "extensions/export/FileDialogState.h"

#include <QDataStream>

namespace Orvane { namespace Export {

QByteArray FileDialogState::toBytes() const
{
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << MARKER << VERSION << selectedNameFilter << static_cast<qint32>(selectedFiles.size());
  for (const QString& file : selectedFiles)
    out << file;
  out << dialogState;
  return bytes;
}

bool FileDialogState::fromBytes(const QByteArray& bytes, FileDialogState& state)
{
  QDataStream in(bytes);
  qint32 marker = 0;
  qint32 version = 0;
  in >> marker >> version;
  if (in.status() != QDataStream::Ok || marker != MARKER || version != VERSION)
    return false;
  // Filled apart from the caller's state, which stays untouched unless the whole stream reads
  // well.
  FileDialogState read;
  qint32 count = 0;
  in >> read.selectedNameFilter >> count;
  // Every file takes at least its length, so a count beyond the bytes left is cut short for certain.
  if (in.status() != QDataStream::Ok || count < 0 || count > (bytes.size() - in.device()->pos()) / 4)
    return false;
  for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
  {
    QString file;
    in >> file;
    read.selectedFiles.append(file);
  }
  in >> read.dialogState;
  if (in.status() != QDataStream::Ok)
    return false;
  state = read;
  return true;
}

} }
