// The client library's document stream, data file and media file calls through the Qt plug-in
// server's dispatcher into the application adapter: named views, preference rules, the map and the
// range tool's configuration as streams, the scenario saved through the export delegates, and the
// scenario's media and data-initialisation files.

#include <sstream>
#include <osgDB/Registry>
#include <osgEarth/MapNode>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "pluginapi/FileWriterInterface.h"
#include "app/adapter/test/TextRulesManager.h"
#include "pluginserver/dataapi/DiscnManager.h"
#include "pluginapi/MapSerialization.h"
#include "app/extensions/MediaLoadManager.h"
#include "pluginapi/MediaProvider.h"
#include "app/extensions/RangeCalculationManager.h"
#include "kelData/kelData.pb.h"
#include "kelVis/ViewEyePositionManager.h"
#include "pluginapi/FileDelegates.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANETexture.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/server/ServiceManager.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"
#include "core/text/FileSearch.h"

namespace {

using Options = std::map<std::string, std::string>;

/// The scenario loaded or not.
class ClockedScenarioState : public PIServer::NullDoVeri
{
public:
  // The flag is read at call time, so a test can clear it through the fixture's shared scenario
  // pointer halfway through and the next save sees an unloaded scenario.
  bool isScenarioInitialized() override { return initialized; }
  // The begin 10 and end 250 come back as "start 10" and "end 250" in the two-name saveDataFile()
  // test, whose call passes no times. They differ from the 20.5 and 90 given to exportAsi(), so a
  // mix-up of the two sources would show.
  double clockGetBegin() override { return 10.0; }
  double clockGetEnd() override { return 250.0; }
  bool initialized = true;
};

/// A file writer that records what it is told, in order.
class RecordingWriter : public PluginClient::Interfaces::FileWriterInterface
{
public:
  // Every setter appends one entry of a word and its value. The export test compares the whole
  // list, so a call that is dropped, added or made in another order fails it as surely as a wrong
  // value does.
  void setFileName(const std::string& fileName) override { calls.push_back("file " + fileName); }
  void setStartTime(double seconds) override { calls.push_back("start " + number(seconds)); }
  void setEndTime(double seconds) override { calls.push_back("end " + number(seconds)); }
  void setShowGui(bool show) override { calls.push_back("gui " + number(show)); }
  void setFilePath(PIORVANE::PIFilenameType_t type) override { calls.push_back("path " + number(type)); }
  void setTimeFormat(DOVeri::PITimeFormat_t format) override { calls.push_back("time " + number(format)); }
  void setCull(bool cull) override { calls.push_back("cull " + number(cull)); }
  void setCullAngle(double degrees) override { calls.push_back("angle " + number(degrees)); }
  void setIncludeModels(bool include) override { calls.push_back("models " + number(include)); }
  void setCoordinateSystem(DOVeri::PICoordSystem_t system) override { calls.push_back("system " + number(system)); }
  // The getters answer constants, not what the setters were given, and leave no entry; what the
  // exporter told the writer can be read from calls alone.
  std::string fileName() const override { return {}; }
  double startTime() const override { return 0.0; }
  double endTime() const override { return 0.0; }
  bool showGui() const override { return false; }
  PIORVANE::PIFilenameType_t filePath() const override { return PIORVANE::PI_FILENAME_UNCHANGED; }
  DOVeri::PITimeFormat_t timeFormat() const override { return DOVeri::PI_TIMEFORMAT_SECONDS; }
  bool isCullEnabled() const override { return false; }
  double cullAngle() const override { return 0.0; }
  bool includeModels() const override { return false; }
  DOVeri::PICoordSystem_t coordinateSystem() const override { return DOVeri::PI_COORDSYS_LLA; }
  bool getSaveExternalFiles() const override { return false; }
  void setSaveExternalFiles(bool save) override { calls.push_back("external " + number(save)); }
  int write(FileFormat format) override
  {
    // The call is recorded before the answer is returned, so a write that is told to fail still
    // appears as the last entry.
    calls.push_back("write " + number(format));
    return answer;
  }

