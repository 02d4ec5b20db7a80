#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Orvane { namespace Export {

/**
 * The saved state of the export extension's file dialog as it is kept in the settings: a marker and
 * a version, the selected name filter, the selected files and Qt's own dialog state, written with
 * QDataStream at its default version.
 */
struct FileDialogState
{
  /// The first value of every saved state.
  static constexpr qint32 MARKER = 22387;
  /// The only version written and read.
  static constexpr qint32 VERSION = 0;

  QString selectedNameFilter;
  QStringList selectedFiles;
  QByteArray dialogState;

  /// The state as bytes.
  QByteArray toBytes() const;
  /// Reads a state written by toBytes; false, leaving `state` unchanged, for bytes that are empty, foreign
  /// (another marker or version) or cut short.
  static bool fromBytes(const QByteArray& bytes, FileDialogState& state);
};

} }
