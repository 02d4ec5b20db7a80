/*
 * Exercises HelpViewer and PdfLauncher over a temporary tree of empty files and checks three
 * results of a request: the returned error code, the error signals sent and what reached the
 * opener. The fixture builds the tree before a test runs and shares one recording opener with the
 * viewer or launcher under test, so a request can be read back after the call. Expected URLs are
 * built from cleaned absolute paths, since the comparison is exact. The last test uses the real
 * opener instead and starts a process.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "utils/qt/HelpViewer.h"
#include "utils/qt/PdfLauncher.h"
#include "utils/qt/PdfOpenerApi.h"
#include "utils/qt/PdfOpenerImpl.h"

using UTILS::HelpViewer;
using UTILS::PdfLauncher;

namespace
{

/// Stands in for the desktop: records what it is asked to open and starts nothing.
class RecordingOpener : public UTILS::PdfOpenerApi
{
public:
  bool startDetached(const QString& program, const QStringList& arguments) override
  {
    // The program becomes the first element of its entry, followed by its arguments, so one entry
    // is one whole command line.
    programs.push_back(QStringList(program) + arguments);
    return succeed;
  }

  bool openUrl(const QUrl& url) override
  {
    urls.push_back(url);
    return succeed;
  }

  // The answer to both calls. The request is recorded before this is returned, so a start that
  // fails still leaves its entry.
  bool succeed = true;
  std::vector<QStringList> programs;
  std::vector<QUrl> urls;
};

class HelpViewerTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // Creates help and help/sub in one step. A failed assertion here keeps the test body from
    // running on a partial tree.
    ASSERT_TRUE(QDir(root_.path()).mkpath("help/sub"));
    // The files stay empty because their place and suffix are what counts. outside.pdf lies beside
    // help, so a path that climbs out of help would find a real file.
    for (const char* name : {"help/manual.pdf", "help/sub/guide.pdf", "help/notes.txt", "help/upper.PDF",
           "outside.pdf", "help/with space;rm.pdf"})
    {
      QFile file(root_.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }

  QString path(const QString& name) const { return QDir::cleanPath(root_.filePath(name)); }

  /// A viewer over the path whose documents go to the recording opener.
  std::unique_ptr<HelpViewer> viewer(const QString& helpPath)
  {
    auto result = std::make_unique<HelpViewer>(helpPath);
    // The fixture keeps its own reference to the opener, so the records stay readable whatever
    // becomes of the viewer.
    result->setOpener(opener_);
    return result;
  }

  QTemporaryDir root_;
  std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
};

}

TEST_F(HelpViewerTest, AViewerOfOneFileOpensItWhateverTheUrlPath)
{
  auto manual = viewer(path("help/manual.pdf"));
  // A spy sees just the signals sent after it is made, so it has to precede the calls.
  QSignalSpy failures(manual.get(), &HelpViewer::errorStartingHelp);
  EXPECT_EQ(manual->showPdfUrl(QUrl("manual:/?page=12")), PdfLauncher::NO_ERROR);
  // Names another PDF in its path, yet the viewer's own file is opened.
  EXPECT_EQ(manual->showPdfUrl(QUrl("manual:/elsewhere/other.pdf")), PdfLauncher::NO_ERROR);
  // Without Acrobat the desktop opens the file at its start.
  EXPECT_EQ(opener_->urls, std::vector<QUrl>(2, QUrl::fromLocalFile(path("help/manual.pdf"))));
  EXPECT_TRUE(opener_->programs.empty());
  EXPECT_EQ(failures.count(), 0);
}

TEST_F(HelpViewerTest, AViewerOfADirectoryOpensTheDocumentTheUrlNames)
{
  auto manual = viewer(path("help"));
  // The page is not a number and the one below is negative; neither keeps the document from
  // opening.
  EXPECT_EQ(manual->showPdfUrl(QUrl("manual:/sub/guide.pdf?page=twelve&nameddest=Intro")), PdfLauncher::NO_ERROR);
  // A step up that stays inside the directory is allowed: /sub/../manual.pdf comes down to
  // help/manual.pdf.
  EXPECT_EQ(manual->showPdfUrl(QUrl("manual:/sub/../manual.pdf?page=-3")), PdfLauncher::NO_ERROR);
  // %20 is decoded to a space before the file is looked up, and the semicolon stays part of the
  // name.
  EXPECT_EQ(manual->showPdfUrl(QUrl("manual:/with%20space;rm.pdf")), PdfLauncher::NO_ERROR);
  EXPECT_EQ(opener_->urls,
    std::vector<QUrl>({QUrl::fromLocalFile(path("help/sub/guide.pdf")), QUrl::fromLocalFile(path("help/manual.pdf")),
      QUrl::fromLocalFile(path("help/with space;rm.pdf"))}));
}

TEST_F(HelpViewerTest, RefusesDocumentsOutsideItsDirectory)
{
  auto manual = viewer(path("help"));
  QSignalSpy failures(manual.get(), &HelpViewer::errorStartingHelp);
  // Four of these lead to outside.pdf, which exists, so the refusal comes from its place and not
  // from a missing file. The last two hide the dots or the slash behind percent encoding, which
  // must not get them past the check.
  for (const char* url : {"manual:/../outside.pdf", "manual:/../../x.pdf", "manual:/sub/../../outside.pdf",
         "manual:/%2E%2E/outside.pdf", "manual:/..%2Foutside.pdf"})
    EXPECT_EQ(manual->showPdfUrl(QUrl(url)), PdfLauncher::FILE_NOT_FOUND) << url;
  EXPECT_EQ(failures.count(), 5);
  EXPECT_TRUE(opener_->urls.empty());
}

TEST_F(HelpViewerTest, AMissingHelpFileIsTakenAsADirectoryAndReportedByLauncherAndViewer)
{
  auto manual = viewer(path("help/missing.pdf"));
  // The launcher is found as a child object of the viewer, which gives the test access to its
  // signal as well.
  PdfLauncher* launcher = manual->findChild<PdfLauncher*>();
  ASSERT_NE(launcher, nullptr);
  QSignalSpy viewerFailures(manual.get(), &HelpViewer::errorStartingHelp);
  QSignalSpy launcherFailures(launcher, &PdfLauncher::errorStartingHelp);
  EXPECT_EQ(manual->showPdfUrl(QUrl("manual:/?page=1")), PdfLauncher::FILE_NOT_FOUND);
  ASSERT_EQ(viewerFailures.count(), 1);
  // The first index picks the emission, the second its argument.
  EXPECT_EQ(viewerFailures[0][0].value<PdfLauncher::ErrorCode>(), PdfLauncher::FILE_NOT_FOUND);
  EXPECT_EQ(launcherFailures.count(), 1);
}

TEST_F(HelpViewerTest, RefusesRemoteHostsAndAcceptsTheLocalHost)
{
  PdfLauncher launcher;
  launcher.setOpener(opener_);
  QSignalSpy failures(&launcher, &PdfLauncher::errorStartingHelp);
  QUrl remote("manual:/?page=1");
  remote.setHost("server");
  remote.setPath(path("help/manual.pdf"));
  EXPECT_EQ(launcher.showPdf(remote), PdfLauncher::REMOTE_URL);
  ASSERT_EQ(failures.count(), 1);
  EXPECT_EQ(failures[0][0].value<PdfLauncher::ErrorCode>(), PdfLauncher::REMOTE_URL);

  // The copy differs from the refused URL in its host alone, so the host decides the result.
  QUrl local(remote);
  local.setHost("localhost");
  EXPECT_EQ(launcher.showPdf(local), PdfLauncher::NO_ERROR);
  EXPECT_EQ(opener_->urls, std::vector<QUrl>({QUrl::fromLocalFile(path("help/manual.pdf"))}));
}

TEST_F(HelpViewerTest, ReportsMissingFilesOtherSuffixesAndFailedStarts)
{
  PdfLauncher launcher;
  launcher.setOpener(opener_);
  // The rest of the test relies on this: without Acrobat, a document goes to openUrl, where the
  // last check looks for it.
  EXPECT_FALSE(launcher.adobeExists());
  QSignalSpy failures(&launcher, &PdfLauncher::errorStartingHelp);
  EXPECT_EQ(launcher.showPdf(path("help/none.pdf")), PdfLauncher::FILE_NOT_FOUND);
  // The file exists, so the refusal comes from its suffix: the comparison with pdf minds the case.
  EXPECT_EQ(launcher.showPdf(path("help/upper.PDF")), PdfLauncher::NOT_A_PDF);
  EXPECT_EQ(launcher.openPage(path("help/notes.txt"), 3), PdfLauncher::NOT_A_PDF);
  // Set after the three refusals, so that the last call passes the file checks and fails at the
  // opener.
  opener_->succeed = false;
  EXPECT_EQ(launcher.openDestination(path("help/manual.pdf"), "Intro"), PdfLauncher::START_FAILED);
  ASSERT_EQ(failures.count(), 4);
  EXPECT_EQ(failures[3][0].value<PdfLauncher::ErrorCode>(), PdfLauncher::START_FAILED);
  // One entry for four calls: the first three were refused before the opener was asked.
  EXPECT_EQ(opener_->urls, std::vector<QUrl>({QUrl::fromLocalFile(path("help/manual.pdf"))}));
}

TEST_F(HelpViewerTest, SlotsAndSignalsAreInTheirMetaObjectOrder)
{
  PdfLauncher launcher;
  const QMetaObject* meta = launcher.metaObject();
  // Skips the methods inherited from QObject. The class's own methods follow from here, signals
  // before slots, in the order of their declaration.
  const int first = meta->methodOffset();
  EXPECT_STREQ(meta->className(), "UTILS::PdfLauncher");
  // Signatures are in Qt's normalized form, in which a const reference parameter appears as its
  // plain type.
  EXPECT_EQ(meta->method(first).methodSignature(), "errorStartingHelp(UTILS::PdfLauncher::ErrorCode)");
  EXPECT_EQ(meta->method(first + 1).methodSignature(), "showPdf(QUrl)");
  EXPECT_EQ(meta->method(first + 2).methodSignature(), "showPdf(QString)");
  EXPECT_EQ(meta->method(first + 3).methodSignature(), "openDestination(QString,QString)");
  EXPECT_EQ(meta->method(first + 4).methodSignature(), "openPage(QString,uint)");
  HelpViewer viewer("");
  const QMetaObject* viewerMeta = viewer.metaObject();
  EXPECT_STREQ(viewerMeta->className(), "UTILS::HelpViewer");
  EXPECT_EQ(viewerMeta->method(viewerMeta->methodOffset()).methodSignature(),
    "errorStartingHelp(UTILS::PdfLauncher::ErrorCode)");
  EXPECT_EQ(viewerMeta->method(viewerMeta->methodOffset() + 1).methodSignature(), "showPdfUrl(QUrl)");
}

TEST_F(HelpViewerTest, TheDesktopOpenerHandsEachArgumentToTheProgramAsItIs)
{
  // A name that a shell would split and run as two commands.
  const QString name = path("help/made by; touch injected");
  UTILS::PdfOpenerImpl opener;
  ASSERT_TRUE(opener.startDetached("/usr/bin/touch", {name}));
  // A detached start returns without waiting for the program, so the file is polled for up to five
  // seconds. It appears under this exact name just when the argument arrived in one piece.
  EXPECT_TRUE(QTest::qWaitFor([&name] { return QFile::exists(name); }, 5000));
}