  // Booleans and enumerators convert to double and print as plain digits: true gives "1", 90 gives
  // "90", 20.5 gives "20.5". std::to_string() would give "20.500000" and break the expected lists.
  static std::string number(double value)
  {
    std::ostringstream out;
    out << value;
    return out.str();
  }
  std::vector<std::string> calls;
  // What write() returns. A test sets it to 1 to see the writer's failure come back out of
  // saveDataFile().
  int answer = 0;
};

/// A range tool configuration that is its text.
class TextRanges : public Orvane::Extensions::RangeCalculationManager
{
public:
  int loadConfiguration(const std::string& text, bool append) override
  {
    // With append, "two;" after "one;" leaves "one;two;"; without it the earlier text is dropped.
    // The stored text therefore shows which flag the adapter derived from the stream's options.
    configuration = append ? configuration + text : text;
    return 0;
  }
  std::string getConfiguration() override { return configuration; }
  void clear() override {}
  std::string getFilename() override { return "ranges.rtt"; }
  void setFilename(const std::string&) override {}
  // Reaches getFileMetadata() as the text "3" under "Count", provided the caller's map has no such
  // key yet.
  int getNumberOfCalculations() override { return 3; }
  int calculateEntityValue(CalculationType, uint64_t, double, std::vector<double>&) override { return 1; }

  std::string configuration;
};

/// DISCN files that are recorded.
class RecordingDiscn : public PIServer::DiscnManager
{
public:
  int loadDiscnFile(const std::string& fileName) override
  {
    // The name is kept exactly as received, so a test can tell whether the adapter passed the path
    // on unchanged.
    loaded.push_back(fileName);
    return 0;
  }
  uint64_t getId(const std::string&) override { return 0; }
  std::vector<std::string> loaded;
};

/// An export delegate that records the files it writes.
class RecordingExport : public ZADezuri::FileImportExportDelegate
{
public:
  // The vector stays the test's and is not owned here. It has to be alive whenever a file is
  // processed, since processFileWithOptions() writes through the pointer.
  explicit RecordingExport(std::vector<std::string>* written) : written_(written) {}
  QWidget* createEditor(QWidget*) const override { return nullptr; }
  // The widget route fails and records nothing, so a save that went this way would return an error
  // and leave the list empty.
  int processFileWithWidget(const std::string&, const QWidget*) const override { return 1; }
  int processFileWithOptions(const std::string& path, const Options& options) const override
  {
    // Records the path, followed by a blank and the value of "Option" when that is present: a path
    // with {"Option", "on"} gives "<path> on". One string thus proves that both the file and the
    // options arrived.
    written_->push_back(path + (options.count("Option") ? " " + options.at("Option") : ""));
    return 0;
  }

private:
  std::vector<std::string>* written_;
};

/// A media provider that records the files it is given and answers as told.
class RecordingMedia : public Orvane::Extensions::MediaProvider
{
public:
  int loadFile(const std::string& fileName) override
  {
    // The file is recorded whatever the answer is, so a load that the provider refuses still
    // counts as having reached it.
    loaded.push_back(fileName);
    return answer;
  }
  std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> provider() const override { return nullptr; }
  void clear() override {}

  std::vector<std::string> loaded;
  // Zero means loaded. A test sets 3 to show that the client gets 1 for a failure, not the
  // provider's own number.
  int answer = 0;
};

class DataFilesTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  DataFilesTest()
  {
    // The members are initialised before this body runs, so the scenario exists when the context
    // receives it. Rules and search are lent by address: they must stay alive for as long as calls
    // go through the support object, and a test may set such a pointer to null to stage an absent
    // manager.
    host.context->setDoVeri(scenario);
    support.rules = &rules;
    support.search = &search;
  }

  std::shared_ptr<ClockedScenarioState> scenario = std::make_shared<ClockedScenarioState>();
  AdapterTest::TextRulesManager rules;
  kelCore::NoSearchFileSearch search;
  kelTest::ScratchDirectory scratch;
};

}

