// The help menu: the manuals open through their URL schemes and a missing one is explained with
// its expected location, one that is there but that no program can open with its file; a web page that no browser can show is explained with its address; the
// command-line help shows this run's command line and every option.

#include <gtest/gtest.h>
#include <QDialog>
#include <QLineEdit>
#include <QTextEdit>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "utils/qt/CommandLineArguments.h"
#include "testing/NotifyCapture.h"
#include "testing/QtMessageCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "utils/qt/DialogRunnerApi.h"
#include "utils/qt/PdfOpenerApi.h"

using Orvane::Gui::kelMainWindow;

namespace {

// Keeps both kinds of box in one list as "title: text", in the order shown. The tests therefore
// check wording, order and number, but not whether a box was a warning or a critical one.
class RecordedMessageBoxes : public Orvane::Gui::MessageBoxApi
{
public:
  void critical(QWidget*, const QString& title, const QString& text) override { boxes.append(title + ": " + text); }
  void warning(QWidget*, const QString& title, const QString& text) override { boxes.append(title + ": " + text); }
  QStringList boxes;
};

/// Reads the dialog's fields instead of running it.
class ReadingDialogRunner : public UTILS::DialogRunnerApi
{
public:
  bool run(QDialog& dialog) override
  {
    // The texts are copied out during the call, because the tests read them after the command has
    // returned and the dialog may be gone by then.
    title = dialog.windowTitle();
    // The fields are found by object name, so renaming them in the dialog means changing them here
    // too.
    commandLine = dialog.findChild<QLineEdit*>("commandLineEdit")->text();
    // Plain text is what the reader sees, with any markup already applied. An unescaped tag would
    // be missing from it.
    options = dialog.findChild<QTextEdit*>("optionsEdit")->toPlainText();
    return true;
  }
  QString title;
  QString commandLine;
  QString options;
};

// Stands in for the program's real arguments, so the help dialog has known content whatever
// command line the test program was started with.
class FixedArguments : public UTILS::CommandLineArguments
{
public:
  bool isFlagSet(const QString&) const override { return false; }
  QString getParameter(const QString&) const override { return QString(); }
  QStringList getVector(const QString&) const override { return QStringList(); }
  QStringList commandLine() const override { return {"--map", "world.earth", "scenario.asi"}; }
  QStringList commandLineOptions() const override
  {
    // Three shapes of line: a heading, an option with a tab before its description, and one with a
    // space and a tab. The angle brackets are there to show whether the text is escaped.
    return {"Map:", "--map arg\tLoads <the> map", "--nosplash \tNo splash screen"};
  }
  bool isArgumentRegistered(const QString&) const override { return false; }
};

/// A desktop without any program for PDF files: nothing starts, and the documents it was asked to open are kept.
class NoPdfProgram : public UTILS::PdfOpenerApi
{
public:
  // Both ways of opening a document write to the same list and report failure, so the list shows
  // every attempt whichever way was taken.
  bool startDetached(const QString& program, const QStringList&) override
  {
    asked.append(program);
    return false;
  }
  bool openUrl(const QUrl& url) override
  {
    // Turned back into a plain local path, so that it can be compared with the path of the file
    // the test wrote.
    asked.append(url.toLocalFile());
    return false;
  }
  QStringList asked;
};

// Points the program's directory at the scratch folder, so a manual exists only when a test writes
// it there. Each test builds its own window, after its files and environment are ready.
class HelpCommandsTest : public kelTest::WindowTestFixture
{
protected:
  void SetUp() override
  {
    WindowTestFixture::SetUp();
    environment.set("ORVANE_DIR", scratch.path());
  }
};

}

TEST_F(HelpCommandsTest, AMissingManualIsExplainedWithItsLocation)
{
  kelMainWindow window(nullptr, console);
  auto boxes = std::make_shared<RecordedMessageBoxes>();
  // Set before any help command runs, so the explanation is recorded instead of waiting for
  // someone to close a box.
  window.setMessageBoxes(boxes);
  window.helpUserManual();
  window.helpQuickStart();
  // The whole list is compared, so there must be exactly one box for each manual, in the order of
  // the calls. The location is the scratch folder followed by the manual's place under doc.
  EXPECT_EQ(boxes->boxes, (QStringList{
    "User Manual Unavailable: An error occurred while starting the help system.  Please ensure the help PDF file "
    "exists.\n\nExpected file location:\n" + QString::fromStdString(scratch.path()) + "/doc/ORVANE/ORVANE10_Manual.pdf",
    "Quick Start Unavailable: An error occurred while starting the quick start help system.  Please ensure the help "
    "PDF file exists.\n\nExpected file location:\n" + QString::fromStdString(scratch.path()) +
    "/doc/ORVANE/ORVANE_Quick_Start_Guide.pdf"}));
}

