/*
 * Checks how files dropped on the window or handed over by name are routed to handlers, which of
 * them are refused, and what the user is told. The fixture puts a recording API behind a host,
 * writes real files in a scratch home and builds Qt drop events from their paths. A path goes
 * either through processDrop with an event or through processFiles with plain names, while
 * canAccept answers for the drag beforehand. The tests compare the result, where 0 means opened
 * and 1 refused, with the ordered API calls and the captured notices. The last test uses a loaded
 * plug-in in place of the recorder and reads the events it leaves.
 */
#include <fstream>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <QDropEvent>
#include <QMimeData>
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PluginDragAndDrop.h"
#include "pluginserver/qthost/UrlExtensionDropAdapter.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/FileModes.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using Calls = std::vector<std::string>;
using PIServerTest::hostServicesFixture;

class DragAndDropTest : public ::testing::Test
{
protected:
  DragAndDropTest()
  {
    // The body runs once the members are built, so the recorder can be handed to the server before
    // the handlers that reach it through that server are added.
    host.server.setPluginApi(api);
    drops.addOrvaneHandlers(&host.server);
  }

  /// Writes the file in the scratch home; its path.
  std::string file(const std::string& name, const std::string& content = "data\n")
  {
    // The stream is a temporary, so the content is flushed and closed before the path is returned.
    // Writing the same name again truncates the file and gives the same path.
    const std::string path = host.home.file(name);
    std::ofstream(path) << content;
    return path;
  }

  /// The API's operations other than clock queries, each as its name and first argument.
  Calls calls() const
  {
    Calls result;
    for (const auto& operation : api->log.operations())
    {
      // Mode queries are left out so that the expected lists do not depend on how often a handler
      // asks for the clock mode. String arguments keep the quotes of the log: a rule file is
      // listed as loadPrefRuleFile, a space and the quoted path.
      if (operation.name != "clockGetMode")
        result.push_back(operation.name + (operation.arguments.empty() ? "" : " " + operation.arguments[0]));
    }
    return result;
  }

  /// Drops the files with the modifiers on the dispatcher.
  int drop(const QStringList& paths, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
      urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    // The event holds only a pointer to the mime data and does not own it, so the data must be
    // declared first and live until processDrop returns.
    QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, modifiers);
    return drops.processDrop(event, recent);
  }

  /// Whether the file dragged over the window would be taken.
  bool canAccept(const std::string& path) const
  {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(q(path))});
    // Nothing is opened here: the event is only asked about, which lets a test compare the answer
    // during the drag with the result of the drop.
    const QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    return drops.canAccept(event);
  }

  static QString q(const std::string& path) { return QString::fromStdString(path); }

  // The host must stay declared before the recorder, whose initializer takes the address of its
  // server. Members are destroyed in reverse order, so the handlers go before the server they were
  // given.
  PIServerTest::QtHost host;
  std::shared_ptr<PIServerTest::RecordingApiContext> api =
    std::make_shared<PIServerTest::RecordingApiContext>(&host.server);
  PIServer::PluginDragAndDrop drops;
  // Passed to every processing call as the list of recently opened files. Tests expect it to stay
  // empty for rule files and refused files.
  QStringList recent;
};

TEST_F(DragAndDropTest, OneRuleFileReplacesTheRulesOrWithControlAddsToThem)
{
  const std::string rules = file("a.rul");
  EXPECT_EQ(drop({q(rules)}), 0);
  // Without a modifier the order matters: the present rules are saved first, because after the
  // removal nothing would be left to save.
  ASSERT_EQ(calls().size(), 3u);
  // A search that may match only at position 0 is a prefix test. The path of the backup is chosen
  // by the handler, so the test cannot spell it out.
  EXPECT_EQ(calls()[0].rfind("savePrefRuleFile ", 0), 0u);
  EXPECT_EQ(calls()[1], "removeAllPrefRules");
  EXPECT_EQ(calls()[2], "loadPrefRuleFile \"" + rules + "\"");
  api->log.clear();
  // With Control held there is neither a backup nor a removal, so the log, cleared just before,
  // holds the single load.
  EXPECT_EQ(drop({q(rules)}, Qt::ControlModifier), 0);
  EXPECT_EQ(calls(), Calls{"loadPrefRuleFile \"" + rules + "\""});
  EXPECT_TRUE(recent.empty());
}

