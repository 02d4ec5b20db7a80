#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <QApplication>
#include <QFileDialog>
#include "app/startup/test/fixtures/FileMenuSteps.h"
#include "testing/ScratchDirectory.h"

namespace
{

// The staged tests' plug-ins answer File > Open's dialog as a user types a name into it. The dialog comes with
// the file opened last chosen, and its name field has no focus until the display gives the dialog one, which
// may come after the answer: whatever the dialog chose before, the typed file alone is opened.
TEST(FileMenuStepsTest, AnAnsweredFileDialogOpensTheTypedFileAloneWhateverItChoseBefore)
{
  // The widgets' application, which the other tests of this program do without: each test runs in a process of its
  // own.
  ASSERT_EQ(nullptr, QCoreApplication::instance());
  static int argc = 1;
  static char name[] = "FileMenuStepsTest";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  kelTest::ScratchDirectory scratch;
  const QString opened = QString::fromStdString(scratch.file("air-corridor.asi"));
  const QString typed = QString::fromStdString(scratch.file("coastal-watch.asi"));
  for (const QString& file : {opened, typed})
    std::ofstream(file.toStdString()) << "Version 24\n";
  const struct
  {
    const char* what;
    QString answer;
  } cases[] = {
    {"another file", typed},
    {"the file chosen before", opened},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    QFileDialog files(nullptr, QStringLiteral("Import Files"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setFileMode(QFileDialog::ExistingFiles);
    files.selectFile(opened);
    ASSERT_EQ(opened.toStdString(), files.selectedFiles().join(", ").toStdString());

    startupTest::answerFileDialog(files, c.answer);
    EXPECT_EQ(QDialog::Accepted, files.result());
    EXPECT_EQ(c.answer.toStdString(), files.selectedFiles().join(", ").toStdString());
  }
}

}