TEST_F(HelpCommandsTest, TheSlotsThatSayADocumentIsMissingCalledByNameExplainItWithItsLocation)
{
  kelMainWindow window(nullptr, console);
  auto boxes = std::make_shared<RecordedMessageBoxes>();
  window.setMessageBoxes(boxes);
  // Called by name because the slots are looked up through the meta-object; a false result means
  // that no slot of that name could be called. The quick start goes first here, so the expected
  // boxes are in that order too.
  ASSERT_TRUE(QMetaObject::invokeMethod(&window, "unableToStartQuickStart_"));
  ASSERT_TRUE(QMetaObject::invokeMethod(&window, "unableToStartHelp_"));
  EXPECT_EQ(boxes->boxes, (QStringList{
    "Quick Start Unavailable: An error occurred while starting the quick start help system.  Please ensure the help "
    "PDF file exists.\n\nExpected file location:\n" + QString::fromStdString(scratch.path()) +
    "/doc/ORVANE/ORVANE_Quick_Start_Guide.pdf",
    "User Manual Unavailable: An error occurred while starting the help system.  Please ensure the help PDF file "
    "exists.\n\nExpected file location:\n" + QString::fromStdString(scratch.path()) + "/doc/ORVANE/ORVANE10_Manual.pdf"}));
}

TEST_F(HelpCommandsTest, APresentManualWithoutAPdfProgramIsExplainedWithItsFile)
{
  // The folder has to exist before the files are written into it.
  std::filesystem::create_directories(scratch.file("doc/ORVANE"));
  // A single header line is enough content, since NoPdfProgram never reads the file. The returned
  // path is kept because both the request and the box must name it.
  const QString manual = QString::fromStdString(scratch.write("doc/ORVANE/ORVANE10_Manual.pdf", "%PDF-1.4\n"));
  const QString quickStart =
    QString::fromStdString(scratch.write("doc/ORVANE/ORVANE_Quick_Start_Guide.pdf", "%PDF-1.4\n"));
  kelMainWindow window(nullptr, console);
  auto boxes = std::make_shared<RecordedMessageBoxes>();
  window.setMessageBoxes(boxes);
  auto desktop = std::make_shared<NoPdfProgram>();
  // Replacing the opener keeps the test independent of the PDF programs installed on the machine.
  window.setPdfOpener(desktop);
  window.helpUserManual();
  window.helpQuickStart();
  // One entry for each document shows that it was tried once, with no second attempt by the other
  // route.
  EXPECT_EQ(desktop->asked, (QStringList{manual, quickStart}));
  // The files exist this time, so the text names a missing program instead of an expected
  // location.
  EXPECT_EQ(boxes->boxes, (QStringList{
    "User Manual Unavailable: No program to open PDF files was found.\n\nOpen this file with a PDF viewer:\n" + manual,
    "Quick Start Unavailable: No program to open PDF files was found.\n\nOpen this file with a PDF viewer:\n" +
      quickStart}));
}

TEST_F(HelpCommandsTest, AQuickStartThatNoProgramOpensIsToldInTheBoxAlone)
{
  std::filesystem::create_directories(scratch.file("doc/ORVANE"));
  const QString quickStart =
    QString::fromStdString(scratch.write("doc/ORVANE/ORVANE_Quick_Start_Guide.pdf", "%PDF-1.4\n"));
  // Nothing on the path: the desktop's own services find no program to open the document with.
  environment.set("PATH", scratch.path());
  // No opener is set on this window, unlike in the test before, so its own one runs and fails
  // against the emptied path.
  kelMainWindow window(nullptr, console);
  auto boxes = std::make_shared<RecordedMessageBoxes>();
  window.setMessageBoxes(boxes);
  // Started before the command, so that it catches what Qt reports while the document is being
  // opened.
  const kelTest::QtMessageCapture qt;
  window.helpQuickStart();
  EXPECT_EQ(boxes->boxes, QStringList{"Quick Start Unavailable: No program to open PDF files was found.\n\n"
                                      "Open this file with a PDF viewer:\n" + quickStart});
  // The filter keeps messages that contain the word, so an empty result means that Qt's own
  // complaint about the launcher was not passed on.
  EXPECT_EQ(qt.messages().filter("launcher"), QStringList()) << "the box is the one report";
}