TEST_F(DragAndDropTest, ARuleFileThatFailsToLoadLeavesThePreviousRules)
{
  const std::string rules = file("bad.rul");
  api->log.answer<int>("loadPrefRuleFile", 1);
  EXPECT_EQ(drop({q(rules)}), 1);
  const Calls made = calls();
  // Five calls are the three of a plain drop, then a second removal and the load of the backup.
  // The drop still answers 1, since the dropped file itself did not load.
  ASSERT_EQ(made.size(), 5u);
  // What follows the name is the logged argument with its quotes, so it can be compared directly
  // with the argument of the last call.
  const std::string backup = made[0].substr(std::string("savePrefRuleFile ").size());
  EXPECT_EQ(made[3], "removeAllPrefRules");
  EXPECT_EQ(made[4], "loadPrefRuleFile " + backup);
}

TEST_F(DragAndDropTest, TwoRuleFilesAtOnceAreRefused)
{
  EXPECT_EQ(drop({q(file("a.rul")), q(file("b.rul"))}), 1);
  // The refusal comes before the backup as well: not even a save is logged.
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(DragAndDropTest, ImagesAreLayersAndOnlyLowerCaseDatabasesAreTileDatabases)
{
  const std::string map = file("MAP.TIF");
  const std::string tiles = file("TILES.DB");
  const std::string lower = file("tiles.db");
  // One drop mixes three files, and each gives a raster set followed by its layer, in the order
  // dropped. The suffix .TIF is taken in capitals, but TILES.DB goes the way of an image, and only
  // tiles.db is opened as a database.
  EXPECT_EQ(drop({q(map), q(tiles), q(lower)}), 0);
  EXPECT_EQ(calls(), (Calls{"addGeoreferencedFileRasterSet \"" + map + "\"", "addTextureLayer 0",
                            "addGeoreferencedFileRasterSet \"" + tiles + "\"", "addTextureLayer 0",
                            "addSqliteDbFileRasterSet \"" + lower + "\"", "addTextureLayer 0"}));
}

TEST_F(DragAndDropTest, ATextFileIsATerrainConfigurationWhenItsFirstWordIsSphere)
{
  // Comments in both styles, a blank line and the version line are all passed over before the
  // deciding word. The second file also starts with a version line, so it is the word planet that
  // turns it down.
  const std::string terrain = file("old.txt", "# comment\n\nversion 2\n// more\nsphere 6378137\n");
  const std::string other = file("notes.txt", "version 2\nplanet x\n");
  EXPECT_EQ(drop({q(terrain)}), 0);
  EXPECT_EQ(drop({q(other)}), 1);
  EXPECT_EQ(calls(), Calls{"loadTerrainConfiguration \"" + terrain + "\""});
}

TEST_F(DragAndDropTest, ATextFileDecidesWithinItsFirst299Lines)
{
  const auto afterComments = [](int comments) {
    std::string text;
    for (int line = 0; line < comments; ++line)
      text += "# header\n";
    return text + "sphere 6378137\n";
  };
  // With 298 comments the sphere line is number 299 and still counts. With 299 comments it is
  // number 300 and is no longer looked at.
  const std::string lastExamined = file("last.txt", afterComments(298));
  const std::string tooLate = file("late.txt", afterComments(299));
  EXPECT_EQ(drop({q(lastExamined)}), 0);
  EXPECT_EQ(drop({q(tooLate)}), 1);
  EXPECT_EQ(calls(), Calls{"loadTerrainConfiguration \"" + lastExamined + "\""});
}

TEST_F(DragAndDropTest, RangeToolFilesAreRecognisedByTheirRootAndSize)
{
  const std::string config = file("range.xml", "<RangeToolConfigurationFile><a/></RangeToolConfigurationFile>");
  const std::string other = file("other.xml", "<Something/>");
  EXPECT_EQ(drop({q(config)}), 0);
  EXPECT_EQ(drop({q(other)}), 1);
  // Eleven mebibytes are 11534336 bytes, above the bound of 10485760 that a later test checks to
  // the byte.
  const std::string huge = file("huge.rtt", std::string(11 * 1024 * 1024, 'x'));
  EXPECT_EQ(drop({q(huge)}), 1);
  // The API receives the text of the file and not its path, which is why the logged argument is
  // the XML itself.
  EXPECT_EQ(calls(), Calls{"loadRangeConfiguration \"<RangeToolConfigurationFile><a/></RangeToolConfigurationFile>\""});
}

TEST_F(DragAndDropTest, AnXmlFileIsTakenByItsRootAndOpenedOnlyWhenItParsesWhole)
{
  // The first file closes its root while the inner element is still open; the second ends on its
  // second line without closing the root. Both have a readable root tag, so the drag accepts them,
  // and only the full parse at the drop finds the error.
  const std::string broken = file("broken.xml", "<RangeToolConfigurationFile><a></RangeToolConfigurationFile>");
  const std::string unclosed = file("unclosed.xml", "<RangeToolTemplateFile>\n<a/>");
  // The window asks the user to read the console: one error line there names the file and why.
  const struct
  {
    std::string path;
    std::string line;
  } cases[] = {
    {broken, "Range tool configuration " + broken + " is not well-formed XML: mismatched tag at line 1"},
    {unclosed, "Range tool configuration " + unclosed + " is not well-formed XML: no element found at line 2"},
  };
  for (const auto& c : cases)
  {
    EXPECT_TRUE(canAccept(c.path)) << c.path;
    // A new capture for each case keeps the count of one message from including the case before.
    kelTest::NotifyCapture notices;
    EXPECT_EQ(drop({q(c.path)}), 1) << c.path;
    ASSERT_EQ(notices.messages().size(), 1u) << notices.text();
    EXPECT_EQ(notices.messages()[0].severity, kelNotify::NOTIFY_ERROR);
    EXPECT_EQ(notices.messages()[0].text, c.line);
  }
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(DragAndDropTest, AnXmlFilesRootIsReadPastTheFirstBlock)
{
  // The root is read in blocks of 65536 bytes. A comment fills the first block: the root's start tag lies
  // past it, and a degree sign in UTF-8 stands across the two blocks, its first byte the first block's last.
  const std::string comment = "<!--" + std::string(65536 - 5, 'c') + "\xC2\xB0-->";
  // The opening mark takes 4 bytes and the filler 65531, so 65535 bytes stand before the degree
  // sign. Its first byte is number 65536, and its second begins the next block.
  const std::string config =
    file("late.xml", comment + "<RangeToolConfigurationFile><a/></RangeToolConfigurationFile>");
  const std::string other = file("other.xml", comment + "<Something/>");
  EXPECT_TRUE(canAccept(config));
  EXPECT_FALSE(canAccept(other));
  EXPECT_EQ(drop({q(config)}), 0);
  EXPECT_EQ(drop({q(other)}), 1);
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(DragAndDropTest, ARangeToolFileOfTheBoundsSizeIsOpenedAndOneBytePastItIsRefused)
{
  const std::size_t bound = 10 * 1024 * 1024;
  const std::string start = "<RangeToolConfigurationFile>";
  const std::string end = "</RangeToolConfigurationFile>";
  const auto configuration = [&](const std::string& name, std::size_t size) {
    // Spaces between the tags bring the file to exactly the size asked for. The tags take 28 and
    // 29 bytes, so the bound of 10485760 needs 10485703 spaces. A size under 57 would wrap the
    // unsigned subtraction.
    return file(name, start + std::string(size - start.size() - end.size(), ' ') + end);
  };
  for (const std::string suffix : {".xml", ".rtt"})
  {
    SCOPED_TRACE(suffix);
    const std::string atBound = configuration("at" + suffix, bound);
    const std::string past = configuration("past" + suffix, bound + 1);
    EXPECT_TRUE(canAccept(atBound));
    EXPECT_EQ(drop({q(atBound)}), 0);
    // One byte over the bound, the .xml file is already turned down during the drag, while the
    // .rtt file is accepted there and refused only by the drop.
    EXPECT_EQ(suffix == ".rtt", canAccept(past)) << "a range tool file is taken by its name alone";
    EXPECT_EQ(drop({q(past)}), 1);
  }
  // One call comes from each suffix, both from the file at the bound.
  EXPECT_EQ(calls().size(), 2u);
}

TEST_F(DragAndDropTest, AnXmlFileOverTheBoundOrNoRegularFileIsRefusedUnread)
{
  // Well formed, with the root of a configuration: only its size refuses it.
  const std::string huge = file("huge.xml", "<RangeToolConfigurationFile>" + std::string(20 * 1024 * 1024, ' ') +
                                              "</RangeToolConfigurationFile>");
  EXPECT_FALSE(canAccept(huge));
  EXPECT_EQ(drop({q(huge)}), 1);
  // A FIFO's size is 0: it is refused as no regular file, at once, with its writer open, dragged or
  // handed over by name.
  const std::string fifoPath = host.home.file("fifo.xml");
  // Opening or reading a FIFO can block, so a handler that tried it would show up in the deadline
  // check below instead of merely giving a wrong answer.
  const kelTest::HeldFifo fifo(fifoPath);
  EXPECT_TRUE(canAccept(fifoPath)) << "taken to be refused with its reason";
  kelTest::NotifyCapture notices;
  EXPECT_EQ(drops.processFiles({q(fifoPath)}, recent), 1);
  EXPECT_EQ(notices.text(), fifoPath + " is not a regular file.");
  EXPECT_FALSE(fifo.deadlinePassed());
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(DragAndDropTest, AFileOfAnyKindThatIsNoRegularFileIsRefusedBeforeItsHandlerOpensIt)
{
  // One FIFO per kind of handler: scenario, overlay, rules, terrain text, plug-in, image, open delegate.
  for (const char* name : {"pipe.asi", "pipe.gog", "pipe.rul", "pipe.txt", "pipe.dll", "pipe.tif", "pipe.lst"})
  {
    const std::string path = host.home.file(name);
    const kelTest::HeldFifo fifo(path);
    kelTest::NotifyCapture notices;
    EXPECT_EQ(drops.processFiles({q(path)}, recent), 1) << name;
    // The text is compared whole, so a further complaint from the handler itself would fail the
    // test too.
    EXPECT_EQ(notices.text(), path + " is not a regular file.") << name;
    EXPECT_FALSE(fifo.deadlinePassed()) << name;
  }
  EXPECT_EQ(calls(), Calls{});
  EXPECT_TRUE(recent.empty());
}

TEST_F(DragAndDropTest, FilesOpenedTogetherLeaveOutEachThatCannotBeReadAndOpenTheRest)
{
  // The address of a local serves as a handle that is not null, which is what makes an overlay
  // count as opened.
  int overlay = 0;
  api->log.answer<void*>("loadGOGFile", &overlay);
  const std::string first = file("a.gog");
  const std::string fifoPath = host.home.file("pipe.gog");
  const kelTest::HeldFifo fifo(fifoPath);
  const std::string missing = host.home.file("missing.gog");
  const std::string last = file("b.gog");
  kelTest::NotifyCapture notices;
  // Two of the four files are refused, yet the answer is 0 because the others open. Calls and
  // notices both follow the order in which the files were given.
  EXPECT_EQ(drops.processFiles({q(first), q(fifoPath), q(missing), q(last)}, recent), 0);
  EXPECT_EQ(calls(), (Calls{"loadGOGFile \"" + first + "\"", "loadGOGFile \"" + last + "\""}));
  EXPECT_EQ(notices.text(), fifoPath + " is not a regular file.\nCannot read file " + missing +
                              ": No such file or directory.");
  EXPECT_FALSE(fifo.deadlinePassed());

  // None left to open: nothing is opened.
  notices.clear();
  // With no file left the answer turns to 1. The call count below stays at the two from the step
  // before, as the log is not cleared.
  EXPECT_EQ(drops.processFiles({q(fifoPath), q(missing)}, recent), 1);
  EXPECT_EQ(calls().size(), 2u);
  EXPECT_EQ(notices.messages().size(), 2u);
}

TEST_F(DragAndDropTest, ADropLeavesOutAFileThatCannotBeReadAndOpensTheRest)
{
  // A process that file modes do not bind, such as one run by root, would read the file and open
  // both overlays.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "this process reads a file of mode 000";
  int overlay = 0;
  api->log.answer<void*>("loadGOGFile", &overlay);
  const std::string unreadable = file("a.gog");
  // The mode is taken away only after the content has been written, since the write needs it.
  ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
  const std::string readable = file("b.gog");
  kelTest::NotifyCapture notices;
  EXPECT_EQ(drop({q(unreadable), q(readable)}), 0);
  EXPECT_EQ(calls(), Calls{"loadGOGFile \"" + readable + "\""});
  EXPECT_EQ(notices.text(), "Cannot read file " + unreadable + ": Permission denied.");
}

TEST_F(DragAndDropTest, AFolderADeviceOrAMissingFileIsTakenByTheDragAndRefusedByTheDropWithItsReason)
{
  // The folder and the device have no suffix that a handler takes: only the reason makes the drag be taken. The
  // missing file has one, and is refused with its reason all the same.
  const std::string folder = host.home.directory.path();
  const std::string missing = host.home.file("gone.gog");
  const struct
  {
    std::string path;
    std::string told;
  } cases[] = {
    {folder, folder + " is not a regular file."},
    {"/dev/zero", "/dev/zero is not a regular file."},
    {missing, "Cannot read file " + missing + ": No such file or directory."},
  };
  for (const auto& c : cases)
  {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(q(c.path))});
    // The same event is asked about and then dropped, as happens when a user drags a file and lets
    // it go.
    QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(drops.canAccept(event)) << c.path;
    kelTest::NotifyCapture notices;
    EXPECT_EQ(drops.processDrop(event, recent), 1) << c.path;
    EXPECT_EQ(notices.text(), c.told);
  }
  // This is the contrast to the cases above: the file can be read, so there is no reason to
  // report, and without a handler the drag is turned down.
  EXPECT_FALSE(canAccept(file("notes"))) << "a regular file that no handler takes";
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(DragAndDropTest, NonLocalUrlsAreRefused)
{
  QMimeData data;
  // The suffix is one that is taken for local files, so it is the address on another host that
  // causes the refusal.
  data.setUrls({QUrl("http://host/a.gog")});
  QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(drops.canAccept(event));
  kelTest::NotifyCapture notices;
  EXPECT_EQ(drops.processDrop(event, recent), 1);
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(DragAndDropTest, OverlayFilesCountAsOpenedWhenTheApiGivesAHandle)
{
  int overlay = 0;
  api->log.answer<void*>("loadGOGFile", &overlay);
  EXPECT_EQ(drops.processFiles({q(file("a.gog")), q(file("b.KML"))}, recent), 0);
  EXPECT_EQ(calls().size(), 2u);
  // An empty list opens nothing and therefore counts as refused.
  EXPECT_EQ(drops.processFiles({}, recent), 1);
}

TEST_F(DragAndDropTest, InFreewheelOrSimulationScenarioFilesAreRefused)
{
  PluginClientData reader("reader.so");
  // The suffix is registered first, so that a handler for scenario files exists and the clock mode
  // is left to decide. The answer for the mode is replaced between the two drops.
  host.server.addFileHandler_(&reader, "*.asi", "Scenario", 1);
  api->log.answer<DOVeri::PIClockMode_t>("clockGetMode", DOVeri::PI_CLOCKMODE_FREEWHEEL);
  EXPECT_EQ(drop({q(file("a.asi"))}), 1);
  api->log.answer<DOVeri::PIClockMode_t>("clockGetMode", DOVeri::PI_CLOCKMODE_SIMULATION);
  EXPECT_EQ(drop({q(file("a.asi"))}), 1);
  EXPECT_TRUE(recent.empty());
}

/// An extension handler whose extensions the test gives.
class ExtensionHandler : public PIServer::UrlExtensionDropAdapter
{
public:
  using PIServer::UrlExtensionDropAdapter::addExtension_;
  // Several files are allowed so that the pair of URLs tested below is not turned down for its
  // number.
  bool allowMultipleFiles() const override { return true; }

protected:
  bool canAddToMru_() const override { return false; }
  int accept_(const QUrl&, Qt::KeyboardModifiers) override { return 0; }
};

TEST_F(DragAndDropTest, AnExtensionIsGivenWithoutItsDotAndComparedInLowerCase)
{
  ExtensionHandler handler;
  // An extension registered with its dot matches nothing: a.gog is still refused afterwards, and
  // is taken only once gog has been added. B.GOG then matches too, because the suffix of the file
  // is put in lower case.
  handler.addExtension_(".gog");
  handler.addExtension_("");
  const QUrl overlay = QUrl::fromLocalFile(q(file("a.gog")));
  EXPECT_FALSE(handler.canAccept({overlay}));
  handler.addExtension_("gog");
  EXPECT_TRUE(handler.canAccept({overlay, QUrl::fromLocalFile(q(file("B.GOG")))}));
  EXPECT_FALSE(handler.canAccept({QUrl::fromLocalFile(q(file("a.kml")))}));
}

TEST_F(DragAndDropTest, AFileWithAnOpenDelegateIsAppendedAndNeverOpenedAsAScenario)
{
  PluginClientData reader("reader.so");
  // The same pattern gets both a file handler and an open delegate, so the test shows which of the
  // two wins.
  host.server.addFileHandler_(&reader, "*.asi", "Scenario", 1);
  struct Delegate : ZADezuri::FileImportExportDelegateV2
  {
    QWidget* createEditor(QWidget*) const override { return nullptr; }
    int fillOptions(const QWidget*, Options&) const override { return 0; }
    int processFileWithOptions(const std::string& path, const Options&) const override
    {
      opened.push_back(path);
      return 0;
    }
    // Processing is a const method, so the record it writes must be mutable.
    mutable Calls opened;
  };
  // The pointer is kept beside the entry so that the record can be read after the drop. The test
  // does not delete it.
  auto* delegate = new Delegate;
  host.server.fileOpenDelegateManager()->addHandler(
    std::make_shared<PIServer::FileExportDelegateManager::Entry>(&reader, 5, "Scenario files (*.asi)", delegate));
  const std::string scenario = file("a.asi");
  EXPECT_EQ(drop({q(scenario)}), 0);
  EXPECT_EQ(delegate->opened, Calls{scenario});
  // No API call at all means that the file was not also loaded as a scenario.
  EXPECT_EQ(calls(), Calls{});
}

TEST(DragAndDropPluginTest, AFileDroppedReachesThePluginThatHandlesItsExtension)
{
  // The events are shared by every test that uses this plug-in, so those left by earlier tests
  // must be cleared first.
  hostServicesFixture().events.clear();
  PIServerTest::QtHost host;
  PluginClientData* plugin = host.server.loadPlugin(HOST_SERVICES_PLUGIN, false);
  ASSERT_NE(plugin, nullptr);
  // Only the .hsh pattern is registered by the test, which registers nothing for .hsv. The two
  // files reach the plug-in by different ways, seen as an open event and an openLocation event.
  host.server.addFileHandler_(plugin, "*.hsh", "Fixture Handler Files", 5);
  PIServer::PluginDragAndDrop drops;
  drops.addOrvaneHandlers(&host.server);
  const std::string delegated = host.home.file("dropped.hsv");
  const std::string handled = host.home.file("dropped.hsh");
  std::ofstream(delegated) << "x";
  std::ofstream(handled) << "x";
  QStringList recent;
  EXPECT_EQ(drops.processFiles({QString::fromStdString(delegated), QString::fromStdString(handled)}, recent), 0);
  EXPECT_EQ(hostServicesFixture().events, (Calls{"open " + delegated, "openLocation " + handled}));
  // Unlike rule files, both files enter the recent list, in the order in which they were opened.
  EXPECT_EQ(recent, (QStringList{QString::fromStdString(delegated), QString::fromStdString(handled)}));
}

}
