/*
 * Supplies the rules by which the directory walk of FileSearchTreeNode treats names and paths, as
 * one shared style object without state. Node adds nothing to its base class but this object,
 * which answers what to leave out, what to record, how to name sub-directories and whether a
 * candidate path is itself a hit.
 */
#include "utils/qt/FileSearchNode.h"

#include <QFileInfo>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "utils/files/FileNameMatching.h"

namespace UTILS
{

namespace
{

/// The text after the name's last '.'; empty when there is none.
std::string nameSuffix(const std::string& name)
{
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

QString qtPath(const std::string& path)
{
  return QString::fromStdString(path);
}

class FileFinderSearchStyle : public FileSearchStyle
{
public:
  bool excludes(const std::string& name, bool ignoreCase) const override
  {
    return ComparePatterns(EXCLUDED_FILE_PATTERNS, nameSuffix(name), ignoreCase);
  }

  // A name without a suffix, such as README, is recorded whatever the patterns are, and an empty
  // pattern list records every name.
  bool records(const std::string& patterns, const std::string& name, bool ignoreCase) const override
  {
    const std::string suffix = nameSuffix(name);
    return patterns.empty() || suffix.empty() || ComparePatterns(patterns, suffix, ignoreCase);
  }

  // Returns true only when the list grew; a name without an extension, or with one already
  // matched, leaves the patterns untouched.
  bool widen(std::string& patterns, const std::string& name, bool ignoreCase) const override
  {
    const std::string extension = kelCore::getExtension(name, false);
    if (extension.empty() || ComparePatterns(patterns, extension, ignoreCase))
      return false;
    patterns += ",*" + (ignoreCase ? kelCore::lowerCase(extension) : extension);
    return true;
  }

  std::string childBase(const std::string&, const std::string& directory) const override
  {
    return QFileInfo(qtPath(directory)).absoluteFilePath().toStdString();
  }

  // Readability is tested on the target of a link, but the path returned is the link's own.
  std::string directFile(const std::string& candidate) const override
  {
    const QFileInfo info(qtPath(candidate));
    return isReadableFile(info.canonicalFilePath().toStdString()) ? info.absoluteFilePath().toStdString()
                                                                  : std::string();
  }

  /// The directory listing of this finder leaves hidden entries out.
  bool recordsHiddenFiles() const override
  {
    return false;
  }
};

}

const FileSearchStyle& fileFinderSearchStyle()
{
  // Built on the first call and kept until the program ends, so nodes may refer to it for their
  // whole life.
  static const FileFinderSearchStyle style;
  return style;
}

Node::Node(const std::string& directory, const std::string& patterns, bool checkHiddenDirectories, uint32_t depth,
  uint32_t maximumDepth)
  : FileSearchTreeNode(directory, patterns, checkHiddenDirectories, depth, maximumDepth, fileFinderSearchStyle())
{
}

}