TEST_F(HelpCommandsTest, AWebPageWithoutABrowserIsExplainedWithItsAddress)
{
  // Nothing on the path and no browser named: the desktop's services find no program to open a page with.
  environment.set("PATH", scratch.path());
  // A browser named in the environment could be started without a search of the path, so these
  // variables are removed as well.
  environment.unset("BROWSER");
  environment.unset("DEFAULT_BROWSER");
  kelMainWindow window(nullptr, console);
  auto boxes = std::make_shared<RecordedMessageBoxes>();
  window.setMessageBoxes(boxes);
  // Each row pairs a help command with its full box text. The address is the last line of that
  // text, and the check below cuts it out after the last line break.
  const struct
  {
    void (kelMainWindow::*command)();
    QString box;
  } cases[] = {
    {&kelMainWindow::helpWebSite, "Web Site Unavailable: No web browser could be started to show the page.\n\n"
      "Open this address in a web browser:\nhttps://orvane.tarnwick.com/"},
    {&kelMainWindow::helpHelpDesk, "Help Desk Unavailable: No web browser could be started to show the page.\n\n"
      "Open this address in a web browser:\nhttps://orvane.tarnwick.com/helpdesk/"},
  };
  for (const auto& c : cases)
  {
    // The recorder is shared by both cases, so the first box has to be removed before the second
    // is compared.
    boxes->boxes.clear();
    // Both captures live for one pass of the loop, so messages from one page are not counted for
    // the next.
    const kelTest::QtMessageCapture qt;
    const kelTest::NotifyCapture notifications;
    (window.*c.command)();
    EXPECT_EQ(boxes->boxes, QStringList{c.box});
    // Besides the box, one line for the console and the log; the desktop's own warning is left out.
    const QString address = c.box.mid(c.box.lastIndexOf('\n') + 1);
    // Only errors and fatal messages are collected; notices of lower severity may appear without
    // failing the test.
    std::vector<std::string> errors;
    for (const kelTest::NotifyCapture::Message& message : notifications.messages())
      if (message.severity == kelNotify::NOTIFY_ERROR || message.severity == kelNotify::NOTIFY_FATAL)
        errors.push_back(message.text);
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to load " + address.toStdString() + ", error reported from OS."});
    EXPECT_EQ(qt.messages().filter("browser"), QStringList());
  }
}

TEST_F(HelpCommandsTest, CommandLineHelpShowsTheRunAndTheOptions)
{
  // The arguments are given to the constructor, where the other tests pass null.
  kelMainWindow window(std::make_shared<FixedArguments>(), console);
  auto runner = std::make_shared<ReadingDialogRunner>();
  window.setDialogRunner(runner);
  window.helpCommandLine();
  EXPECT_EQ(runner->title, "Command Line Help");
  // The three arguments are joined with single spaces, in their original order.
  EXPECT_EQ(runner->commandLine, "--map world.earth scenario.asi");
  // The option and its description are looked for separately, so the test does not fix how the tab
  // between them is laid out.
  EXPECT_TRUE(runner->options.contains("--map arg")) << runner->options.toStdString();
  EXPECT_TRUE(runner->options.contains("Loads <the> map")) << "angle brackets are shown, not taken as markup";
  EXPECT_TRUE(runner->options.contains("No splash screen"));
}

TEST_F(HelpCommandsTest, CommandLineHelpWithoutArgumentsIsEmpty)
{
  // A window built without an arguments object must still open the dialog, with an empty command
  // line field.
  kelMainWindow window(nullptr, console);
  auto runner = std::make_shared<ReadingDialogRunner>();
  window.setDialogRunner(runner);
  window.helpCommandLine();
  EXPECT_EQ(runner->commandLine, "");
}
