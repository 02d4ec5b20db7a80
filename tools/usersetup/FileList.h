#pragma once

#include <QMap>
#include <QString>

namespace UserSetup
{

/// The name of the installation's manifest, in the installation directory. Inline, so that it is
/// built before the globals of every file that includes this header and uses it.
inline const QString MANIFEST_FILENAME = QStringLiteral("manifest.sha");

/**
 * A manifest in memory: the digest text of each listed file by its absolute path, in ascending
 * order of the path. A manifest line is the digest, one space, one marker character (skipped)
 * and the path, relative to the manifest's directory unless absolute; a line without a space is
 * ignored, and a later line for a path replaces an earlier one.
 */
class FileList
{
public:
  using Map = QMap<QString, QString>;

  FileList() = default;

  /// Replaces the list by the manifest file's lines; 1 when it is no regular file or cannot be opened (the list is
  /// then empty), or when a line is longer than the bound of lines (the list then holds the lines before it).
  int loadFromShaFile(const QString& path);
  bool contains(const QString& absolutePath) const;
  int size() const;
  /// The (absolute path, digest text) pairs in the list's order.
  QMapIterator<QString, QString> iterator() const;

  /// Adds one manifest line read from a manifest in the directory; lines that do not parse are ignored.
  void addLine(const QString& line, const QString& manifestDir);

private:
  Map files_;
};

}