TEST_F(DataFilesTest, NamedViewsGoThroughTheEyePositionManager)
{
  std::ostringstream out;
  // With no service provider there is nowhere to get an eye position manager from, which is
  // reported differently from a manager that is there but fails.
  adapter->setServiceProvider(nullptr);
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_VIEW, out), 1);
  EXPECT_EQ(takeLines(), error("serializeToStream(): cannot access invalid eye position manager."));
  adapter->setServiceProvider(&services);
  // The extension services serve the null eye-position manager until one is installed.
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_VIEW, out), 1);
  // The null manager is found, so access succeeds and the failure now comes from serializing;
  // hence the other message for the same return value of 1.
  EXPECT_EQ(takeLines(), error("serializeToStream(): cannot serialize view input stream."));
  std::istringstream in("x");
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_VIEW, in), 1);
  EXPECT_EQ(takeLines(), error("deserializeStream(): cannot deserialize view input stream."));

  // A real manager needs the viewer, its focus manager and its scenario manager. It is a local
  // lent by address, so the calls that rely on it have to stay within this test.
  kelVis::ViewEyePositionManager eyes{viewer.get(), main()->getFocusManager(),
    viewer->getSceneManager()->getScenarioManager()};
  useEyes(&eyes);
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_VIEW, out), 0);
  // The text just written is read back. No view was stored beforehand, so this also shows that
  // output without named views is accepted as input and logs nothing.
  std::istringstream back(out.str());
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_VIEW, back), 0);
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(DataFilesTest, RulesAreReplacedUnlessAppended)
{
  unsigned int id = 0;
  // One rule is present beforehand; without it, appending and replacing would leave the same list
  // and the test could not tell them apart.
  ASSERT_EQ(PIORVANE::addPrefRule("old", &id), 0);
  std::istringstream first("new\n");
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_RULES, first, {{"Append", "true"}}), 0);
  EXPECT_EQ(rules.texts(), (std::vector<std::string>{"old", "new"}));
  std::istringstream second("only\n");
  // A value that is not a yes counts as no and is not an error: "maybe" replaces both "old" and
  // "new" with "only".
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_RULES, second, {{"Append", "maybe"}}), 0);
  EXPECT_EQ(rules.texts(), std::vector<std::string>{"only"});
  std::ostringstream out;
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_RULES, out), 0);
  // The rule is written with its line end, so the output equals the stream it was read from.
  EXPECT_EQ(out.str(), "only\n");

  // Takes away the rules manager alone; the services are still set, so the error shows that rules
  // are reached through the support object.
  support.rules = nullptr;
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_RULES, out), 1);
  EXPECT_EQ(takeLines(), error("serializeToStream(): cannot access invalid support or preference rules manager."));
}

TEST_F(DataFilesTest, TheMapIsWrittenByTheMapSerializationAndReadIntoTheViewer)
{
  // The earth-file plug-ins are in the build's plug-in folder.
  osgDB::Registry::instance()->getLibraryFilePathList().push_back(ORVANE_BUILD_DIR "/lib");
  // The reference pointer keeps the node alive in this test even after the scene manager has been
  // given another map further down.
  osg::ref_ptr<osgEarth::MapNode> shown = new osgEarth::MapNode;
  // A name that an empty or default map would not have, so finding it in the output proves that
  // the displayed map was written.
  shown->getMap()->setMapName("Shown Map");
  viewer->getSceneManager()->setMapNode(shown.get());
  auto maps = std::make_shared<Orvane::Extensions::MapSerialization>();
  // The serialization works on the scene manager it is given, so this must come before the first
  // save.
  maps->setSceneManager(viewer->getSceneManager());
  services.installMapSerialization(maps);
  std::ostringstream out, direct;
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_EARTH, out, {{"RelativeTo", ""}}), 0);
  // Saving directly, with no options, gives the text to compare with. "RelativeTo" with an empty
  // value must produce the same, so it may not be passed on as a directory.
  ASSERT_EQ(maps->saveMap(direct, {}), 0);
  EXPECT_EQ(out.str(), direct.str()) << "an empty directory: no options";
  EXPECT_NE(out.str().find("Shown Map"), std::string::npos) << out.str();

  // Neither element is closed, so the text is not well-formed XML and has to fail in parsing,
  // before there is a map to show.
  std::istringstream broken("<map><image>");
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_EARTH, broken), 1);
  EXPECT_EQ(takeLines(), error("deserializeStream(): Unable to parse Earth file."));
  std::istringstream earth("<map name=\"Plugin Map\" version=\"2\"></map>");
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_EARTH, earth), 0);
  // Asserted because the next line goes through the pointer. The name changing from "Shown Map" to
  // "Plugin Map" proves that the viewer's map was exchanged.
  ASSERT_NE(viewer->getSceneManager()->getMapNode(), nullptr);
  EXPECT_EQ(viewer->getSceneManager()->getMapNode()->getMap()->getMapName(), "Plugin Map");

  std::ostringstream empty;
  // Reading needs the viewer, while writing needs the extension services. The two are taken away
  // one after the other, each before the call that depends on it.
  window.viewer_ = nullptr;
  std::istringstream again("<map></map>");
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_EARTH, again), 1);
  adapter->setServiceProvider(nullptr);
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_EARTH, empty), 1);
  // The lines of both failures are collected in one go, in the order of the calls. error() yields
  // a list, from which [0] takes the single line.
  EXPECT_EQ(takeLines(), (Lines{error("deserializeStream(): cannot access invalid Viewer.")[0],
                           error("serializeToStream(): cannot access extension services.")[0]}));
}

