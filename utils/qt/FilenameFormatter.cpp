/*
 * Converts file names in two steps: variable references first, then the base directory, which is
 * used only when the first step left the name unchanged. compress writes the portable form and
 * expand reads it back, so a relative name survives the round trip only when setBasePath gave both
 * the matching folder. Without a base directory, relative and absolute names stay so.
 */
#include "utils/qt/FilenameFormatter.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <QDir>
#include <QFileInfo>
#include "utils/files/FilePathSubstitution.h"
#include "utils/text/StringConversion.h"

namespace UTILS
{

namespace
{

/// The text with every "$(NAME)" of a set variable replaced by its value; references to unset
/// variables and an unterminated "$(" stay as written. Inserted values are not scanned again.
std::string expandSetVariables(const std::string& text)
{
  std::string result;
  size_t copied = 0;
  size_t open = text.find("$(");
  while (open != std::string::npos)
  {
    const size_t close = text.find(')', open);
    if (close == std::string::npos)
      break;
    const char* value = std::getenv(text.substr(open + 2, close - open - 2).c_str());
    // Going on one character later, not after the bracket, finds a reference nested in an unset
    // one: "$(X$(HOME))" becomes "$(X", the value of HOME and ")".
    size_t next = open + 1;
    // An empty name, as in "$()", also stays as written.
    if (value != nullptr && close > open + 2)
    {
      result.append(text, copied, open - copied);
      result += value;
      copied = close + 1;
      next = copied;
    }
    open = text.find("$(", next);
  }
  result.append(text, copied, std::string::npos);
  return result;
}

/// The absolute path with "." and ".." resolved; ".." at the root stays at the root.
QString normalized(const QString& absolutePath)
{
  QString path = QDir::cleanPath(absolutePath);
  // Cleaning can leave ".." at the root; dropping three characters turns "/../a" into "/a".
  while (path.startsWith("/../"))
    path.remove(0, 3);
  return path == "/.." ? "/" : path;
}

}

FilenameFormatter::FilenameFormatter()
  : substitution_(std::make_unique<FilePathSubstitution>())
{
  substitution_->setCaseSensitive(true);
}

FilenameFormatter::~FilenameFormatter() = default;

void FilenameFormatter::setBasePath(const QString& path)
{
  baseDir_.reset();
  if (!path.isEmpty())
    baseDir_ = std::make_unique<QDir>(QFileInfo(path).absoluteDir());
}

QString FilenameFormatter::compress(const QString& fileName) const
{
  const std::string given = fileName.toStdString();
  const std::string contracted = substitution_->contract(given);
  const QString result = QString::fromStdString(contracted);
  if (!compareFileNames(contracted, given) || !baseDir_ || QDir::isRelativePath(result))
    return result;
  // With the base directory /data/doc, /data/img/a.png becomes ../img/a.png.
  return backslashToFrontslash_(baseDir_->relativeFilePath(result));
}

QString FilenameFormatter::expand(const QString& fileName) const
{
  const std::string given = fileName.toStdString();
  const std::string expanded = expandSetVariables(given);
  const QString result = backslashToFrontslash_(QString::fromStdString(expanded));
  // A name in which a variable was expanded is returned here, even when it is still relative.
  if (!compareFileNames(expanded, given) || !baseDir_ || !QDir::isRelativePath(result))
    return result;
  return backslashToFrontslash_(normalized(QFileInfo(baseDir_->absoluteFilePath(result)).absoluteFilePath()));
}

QString FilenameFormatter::backslashToFrontslash_(const QString& text) const
{
  std::string bytes = text.toStdString();
  // Replacing single bytes cannot split a character, because UTF-8 uses no ASCII byte inside a
  // longer sequence.
  std::replace(bytes.begin(), bytes.end(), '\\', '/');
  return QString::fromStdString(bytes);
}

}
