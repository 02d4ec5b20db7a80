#include "qttoolkit/console/FileUtilities.h"

#include <QCoreApplication>
#include <QDir>

namespace kelQt {

namespace {

const QString TEST_WRITABLE_DIRECTORY = "testWritable";
const QString DEFAULT_ORGANIZATION = "ORVANE SDK";

}

bool FileUtilities::isPathWritable(const QString& path)
{
  QDir directory(path);
  if (!directory.mkpath(TEST_WRITABLE_DIRECTORY))
    return false;
  directory.rmdir(TEST_WRITABLE_DIRECTORY);
  return true;
}

int FileUtilities::createHomePath(const QString& relativePath, bool, QString& path)
{
  if (!QDir::isRelativePath(relativePath))
    return 3;
  path = QDir::homePath();
  if (path.isEmpty())
    return 2;
  QString organization = QCoreApplication::organizationName();
  if (organization.isEmpty())
    organization = DEFAULT_ORGANIZATION;
  path += "/.config/" + organization + "/" + relativePath;
  if (!isPathWritable(path))
  {
    path.clear();
    return 1;
  }
  path = QDir::toNativeSeparators(QDir::cleanPath(path));
  return 0;
}

}