TEST_F(DataFilesTest, TheRangeToolConfigurationIsItsManagersText)
{
  std::ostringstream empty;
  // Unlike the null eye position manager, the null range manager lets the call succeed, with an
  // empty configuration.
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, empty), 0);
  EXPECT_EQ(empty.str(), "") << "the null manager writes nothing";

  auto ranges = std::make_shared<TextRanges>();
  services.installRangeCalculationManager(ranges);
  std::istringstream first("one;"), second("two;");
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, first), 0);
  // "1" counts as a yes, just as "true" does for the rules. The first stream was read without
  // options and so replaced the empty text.
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, second, {{"Append", "1"}}), 0);
  std::ostringstream out;
  EXPECT_EQ(PIORVANE::serializeToStream(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, out), 0);
  EXPECT_EQ(out.str(), "one;two;");

  // "Count" is already filled in, to see whether the call overwrites what the caller has put
  // there.
  std::map<std::string, std::string> metadata{{"Count", "old"}};
  EXPECT_EQ(PIORVANE::getFileMetadata(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, &metadata), 0);
  // Existing keys win: "Count" stays "old" rather than becoming "3", while the absent "Filename"
  // is added.
  EXPECT_EQ(metadata, (std::map<std::string, std::string>{{"Count", "old"}, {"Filename", "ranges.rtt"}}));
  EXPECT_EQ(PIORVANE::getFileMetadata(PIORVANE::FILE_FORMAT_VIEW, &metadata), 1);
  EXPECT_EQ(takeLines(), error("getFileMetadata(): Unsupported file format."));
  // Called on the adapter itself, so it is the adapter's own null check that answers.
  EXPECT_EQ(adapter->getFileMetadata(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, nullptr), 1);
  EXPECT_EQ(takeLines(), error("getFileMetadata(): metadata argument is NULL."));
  // With an empty map nothing blocks the entry, and the manager's 3 calculations arrive as the
  // text "3".
  std::map<std::string, std::string> fresh;
  EXPECT_EQ(PIORVANE::getFileMetadata(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, &fresh), 0);
  EXPECT_EQ(fresh.at("Count"), "3");
}

// A configuration handed over as a stream is read with the bound of a configuration file: one of the bound is
// loaded whole, one a byte larger is refused by name and leaves the loaded one as it was, appended to or not.
TEST_F(DataFilesTest, ARangeToolConfigurationLargerThanItsBoundIsRefusedAndTheLoadedOneKept)
{
  auto ranges = std::make_shared<TextRanges>();
  services.installRangeCalculationManager(ranges);
  // "one;" takes 4 bytes and the blanks fill the rest, so the text is exactly as long as the
  // bound, the largest size that must still load.
  const std::string atTheBound = "one;" + std::string(PIORVANE::MAX_RANGE_TOOL_CONFIG_BYTES - 4, ' ');
  std::istringstream first(atTheBound);
  EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, first), 0);
  // Compared inside EXPECT_TRUE so that a failure prints the number of bytes. EXPECT_EQ would
  // print both texts, of some ten million characters.
  EXPECT_TRUE(ranges->configuration == atTheBound) << ranges->configuration.size() << " bytes loaded";
  EXPECT_TRUE(takeLines().empty());
  // Both ways are tried because they could fail differently: a late check would let replacing lose
  // the loaded text and appending lengthen it.
  for (const Options& options : {Options{}, Options{{"Append", "1"}}})
  {
    // A fresh stream for each round, since the previous one has been read from. The extra blank
    // makes it 10485761 bytes, one over the bound.
    std::istringstream larger(atTheBound + " ");
    EXPECT_EQ(PIORVANE::deserializeStream(PIORVANE::FILE_FORMAT_RANGE_TOOL_CONFIG, larger, options), 1);
    EXPECT_EQ(takeLines(), error("deserializeStream(): Range tool configuration refused: Larger than 10485760 "
                                 "bytes."));
    EXPECT_TRUE(ranges->configuration == atTheBound) << ranges->configuration.size() << " bytes loaded";
  }
}

