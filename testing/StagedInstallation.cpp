#include "testing/StagedInstallation.h"

#include <QFile>
#include <QStringList>

#include "tools/usersetup/FileValidation.h"

namespace kelTest {

::testing::AssertionResult stagedInstallationAsBuilt()
{
  const QString tree = QStringLiteral(ORVANE_INSTALL_TREE);
  const UserSetup::ValidationReport report = UserSetup::FileValidation(tree, nullptr).validate();
  if (!report.isValid())
    return ::testing::AssertionFailure() << "the manifest of " ORVANE_INSTALL_TREE " cannot be read";
  if (!report.hasChanges())
    return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "the run changed the staged installation " ORVANE_INSTALL_TREE ":";
  const auto list = [&](const char* what, const QStringList& files, bool remove) {
    for (const QString& file : files)
    {
      failure << "\n  " << what << " " << file.toStdString();
      // Another test's check, running beside this one, may have removed it already.
      const QString path = tree + '/' + file;
      if (remove && !QFile::remove(path) && QFile::exists(path))
        failure << " (and it cannot be removed: remove it by hand)";
    }
  };
  list("changed", report.modifiedFiles(), true);
  list("added", report.extraFiles(), true);
  list("missing", report.missingFiles(), false);
  return failure << "\nThe changed and added files are removed: the next build stages them as they were.";
}

}
