#pragma once

#include <memory>
#include <QString>

class QDir;

namespace UTILS
{

class FilePathSubstitution;

/**
 * Turns the file names that a saved document refers to into a portable form and back. On
 * saving (compress), a name under a directory named by ORVANE_TERRAIN, ORVANE_DIR, ORVANE_HOME
 * or ORVANE_USER_DIR becomes a "$(NAME)" reference to that variable; any other absolute name
 * becomes relative to the base directory, the folder of the document being written. On loading
 * (expand), references to set variables are expanded, references to unset ones are kept as
 * written, and relative names are made absolute against the base directory, with "." and ".."
 * resolved. Names come back with forward slashes. The environment is read at construction.
 */
class FilenameFormatter
{
public:
  FilenameFormatter();
  virtual ~FilenameFormatter();

  /// The base directory becomes the folder of the given file; an empty path turns the base-directory rules off.
  void setBasePath(const QString& path);
  /// The portable form of a file name.
  QString compress(const QString& fileName) const;
  /// The usable form of a portable file name.
  QString expand(const QString& fileName) const;

private:
  QString backslashToFrontslash_(const QString& text) const;

  std::unique_ptr<FilePathSubstitution> substitution_;
  std::unique_ptr<QDir> baseDir_;
};

}