TEST_F(DataFilesTest, AnUnknownFormatIsRefusedQuietly)
{
  std::ostringstream out;
  std::istringstream in;
  // The cast makes a value for which the adapter has no case. Both directions return 1, and unlike
  // getFileMetadata() they log nothing.
  EXPECT_EQ(PIORVANE::serializeToStream(static_cast<PIORVANE::FileFormat>(9), out), 1);
  EXPECT_EQ(PIORVANE::deserializeStream(static_cast<PIORVANE::FileFormat>(9), in), 1);
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(DataFilesTest, TheScenarioIsSavedByTheDelegateOfItsExtension)
{
  std::vector<std::string> written;
  // The filter text "*.asi" ties this delegate to its extension; the saves below are matched
  // against it.
  host.server.fileExportDelegateManager()->addHandler(std::make_shared<PIServer::FileExportDelegateManager::Entry>(
    &plugin, 1, "Scenario Files (*.asi)", new RecordingExport(&written)));
  // Upper case against the lower-case filter. No file is created, because the delegate merely
  // records the path.
  const std::string file = scratch.file("out.ASI");
  EXPECT_EQ(PIORVANE::saveDataFile(file, {{"Option", "on"}}), 0);
  EXPECT_EQ(written, std::vector<std::string>{file + " on"}) << "the extension in any case";
  // A name without a dot gives nothing to choose a delegate by, so it is refused with its own
  // message rather than as an unsupported format.
  EXPECT_EQ(PIORVANE::saveDataFile("out", {}), 1);
  EXPECT_EQ(takeLines(), error("saveDataFile(): filename must have an extension"));
  EXPECT_EQ(PIORVANE::saveDataFile(scratch.file("out.kml"), {}), 1);
  EXPECT_EQ(takeLines(), error("saveDataFile(): output format not supported"));
  // The same file was saved a moment ago, so the scenario's state is the one thing that can make
  // this call fail.
  scenario->initialized = false;
  EXPECT_EQ(PIORVANE::saveDataFile(file, {}), 1);
  EXPECT_EQ(takeLines(), error("saveDataFile(): scenario not initialized"));
  // Still the single entry of the first save: none of the three refused calls reached the
  // delegate.
  EXPECT_EQ(written.size(), 1u);
}

TEST_F(DataFilesTest, MediaFilesAreTheScenariosAndSoundIsNotImplemented)
{
  // Nothing has been put into the store yet, and the answer is an empty name, not a failure.
  EXPECT_EQ(PIORVANE::getMediaFile(), "");
  {
    // The block ends the transaction before anything is read. The properties pointer belongs to it
    // and must not be used after the commit.
    kelData::DataStore::Transaction txn;
    kelData::ScenarioProperties* properties = store.mutable_scenarioProperties(&txn);
    properties->add_mediafile("first.mp4");
    properties->add_mediafile("second.toc");
    txn.commit();
  }
  EXPECT_EQ(PIORVANE::getMediaFile(), "first.mp4");
  std::vector<std::string> files{"a", "b"};
  EXPECT_EQ(PIORVANE::getMediaFiles(&files), 0);
  // The files are added behind what the caller's vector already holds, in the order they were
  // stored; the vector is not cleared.
  EXPECT_EQ(files, (std::vector<std::string>{"a", "b", "first.mp4", "second.toc"}));
  // A null vector is accepted and counts as success, whereas getFileMetadata() refuses a null map.
  EXPECT_EQ(adapter->getMediaFiles(nullptr), 0);

  PIORVANE::loadAudioFile("sound.wav", 0.0, 1.0);
  EXPECT_EQ(takeLines(), warning("loadAudioFile(): not implemented."));
  // Filled in beforehand so that an output argument that is written to would be noticed.
  std::string sound = "kept";
  double start = 1, end = 2;
  EXPECT_EQ(PIORVANE::getSoundFile(&sound, &start, &end), 0);
  EXPECT_EQ(sound, "kept");
  EXPECT_EQ(takeLines(), error("getSoundFile(): not implemented."));
}

TEST_F(DataFilesTest, MediaFilesAreFoundAndLoadedByTheMediaLoadManagerAndTheCallerIsToldWhetherTheyLoaded)
{
  // The fixture has not given the support object a media manager at this point.
  EXPECT_EQ(PIORVANE::loadMediaFile("clip.mp4"), 1);
  EXPECT_EQ(takeLines(), error("loadMediaFile(): cannot access NULL support or loadMedia manager."));

  // A local lent to the support object by address; the last line of the test takes it back before
  // it goes out of scope.
  Orvane::Gui::MediaLoadManager media(services);
  support.media = &media;
  auto provider = std::make_shared<RecordingMedia>();
  services.installMediaProvider(provider);
  EXPECT_EQ(PIORVANE::loadMediaFile(""), 1);
  EXPECT_EQ(takeLines(), error("loadMediaFile(): Media filename is empty."));
  // The file does not exist. This is a warning, not an error as for the empty name, but the return
  // value is the same.
  EXPECT_EQ(PIORVANE::loadMediaFile(scratch.file("missing.mp4")), 1);
  EXPECT_EQ(takeLines(), warning("loadMediaFile(): failed to find media file: " + scratch.file("missing.mp4")));
  // Opening a pipe for reading can block until a writer appears, so a loader that opened the file
  // before looking at its type could hang here. The deadline check below shows that the refusal
  // came in time.
  const kelTest::HeldFifo fifo(scratch.file("pipe.mp4"));
  EXPECT_EQ(PIORVANE::loadMediaFile(scratch.file("pipe.mp4")), 1);
  EXPECT_EQ(takeLines(), warning(scratch.file("pipe.mp4") + " is not a regular file."));
  EXPECT_FALSE(fifo.deadlinePassed());

  const std::string clip = scratch.file("clip.mp4");
  // Creates an empty file. Its content does not matter, as the recording provider does not open
  // it.
  std::fclose(std::fopen(clip.c_str(), "w"));
  EXPECT_EQ(PIORVANE::loadMediaFile(clip), 0);
  // Exactly one entry: the empty name, the absent file and the pipe were all turned away before
  // the provider was asked.
  EXPECT_EQ(provider->loaded, std::vector<std::string>{clip});
  EXPECT_TRUE(takeLines().empty());
  // The file is found as before and now the provider refuses it. The caller gets 1, not 3, and the
  // message names the file.
  provider->answer = 3;
  EXPECT_EQ(PIORVANE::loadMediaFile(clip), 1);
  EXPECT_EQ(takeLines(), error("loadMediaFile(): failed to load media file: " + clip));
  support.media = nullptr;
}

TEST_F(DataFilesTest, DiscnFilesAreFoundAndGivenToTheDiscnManager)
{
  EXPECT_EQ(PIORVANE::loadDISCNFile(scratch.file("missing.discn")), 1);
  EXPECT_EQ(takeLines(), warning("loadDISCNFile(): cannot find DISCN file: " + scratch.file("missing.discn")));
  const std::string file = scratch.file("init.discn");
  std::fclose(std::fopen(file.c_str(), "w"));
  // The file exists, so the failure comes from the null manager. It logs nothing: the next
  // collected lines hold just the error about the empty name.
  EXPECT_EQ(PIORVANE::loadDISCNFile(file), 1) << "the null manager";
  auto discn = std::make_shared<RecordingDiscn>();
  services.installDiscnManager(discn);
  EXPECT_EQ(PIORVANE::loadDISCNFile(file), 0);
  EXPECT_EQ(discn->loaded, std::vector<std::string>{file});
  EXPECT_EQ(PIORVANE::loadDISCNFile(""), 1);
  EXPECT_EQ(takeLines(), error("loadDISCNFile(): DISCN filename is empty."));
  // The DISCN manager is looked up through the support object's provider, so clearing that pointer
  // is enough; the adapter's own provider stays set.
  support.provider = nullptr;
  EXPECT_EQ(PIORVANE::loadDISCNFile(file), 1);
  EXPECT_EQ(takeLines(), error("loadDISCNFile(): cannot access DISCN manager."));
}

TEST_F(DataFilesTest, AsiExportsGoToTheFileWriterServiceInItsOrder)
{
  using Calls = std::vector<std::string>;
  const std::string service = PluginClient::Interfaces::FILE_WRITER_SERVICE_NAME;
  // No writer is registered yet, so the export must fail with a hint to enable the plug-in.
  EXPECT_EQ(PIORVANE::exportAsi("out.asi", 0, 1, DOVeri::PI_COORDSYS_LLA, DOVeri::PI_TIMEFORMAT_SECONDS, true, false,
              0, PIORVANE::PI_FILENAME_ABSOLUTE, false, false, false, false), 1);
  EXPECT_EQ(takeLines(),
    error("exportAsi(): File Writer Service not found.  Please enable the File Writer Plug-in."));

  RecordingWriter writer;
  // Publishes the writer under the service name. Both are locals, so the service is unregistered
  // at the end of the test, before they are destroyed.
  ZADezuri::BasicService provider(service, &writer);
  ASSERT_EQ(host.server.serviceManager().registerService(&provider), 0);
  // Gives the $(ORVANE_EXPORT_DIR) in the next file name a value; the writer must receive the
  // expanded path.
  qputenv("ORVANE_EXPORT_DIR", scratch.path().c_str());
  EXPECT_EQ(PIORVANE::exportAsi("$(ORVANE_EXPORT_DIR)/out.asi", 20.5, 90, DOVeri::PI_COORDSYS_ECEF,
              DOVeri::PI_TIMEFORMAT_HOURS, true, true, 2.5, PIORVANE::PI_FILENAME_RELATIVE, true, true, true, true), 0);
  // Every setting comes before the write, which has to be last to take them into account. "gui 0"
  // stands for a direct export, while the two-name save below gives "gui 1".
  // setSaveExternalFiles() is not called in either case.
  EXPECT_EQ(writer.calls, (Calls{"file " + scratch.path() + "/out.asi", "start 20.5", "end 90", "gui 0", "path 1",
                            "time 3", "cull 1", "angle 2.5", "models 1", "system 4", "write 1"}));

  // Both names: a warning about the other format, and the ASI file over the clock's span.
  writer.calls.clear();
  writer.answer = 1;
  EXPECT_EQ(PIORVANE::saveDataFile("old.fct", "new.asi", DOVeri::PI_COORDSYS_LLA, DOVeri::PI_TIMEFORMAT_ORDINAL, false,
              false, false), 1) << "the writer's answer";
  // The times are the clock's 10 and 250. This form has no arguments for culling, its angle or the
  // kind of path, and the writer is told 0 for all three.
  EXPECT_EQ(writer.calls, (Calls{"file new.asi", "start 10", "end 250", "gui 1", "path 0", "time 4", "cull 0",
                            "angle 0", "models 0", "system 3", "write 0"}));
  EXPECT_EQ(takeLines(), warning("saveDataFile(): ORVANE 10 does not and will not support the FCT format.  Please "
                                 "leave FCT filename empty."));

  // Emptied here and not touched by the three calls that follow, which the last check of the list
  // relies on.
  writer.calls.clear();
  // Without an ASI name there is nothing to write, so the old format name that drew just a warning
  // above is now an error.
  EXPECT_EQ(PIORVANE::saveDataFile("old.fct", "", DOVeri::PI_COORDSYS_LLA, DOVeri::PI_TIMEFORMAT_ORDINAL, false, false,
              false), 1);
  EXPECT_EQ(PIORVANE::saveDataFile("", "", DOVeri::PI_COORDSYS_LLA, DOVeri::PI_TIMEFORMAT_ORDINAL, false, false,
              false), 1);
  EXPECT_EQ(takeLines(), (Lines{error("saveDataFile(): ORVANE 10 does not and will not support the FCT format.  "
                                      "Please leave FCT filename empty and specify an ASI export filename.")[0],
                           error("saveDataFile(): Must specify an ASI filename.")[0]}));
  scenario->initialized = false;
  EXPECT_EQ(PIORVANE::saveDataFile("", "new.asi", DOVeri::PI_COORDSYS_LLA, DOVeri::PI_TIMEFORMAT_ORDINAL, false,
              false, false), 1);
  // The message names exportAsi() although saveDataFile() was called: the two-name form hands over
  // to the export, and the scenario is checked there.
  EXPECT_EQ(takeLines(), error("exportAsi(): scenario not initialized"));
  EXPECT_TRUE(writer.calls.empty());
  host.server.serviceManager().unregisterService(&provider);
}
