/*
 * Drives FileReadPlugin against a recording host and judges it by the requests the host heard, the
 * files read and the numbers answered. The fixture's tests give the plug-in scripted readers,
 * which log each read and answer a set result, so they cover choice of resolver, messages, clock
 * and signals without real file contents. The FileReadPluginReaders tests use the plug-in's own
 * readers on files written to a scratch folder. Throughout, the host's answers are set up first,
 * then StartUp runs, then files are opened, and close releases the plug-in together with the
 * call-backs it left in a global list.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <iostream>
#include <optional>
#include <sstream>
#include "core/text/ByteOrderMark.h"
#include "core/text/LineReader.h"
#include "kelNotify/Notify.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/ScenarioReplacing.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/FileReadPlugin.h"
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asi/MetadataResolver.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "plugins/filereader/engine/FileReader.h"
#include "testing/HeldFifo.h"
#include "testing/LittleAddressSpace.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/ScratchHome.h"
#include "testing/StreamCapture.h"

using FileReaderPlugin::FileReadPlugin;

namespace
{

/// What the scripted readers share with the test: the identifier their files declare and the answer of its
/// query, the resolver last given.
struct ReaderScript
{
  // Given out by getScenarioIdentifier for every file alike, so a test changes it between two
  // opens to make the second file belong to another scenario.
  std::string identifier;
  // Answered by the identifier query, which comes before the read; a value other than 0 makes the
  // open end there with that number.
  int identifierResult = 0;
  // Set by setAppend on whichever reader or clone is used. It is only borrowed for comparison, as
  // the plug-in holds the resolver and releases it.
  AsiInterface::Resolver* resolver = nullptr;
  /// What the read of a file named here (without its folder) does instead: the error lines it sends to the host's
  /// console, then the result it answers.
  std::map<std::string, std::pair<std::vector<std::string>, int>> files;
};

/// A reader of one pattern whose reads answer a set result; it logs its reads.
class ScriptedReader : public FileReaderPlugin::FileReader
{
public:
  // The log, the result and the script belong to the test and must outlive the reader and its
  // clones. The result is a pointer so that a test can change it after the readers are made and
  // the next read answers the new value.
  ScriptedReader(const std::string& extension, std::vector<std::string>* log, const int* result,
                 ReaderScript* script)
    : extension_(extension), log_(log), result_(result), script_(script)
  {
  }
  FileReaderPlugin::FileReaderEngine::Result read(const std::string& path) override
  {
    // For a path without a slash, rfind answers npos, and npos + 1 wraps round to 0, so the whole
    // path is the name: both "run.asi" and "/tmp/run.asi" give "run.asi".
    const std::string name = path.substr(path.rfind('/') + 1);
    // The read is logged before its outcome is looked up, so a read that fails is in the log too.
    // An empty log therefore means that the file was turned down before a reader got to it.
    log_->push_back((append_ ? "append " : "import ") + name);
    const auto scripted = script_->files.find(name);
    if (scripted == script_->files.end())
      return FileReaderPlugin::FileReaderEngine::Result(*result_);
    // The lines go out as errors while the read is still running, so they pass through whatever
    // error handler the plug-in has in place for the time of the read.
    for (const std::string& line : scripted->second.first)
      ZADezuri::notify(line, ZADezuri::NOTIFY_ERROR, "");
    return FileReaderPlugin::FileReaderEngine::Result(scripted->second.second);
  }
  int canReadFile(const std::string& path) const override
  {
    // Compares the end of the path with the extension, dot included and case respected: for
    // "run.asi" the four characters from position 3 on. The path must be longer than the
    // extension, which keeps the subtraction from wrapping and turns down a file named just
    // ".asi".
    return path.size() > extension_.size() && path.compare(path.size() - extension_.size(), extension_.size(), extension_) == 0
             ? CAN_READ
             : OTHER_FORMAT;
  }
  FileReaderPlugin::FileReaderEngine::Result getScenarioIdentifier(const std::string&,
                                                                   std::string& identifier) const override
  {
    identifier = script_->identifier;
    return FileReaderPlugin::FileReaderEngine::Result(script_->identifierResult);
  }
  void setAppend(bool append, AsiInterface::Resolver* resolver) override
  {
    // Kept per reader, so that read can tell an import from an append in the log.
    append_ = append;
    script_->resolver = resolver;
  }
  // The clone starts with append_ false and shares the log, the result and the script, so reads
  // made through a clone are seen by the test as well. The caller owns the new object.
  FileReader* clone() const override { return new ScriptedReader(extension_, log_, result_, script_); }
  void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const override
  {
    // The pattern is the key and its description the value, for example "*.asi" and "Description
    // of .asi". The registration test expects exactly these texts at the host.
    extensions["*" + extension_] = "Description of " + extension_;
  }

private:
  std::string extension_;
  std::vector<std::string>* log_;
  const int* result_;
  ReaderScript* script_;
  bool append_ = false;
};

/// Closes the plug-in and frees the call-backs it gave the host for its actions, which the host owns.
void close(FileReadPlugin& plugin)
{
  // The plug-in is closed before its call-backs are deleted, so it is done with the host by then.
  // The list is global: left filled, it would hold dangling pointers and spoil the next test's
  // count of two.
  plugin.Close();
  for (FunctorTwoParams__* functor : g_FunctorList)
    delete functor;
  g_FunctorList.clear();
}

// Holds the host and the scripted readers' shared state as members and the plug-in as a pointer,
// so that the plug-in is made after the host exists and is gone before the members it refers to
// are destroyed.
class FileReadPluginTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Hands the plug-in its readers in place of the real ones. The readers point at members of the
    // fixture, so changing result_ or script_ in a test takes effect at the next read.
    plugin_ = new FileReadPlugin([this](PUUnzip::Unzip&) {
      std::vector<std::unique_ptr<FileReaderPlugin::FileReader>> readers;
      for (const char* extension : {".zip", ".wam", ".asi", ".csv", ".gpx", ".kp", ".otg", ".pet", ".tle"})
        readers.emplace_back(new ScriptedReader(extension, &reads_, &result_, &script_));
      return readers;
    });
  }
  void TearDown() override
  {
    // Runs also after a test that closed the plug-in itself, so Close has to bear being called
    // again.
    close(*plugin_);
    delete plugin_;
  }

  kelTest::ScratchHome scratch_;
  PITest::RecordingHost host_;
  // One entry a read, "import <name>" or "append <name>", in the order of the reads. Tests clear
  // it between steps.
  std::vector<std::string> reads_;
  int result_ = 0;
  ReaderScript script_;
  FileReadPlugin* plugin_ = nullptr;
};

TEST_F(FileReadPluginTest, StartUpRegistersTheActionsAndAHandlerAndDelegateForEveryPatternInOrder)
{
  EXPECT_EQ(0, plugin_->StartUp());
  // The plug-in leaves one call-back for each of its two actions. The count is right only if the
  // test before emptied the global list.
  EXPECT_EQ(2u, g_FunctorList.size());
  const auto actions = host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, 2);
  ASSERT_EQ(2u, actions.size());
  EXPECT_EQ((std::vector<std::string>{"File Reader", "Show ASI Import"}), actions[0].strings);
  EXPECT_EQ((std::vector<std::string>{"File Reader", "Show ASI Append"}), actions[1].strings);
  std::vector<std::string> parsed;
  for (const auto& call : host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, 0))
    parsed.push_back(call.strings.at(0));
  EXPECT_EQ((std::vector<std::string>{"Ctrl+Shift+I", "Ctrl+Shift+A"}), parsed);

  const auto handlers = host_.callsOf(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER);
  ASSERT_EQ(9u, handlers.size());
  // Sorted by pattern, while the fixture makes its readers beginning with ".zip" and ".wam": the
  // handlers are registered in the order of the pattern map, not in that of the readers.
  const std::vector<std::string> patterns{"*.asi", "*.csv", "*.gpx", "*.kp", "*.otg", "*.pet", "*.tle", "*.wam", "*.zip"};
  for (size_t i = 0; i < patterns.size(); ++i)
  {
    EXPECT_EQ(patterns[i], handlers[i].filePatterns);
    // substr(1) drops the star, so "*.asi" is expected with "Description of .asi".
    EXPECT_EQ("Description of " + patterns[i].substr(1), handlers[i].description);
    EXPECT_EQ(3u, handlers[i].priority);
  }
  EXPECT_EQ(9u, host_.callsOf(PI_SERVERFUNC_COMMON_FILEDELEGATES, 5).size());

  // The host has no stored value here, so the plug-in writes its default once. The next test shows
  // the other case, in which a stored value is not overwritten.
  const auto setValue = host_.callsOf(PI_SERVERFUNC_GUI_SETREGISTRYVALUE);
  ASSERT_EQ(1u, setValue.size());
  EXPECT_EQ("Always Append By Name and Original ID", setValue[0].text);
  EXPECT_EQ("False", setValue[0].text2);
}

TEST_F(FileReadPluginTest, AStoredAppendSettingIsKept)
{
  host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, [](PI_DATA_POINTER_AND_STRING& r) {
    r.text = "yes";
    return &r;
  });
  plugin_->StartUp();
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_GUI_SETREGISTRYVALUE).empty());
}

TEST_F(FileReadPluginTest, FilesWithoutIdentifierAreImportedByFileIdAndAppendedByNameAndOriginalId)
{
  plugin_->StartUp();
  plugin_->openFile_(scratch_.path() + "/a.asi", false);
  // The cast tells the kind of resolver: null would mean that the file is matched in another way
  // than by its id. Its identifier is empty because the file declares none.
  const auto* byId = dynamic_cast<AsiInterface::LliResolver*>(script_.resolver);
  ASSERT_NE(nullptr, byId);
  EXPECT_EQ("", byId->getScenarioIdentifier());
  plugin_->openFile_(scratch_.path() + "/b.asi", true);
  // An append without an identifier cannot be tied to the scenario that came before, so a new
  // resolver of the other kind takes the place of the first.
  EXPECT_NE(nullptr, dynamic_cast<AsiInterface::MetadataResolver*>(script_.resolver));
  EXPECT_EQ(plugin_->resolver(), script_.resolver);
}

TEST_F(FileReadPluginTest, TheResolverOfAScenarioIdentifierIsKeptWhileFilesOfItAreAppended)
{
  plugin_->StartUp();
  script_.identifier = "abc";
  plugin_->openFile_(scratch_.path() + "/a.asi", false);
  AsiInterface::Resolver* first = script_.resolver;
  ASSERT_NE(nullptr, dynamic_cast<AsiInterface::LliResolver*>(first));
  plugin_->openFile_(scratch_.path() + "/b.asi", true);
  // The same object, not merely an equal one: the resolver carries what it learned from the first
  // file into the append.
  EXPECT_EQ(first, script_.resolver);
  // An append of a file with another identifier gets a resolver of its own, still of the kind that
  // goes by file id, which now carries "xyz".
  script_.identifier = "xyz";
  plugin_->openFile_(scratch_.path() + "/c.asi", true);
  const auto* other = dynamic_cast<AsiInterface::LliResolver*>(script_.resolver);
  ASSERT_NE(nullptr, other);
  EXPECT_EQ("xyz", other->getScenarioIdentifier());
}

TEST_F(FileReadPluginTest, TheAlwaysByNameSettingMatchesEveryFileByNameAndOriginalId)
{
  host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE, [](PI_DATA_POINTER_AND_STRING& r) {
    r.text = "On";
    return &r;
  });
  plugin_->StartUp();
  script_.identifier = "abc";
  plugin_->openFile_(scratch_.path() + "/a.asi", false);
  AsiInterface::Resolver* first = script_.resolver;
  // With the setting on, the identifier "abc" no longer leads to matching by file id, and even a
  // plain import uses the resolver by name and original id.
  EXPECT_NE(nullptr, dynamic_cast<AsiInterface::MetadataResolver*>(first));
  plugin_->openFile_(scratch_.path() + "/b.asi", true);
  EXPECT_EQ(first, script_.resolver);
}

TEST_F(FileReadPluginTest, ASecondReadKeepsTheResolverOnlyWhenItAppendsToAScenarioTheResolverStillMatches)
{
  std::string setting;
  // The answer reads the variable anew each time, so a row changes the stored setting without
  // another StartUp. The rows thereby also show that the plug-in asks for the setting when it
  // opens a file.
  host_.answerRecord<PI_DATA_POINTER_AND_STRING>(PI_SERVERFUNC_GUI_GETREGISTRYVALUE,
                                                 [&setting](PI_DATA_POINTER_AND_STRING& r) {
                                                   r.text = setting;
                                                   return &r;
                                                 });
  plugin_->StartUp();
  const struct
  {
    const char* setting;
    const char* identifier;
    bool firstAppends;
    bool secondAppends;
    // Whether the second open must use the very resolver of the first. With the setting off this
    // takes an append and a declared identifier; with it on, in whichever of the spellings, an
    // append alone is enough. A second open that imports starts afresh in each row.
    bool kept;
  } cases[] = {
    {"False", "abc", false, true, true},
    {"False", "abc", false, false, false},
    {"False", "abc", true, true, true},
    {"False", "", true, true, false},
    {"False", "", false, false, false},
    {"TRUE", "abc", true, true, true},
    {"yes", "", false, true, true},
    {"1", "abc", true, false, false},
    {"On", "", false, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.setting) + " '" + c.identifier + "' " + (c.firstAppends ? "append" : "import") +
                 " then " + (c.secondAppends ? "append" : "import"));
    setting = c.setting;
    script_.identifier = c.identifier;
    // All rows run on one plug-in, so a first open that appends may itself find a resolver left by
    // the row before. Only the step from the first open to the second is compared.
    plugin_->openFile_(scratch_.path() + "/a.asi", c.firstAppends);
    AsiInterface::Resolver* first = script_.resolver;
    ASSERT_NE(nullptr, first);
    plugin_->openFile_(scratch_.path() + "/b.asi", c.secondAppends);
    EXPECT_EQ(c.kept, first == script_.resolver);
    // The plug-in must hold the same resolver that it gave the reader, since the next append
    // decides on the one it holds.
    EXPECT_EQ(plugin_->resolver(), script_.resolver);
  }
}

TEST_F(FileReadPluginTest, CloseReleasesTheFactoryAndTheResolverAndMayComeTwice)
{
  plugin_->StartUp();
  // The file need not exist, as the scripted reader never opens it. The open is there to create a
  // resolver, so that its release by Close can be seen.
  plugin_->openFile_("run.asi", false);
  ASSERT_NE(nullptr, plugin_->resolver());
  EXPECT_EQ(0, plugin_->Close());
  EXPECT_EQ(nullptr, plugin_->readerFactory());
  EXPECT_EQ(nullptr, plugin_->resolver());
  EXPECT_EQ(0, plugin_->Close());
}

TEST_F(FileReadPluginTest, AFileNoReaderTakesFailsAndTheErrorHandlerIsPutBack)
{
  plugin_->StartUp();
  // The plug-in puts its own error handler in place around an open. It has to restore the one
  // found here on the early way out too, or later errors would still go to a handler meant for one
  // file.
  const auto before = kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR);
  EXPECT_EQ(-1, plugin_->openFile_(scratch_.file("a.unknown"), false));
  EXPECT_EQ(before, kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR));
  EXPECT_TRUE(reads_.empty());
}

TEST_F(FileReadPluginTest, AFileRefusedBeforeItsReadKeepsTheResolverAndLeavesTheClockAlone)
{
  plugin_->StartUp();
  plugin_->openFile_(scratch_.path() + "/a.asi", false);
  // Both the resolver and the handler are noted before the refused files come, since each row must
  // leave both untouched.
  AsiInterface::Resolver* const kept = plugin_->resolver();
  ASSERT_NE(nullptr, kept);
  // The first open moved the clock and was logged. Both records are emptied so that the checks
  // after the loop speak of the refused files alone.
  host_.clearRequests();
  reads_.clear();
  const auto before = kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR);
  const struct
  {
    const char* file;
    int identifierResult;
    // No reader takes "b.unknown", hence -1. For "b.asi" the identifier query fails with 6 or -1,
    // and the open answers that same number without reading.
    int result;
  } cases[] = {{"b.unknown", 0, -1}, {"b.asi", 6, 6}, {"b.asi", -1, -1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.identifierResult));
    script_.identifierResult = c.identifierResult;
    EXPECT_EQ(c.result, plugin_->openFile_(scratch_.path() + "/" + c.file, true));
    EXPECT_EQ(kept, plugin_->resolver());
    EXPECT_EQ(before, kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR));
  }
  // Checked after all rows: not one of the three led to a read, to a request that moves the clock
  // or to an announcement of an append.
  EXPECT_TRUE(reads_.empty());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_DATA_CLOCK, 4).empty());
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_COMMON_SERVICES, 0).empty());
}

TEST_F(FileReadPluginTest, AReadMovesTheClockToItsBeginOrInThePlottingProgramToItsEnd)
{
  plugin_->StartUp();
  // The clock's requests are told apart by number: 12 asks for the begin, answered with 10, 14
  // asks for the end, answered with 90, and 4 is the move that the test collects.
  host_.answer(PI_SERVERFUNC_DATA_CLOCK, 12, [](PI_DATA_CATCHALL& r) {
    r.doubles[0] = 10.0;
    return &r;
  });
  host_.answer(PI_SERVERFUNC_DATA_CLOCK, 14, [](PI_DATA_CATCHALL& r) {
    r.doubles[0] = 90.0;
    return &r;
  });
  // A result other than 0 is handed back as it is, and the clock still moves: the first of the
  // four moves below belongs to this read.
  result_ = 7;
  EXPECT_EQ(7, plugin_->openFile_("run.asi", false));
  int32_t application = 0;
  // Answers from the variable, so the loop can let the plug-in believe that it runs in another
  // program for each read.
  host_.answerRecord<int32_t>(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, [&application](int32_t& id) {
    id = application;
    return &id;
  });
  result_ = 0;
  for (const ZADezuri::PIApplicationHost_t host : {ZADezuri::PI_APPLICATIONHOST_LINTRA10, ZADezuri::PI_APPLICATIONHOST_LINTRA,
                                                   ZADezuri::PI_APPLICATIONHOST_ORVANE10})
  {
    application = host;
    plugin_->openFile_("run.asi", true);
  }
  const auto moves = host_.callsOf(PI_SERVERFUNC_DATA_CLOCK, 4);
  // One move for the read that answered 7 and one for each host in the loop. The two LINTRA hosts
  // are moved to 90, the end, and ORVANE10 to 10, the begin.
  ASSERT_EQ(4u, moves.size());
  EXPECT_EQ((std::vector<double>{10.0, 0.0}), moves[0].doubles);
  EXPECT_EQ((std::vector<double>{90.0, 0.0}), moves[1].doubles);
  EXPECT_EQ((std::vector<double>{90.0, 0.0}), moves[2].doubles);
  EXPECT_EQ((std::vector<double>{10.0, 0.0}), moves[3].doubles);
  EXPECT_EQ((std::vector<std::string>{"import run.asi", "append run.asi", "append run.asi", "append run.asi"}), reads_);
}

TEST_F(FileReadPluginTest, OnlyASuccessfulAppendIsAnnouncedToTheSignalService)
{
  plugin_->StartUp();
  plugin_->openFile_("run.asi", false);
  // The import succeeded, yet the signal service was not asked for: a good result alone does not
  // lead to an announcement.
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_COMMON_SERVICES, 0).empty());
  plugin_->openFile_("run.asi", true);
  const auto binds = host_.callsOf(PI_SERVERFUNC_COMMON_SERVICES, 0);
  ASSERT_EQ(1u, binds.size());
  EXPECT_EQ("orvaneid/PluginClient/SignalService/1.0", binds[0].strings.at(0));
  EXPECT_EQ(1u, host_.callsOf(PI_SERVERFUNC_COMMON_SERVICES, 1).size());
  // 2 stands for a file loaded with errors. The append is read, but the count of requests for the
  // service stays at the one of the append before.
  result_ = 2;
  plugin_->openFile_("run.asi", true);
  EXPECT_EQ(1u, host_.callsOf(PI_SERVERFUNC_COMMON_SERVICES, 0).size());
}

TEST_F(FileReadPluginTest, TheAppendIsAnnouncedWithTheErrorHandlerOfBeforeTheReadInPlace)
{
  plugin_->StartUp();
  const auto before = kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR);
  std::vector<std::shared_ptr<kelNotify::NotifyHandler>> atBind;
  // The handler is noted at the moment the service is asked for, which is the only time the order
  // can be seen: after the open, the old handler would be back in either order.
  host_.answer(PI_SERVERFUNC_COMMON_SERVICES, 0, [&atBind](PI_DATA_CATCHALL& r) {
    atBind.push_back(kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR));
    return &r;
  });
  EXPECT_EQ(0, plugin_->openFile_("run.asi", true));
  ASSERT_EQ(1u, atBind.size());
  EXPECT_EQ(before, atBind[0]);
}

/// What the user was told by the host's calls since the last clearing: "box <title>: <text>" for each message box,
/// "toast <text>" for each text over the view.
std::vector<std::string> toldOf(const PITest::RecordingHost& host)
{
  std::vector<std::string> told;
  // The requests are gone through in the order the host heard them, so a comparison with the list
  // also checks what came first where both a toast and a box are told.
  for (const PITest::RecordedRequest& call : host.requests())
  {
    if (call.code == PI_SERVERFUNC_COMMON_DEBUGMSGBOX)
      told.push_back("box " + call.text + ": " + call.text2);
    else if (call.code == PI_SERVERFUNC_COMMON_TOAST)
      told.push_back("toast " + call.strings.at(0));
  }
  return told;
}

/// Answers that the host showed each toast.
void showToasts(PITest::RecordingHost& host)
{
  host.answer(PI_SERVERFUNC_COMMON_TOAST, 0, [](PI_DATA_CATCHALL& r) {
    // 0 in this place says that the text was shown. Any test that expects toasts alone sets this
    // up, as the plug-in falls back to a box when the host answers that it showed nothing.
    r.ints[1] = 0;
    return &r;
  });
}

TEST_F(FileReadPluginTest, EveryRoadOfTheReaderTellsWhatBecameOfTheFileAsFileOpenDoes)
{
  plugin_->StartUp();
  showToasts(host_);
  std::string chosen;
  // Stands in for the user's choice in the file dialog. The variable is read at each dialog, so a
  // test can choose other files without a new answer.
  host_.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [&chosen](PI_DATA_CATCHALL& r) {
    r.strings.back() = chosen;
    return &r;
  });
  const std::string advice = "\n\nCheck console for messages about the file load.";
  const struct
  {
    int result;
    std::string import;  ///< what an import of run.asi is told; an append and the open-location call say the same
    std::string append;
  } cases[] = {
    {0, "toast Successfully opened files: run.asi", "toast Successfully appended files: run.asi"},
    {2, "toast Opened files with errors: run.asi\nThe errors are in the console: View > Console.",
     "toast Appended files with errors: run.asi\nThe errors are in the console: View > Console."},
    {1, "toast Loading of run.asi was cancelled. What was read before the cancel stays loaded.", ""},
    {-1, "box Problem Loading File: run.asi did not load.\nFailed to load file due to errors." + advice, ""},
    {-2, "box Problem Loading File: run.asi did not load.\nStopped after encountering too many errors." + advice, ""},
  };
  for (const auto& row : cases)
  {
    result_ = row.result;
    // An empty cell in the table means that an append is told in the same words as an import,
    // which holds for cancelled and failed reads.
    const std::string append = row.append.empty() ? row.import : row.append;
    // The three ways in: the import action, the append action and a call to open a location. The
    // last takes the name as its argument and does not go through the dialog.
    const std::pair<std::function<void()>, std::string> roads[] = {
      {[this] { plugin_->onCmdImportFile(nullptr, nullptr); }, row.import},
      {[this] { plugin_->onCmdAppendFile(nullptr, nullptr); }, append},
      {[this] { plugin_->openLocation("run.asi", 0, DOVeri::PINetworkProtocol_t(0)); }, row.import},
    };
    chosen = "run.asi";
    for (const auto& [open, told] : roads)
    {
      // Emptied before each open, so that the list below holds the words of this open alone and a
      // second message would be noticed.
      host_.clearRequests();
      open();
      EXPECT_EQ(std::vector<std::string>{told}, toldOf(host_)) << row.result;
    }
  }
  // Five results by three roads: none of the opens may be skipped, not even those after a failed
  // or cancelled one.
  EXPECT_EQ(15u, reads_.size());
}

TEST_F(FileReadPluginTest, TheScenariosOwnFileIsNotAppendedToItAgainAndTheBoxSaysWhy)
{
  plugin_->StartUp();
  showToasts(host_);
  const std::string scenario = scratch_.file("run.asi");
  const std::string other = scratch_.file("other.asi");
  for (const std::string& file : {scenario, other})
    std::ofstream(file) << "Version 9\n";
  bool initialized = true;
  host_.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [&initialized](PI_DATA_CATCHALL& r) {
    r.ints[0] = initialized ? 1 : 0;
    return &r;
  });
  // The host names the scenario's file here. That is all the plug-in has to go by in the first
  // row, as it has not read the file itself yet.
  host_.answer(PI_SERVERFUNC_DATA_SCENARIOPROPS, 0, [&scenario](PI_DATA_CATCHALL& r) {
    r.strings[0] = scenario;
    return &r;
  });
  std::string chosen;
  host_.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [&chosen](PI_DATA_CATCHALL& r) {
    r.strings.back() = chosen;
    return &r;
  });
  // The text differs from the scenario's path while the file is the same, so comparing the two
  // texts would not be enough to refuse the append.
  const std::string sameByAnotherName = scratch_.path() + "/./run.asi";
  const struct
  {
    const char* what;
    std::string file;
    bool append;
    bool initialized;
    bool refused;
  } cases[] = {
    {"the scenario's file appended by another name", sameByAnotherName, true, true, true},
    {"another file appended", other, true, true, false},
    {"the scenario's file opened anew", sameByAnotherName, false, true, false},
    {"the file appended where no scenario is", sameByAnotherName, true, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Decides whether the host says that there is a scenario. Without one, the same file may be
    // appended, although the host still gives its name.
    initialized = c.initialized;
    reads_.clear();
    host_.clearRequests();
    chosen = c.file;
    if (c.append)
      plugin_->onCmdAppendFile(nullptr, nullptr);
    else
      plugin_->onCmdImportFile(nullptr, nullptr);
    // A refusal comes before the read, so the log is empty exactly in the refused row.
    EXPECT_EQ(c.refused, reads_.empty());
    const std::vector<std::string> told = toldOf(host_);
    ASSERT_EQ(1u, told.size());
    const std::string reason =
      "The file \"" + sameByAnotherName + "\" is already loaded into the scenario; it was not appended again.";
    if (c.refused)
    {
      EXPECT_EQ("box Problem Loading File: " + sameByAnotherName + " did not load.\n" + reason +
                  "\n\nCheck console for messages about the file load.", told[0]) << "the refusal alone";
    }
    else
    {
      // The words for the other rows are checked elsewhere; here it only matters that they are not
      // the box of a file that did not load.
      EXPECT_NE(0u, told[0].find("box Problem Loading File: " + sameByAnotherName)) << told[0];
    }
  }
}

TEST_F(FileReadPluginTest, AFileReadIntoTheScenarioIsNotAppendedAgainUntilTheScenarioCloses)
{
  plugin_->StartUp();
  for (const char* name : {"run.asi", "other.asi", "bad.asi", "export.asi"})
    std::ofstream(scratch_.file(name)) << "Version 9\n";
  // The read of this file tells one line and answers -1, which lets a step fail to open without
  // changing the result of the other files.
  script_.files["bad.asi"] = {{"bad.asi: nothing was read."}, -1};
  bool initialized = true;
  host_.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [&initialized](PI_DATA_CATCHALL& r) {
    r.ints[0] = initialized ? 1 : 0;
    return &r;
  });
  // The plug-in remembers the files it read besides asking the host for this name. The steps
  // change the name to tell the two apart: after the export, run.asi is refused from memory and
  // export.asi because the host names it.
  std::string scenario = scratch_.file("run.asi");
  host_.answer(PI_SERVERFUNC_DATA_SCENARIOPROPS, 0, [&scenario](PI_DATA_CATCHALL& r) {
    r.strings[0] = scenario;
    return &r;
  });
  using Result = FileReaderPlugin::FileReaderEngine::Result;
  // The steps run in turn on one scenario.
  const struct
  {
    const char* what;
    const char* file;
    bool append;
    // Runs just before the step's open and changes what the host answers or sends the event that
    // closes the scenario.
    std::function<void()> before;
    Result result;
  } steps[] = {
    {"the scenario's file opened", "run.asi", false, [] {}, Result::READ},
    {"another file appended", "other.asi", true, [] {}, Result::READ},
    {"that file appended again", "other.asi", true, [] {}, Result::REFUSED},
    {"that file appended by another name", "./other.asi", true, [] {}, Result::REFUSED},
    {"the first file appended after an export renamed the scenario", "run.asi", true,
     [&] { scenario = scratch_.file("export.asi"); }, Result::REFUSED},
    {"the export appended", "export.asi", true, [] {}, Result::REFUSED},
    {"a file that fails to open anew", "bad.asi", false, [] {}, Result::FAILED},
    {"the appended file after the failed open, which kept the scenario", "other.asi", true, [] {}, Result::REFUSED},
    {"the appended file after the host closed the scenario", "other.asi", true,
     [&] { plugin_->listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr); }, Result::READ},
    {"the first file appended where no scenario is", "run.asi", true, [&] { initialized = false; }, Result::READ},
    {"the first file appended again to the scenario it began", "run.asi", true, [&] { initialized = true; },
     Result::REFUSED},
    {"the first file appended again where the scenario is gone", "run.asi", true, [&] { initialized = false; },
     Result::READ},
    {"another file opened anew", "other.asi", false, [&] { initialized = true; }, Result::READ},
    {"the first file appended to the scenario of the other", "run.asi", true, [&] { scenario = ""; }, Result::READ},
  };
  // The order matters, as each step relies on what the earlier ones left. other.asi is read in the
  // second step, refused in the next two and after the failed open, and read once more when
  // PI_APPEVENT_CLOSEFILE has emptied the memory. Near the end, run.asi is refused only while the
  // scenario it began is there, and is taken again by the scenario that other.asi began.
  for (const auto& step : steps)
  {
    SCOPED_TRACE(step.what);
    step.before();
    reads_.clear();
    const std::string file = scratch_.path() + "/" + step.file;
    EXPECT_EQ(step.result, plugin_->openFile_(file, step.append));
    // A read that fails is still logged, so bad.asi leaves an entry and only a refusal leaves
    // none.
    EXPECT_EQ(step.result == Result::REFUSED, reads_.empty());
  }
}

TEST_F(FileReadPluginTest, FilesImportedTogetherAreToldTogetherAndTheFirstThatDoesNotLoadEndsTheImport)
{
  plugin_->StartUp();
  showToasts(host_);
  host_.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [](PI_DATA_CATCHALL& r) {
    // The dialog gives several files as one text, parted by semicolons. One message names all
    // three.
    r.strings.back() = "a.asi;b.csv;c.pet";
    return &r;
  });
  plugin_->onCmdImportFile(nullptr, nullptr);
  EXPECT_EQ(std::vector<std::string>{"toast Successfully opened files: a.asi, b.csv, c.pet"}, toldOf(host_));

  reads_.clear();
  host_.clearRequests();
  result_ = -1;
  plugin_->onCmdImportFile(nullptr, nullptr);
  // b.csv and c.pet are not tried after the failure. The first file is logged as an append because
  // several files chosen together are appended one by one to an emptied scenario.
  EXPECT_EQ(std::vector<std::string>{"append a.asi"}, reads_);
  EXPECT_EQ(std::vector<std::string>{"box Problem Loading File: a.asi did not load.\nFailed to load file due to errors."
                                     "\n\nCheck console for messages about the file load."},
            toldOf(host_));
}

TEST_F(FileReadPluginTest, TheBoxOfAFileThatDoesNotLoadAfterOneWithErrorsQuotesItsOwnReasonsInFull)
{
  plugin_->StartUp();
  showToasts(host_);
  std::string chosen;
  host_.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [&chosen](PI_DATA_CATCHALL& r) {
    r.strings.back() = chosen;
    return &r;
  });
  std::vector<std::string> badLines;
  // Six lines, so the test would notice if the box of b.asi quoted those of a.asi, or if the
  // console left some of them out.
  for (int line = 1; line <= 6; ++line)
    badLines.push_back("a.asi:" + std::to_string(line) + ": Unknown keyword");
  const std::vector<std::string> refusal = {"b.asi is not ASI text: it is written in UTF-16.",
    "b.asi: nothing was read."};
  script_.files["a.asi"] = {badLines, 2};
  script_.files["b.asi"] = {refusal, -1};
  // c.asi is scripted to load without a word. c2.asi, used further down, is not in the map at all
  // and answers result_, which is 0, so it loads cleanly just the same.
  script_.files["c.asi"] = {{}, 0};
  script_.files["a2.asi"] = {badLines, 2};
  const struct
  {
    std::string chosen;
    // Compared in full, so the box must hold the lines of the failing file and no others, and a
    // toast must name the files with errors in the order chosen.
    std::string told;
  } cases[] = {
    // The file that fails after one with errors: its own lines, its reader's line, and none of the other file's.
    {"a.asi;b.asi", "box Problem Loading File: b.asi did not load.\n" + refusal[0] + "\n" + refusal[1] +
                      "\nFailed to load file due to errors.\n\nCheck console for messages about the file load."},
    // A file with errors before one that loads cleanly: the import is told as one with errors all the same.
    // Only the file with errors is named among them.
    {"a.asi;c.asi", "toast Opened files with errors: a.asi\nThe errors are in the console: View > Console."},
    {"c.asi;a.asi", "toast Opened files with errors: a.asi\nThe errors are in the console: View > Console."},
    {"c.asi;a.asi;c2.asi;a2.asi",
     "toast Opened files with errors: a.asi, a2.asi\nThe errors are in the console: View > Console."},
  };
  for (const auto& row : cases)
  {
    chosen = row.chosen;
    host_.clearRequests();
    plugin_->onCmdImportFile(nullptr, nullptr);
    EXPECT_EQ(std::vector<std::string>{row.told}, toldOf(host_)) << row.chosen;
  }
  // On the console, each file's lines follow its name.
  chosen = "c.asi;a.asi";
  host_.clearRequests();
  plugin_->onCmdImportFile(nullptr, nullptr);
  std::vector<std::string> console;
  for (const PITest::RecordedRequest& call : host_.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 2))
    console.push_back(call.strings.at(0));
  std::vector<std::string> expected = {"Reading c.asi:\n", "Reading a.asi:\n"};
  // The six lines belong under "Reading a.asi:", and nothing stands between the two headings
  // because c.asi had no complaint. The closing words come once for the whole import, not once for
  // each file.
  expected.insert(expected.end(), badLines.begin(), badLines.end());
  expected.push_back("File was loaded but errors were detected.  Check console for messages.\n");
  EXPECT_EQ(expected, console);
}

/// The host's signal service as a listener whose work a replaced scenario would take keeps the scenario, or lets it
/// go: it answers each announcement that a file replaces the scenario, and keeps the files announced.
class ScenarioKeepingSignals : public PluginClient::Interfaces::SignalInterface
{
public:
  // The four calls that register and remove listeners do nothing, since this object is itself the
  // one listener that the test needs.
  int addCallback(const std::string&, PluginClient::Interfaces::SignalCallback*) override { return 0; }
  int removeCallback(const std::string&, PluginClient::Interfaces::SignalCallback*) override { return 0; }
  int addGlobalCallback(PluginClient::Interfaces::SignalCallback*) override { return 0; }
  int removeGlobalCallback(PluginClient::Interfaces::SignalCallback*) override { return 0; }
  // Claims a listener for every signal, so a caller that asks first is not led to leave out the
  // announcement.
  bool hasCallbacks(const std::string&) const override { return true; }
  int fireCallbacks(const std::string& signal, PluginClient::Interfaces::SignalData* data) override
  {
    // Both the type of the data and the name of the signal must fit. Other signals fall through
    // unrecorded, and a null pointer gives null from the cast, so it is ignored as well.
    if (auto* replacing = dynamic_cast<PluginClient::Interfaces::ScenarioReplacing*>(data);
        replacing && signal == PluginClient::Interfaces::SCENARIO_REPLACING)
    {
      announced.push_back(replacing->file);
      // The answer travels back in the data object, not in the return value, which is 0 either
      // way.
      replacing->kept = keep;
    }
    return 0;
  }
  bool keep = false;
  // Filled whether the scenario is kept or let go, so a test can tell a file that was not
  // announced from one that was announced and turned down.
  std::vector<std::string> announced;
};

// A file is read in place of the scenario shown only once the listeners of the signal service let it go: kept (a
// user who keeps an editor's unapplied edits), the read counts as cancelled and nothing of the scenario goes. An
// append replaces nothing and is not announced; files imported together are announced once, by the first.
TEST_F(FileReadPluginTest, AFileIsReadInPlaceOfTheScenarioOnlyWhereNoListenerKeepsIt)
{
  plugin_->StartUp();
  showToasts(host_);
  ScenarioKeepingSignals signals;
  host_.answer(PI_SERVERFUNC_COMMON_SERVICES, 0, [&signals](PI_DATA_CATCHALL& r) {
    // Connects the service at once, inside the request, so the plug-in has the listener's answer
    // before it goes on to read. The object lives on the test's stack and must outlast the opens.
    static_cast<ZADezuri::ServiceClient*>(r.pointers[0])->onServiceConnected(&signals);
    r.ints[1] = 0;
    return &r;
  });
  // There has to be a scenario for a file to replace.
  host_.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [](PI_DATA_CATCHALL& r) {
    r.ints[0] = 1;
    return &r;
  });
  for (const bool keep : {true, false})
  {
    reads_.clear();
    signals.announced.clear();
    signals.keep = keep;
    // Kept, the open counts as cancelled and the reader is not reached, though the file was
    // announced. Let go, the same file is read.
    EXPECT_EQ(keep ? FileReaderPlugin::FileReaderEngine::CANCELED : FileReaderPlugin::FileReaderEngine::READ,
      plugin_->openFile_("next.asi", false)) << keep;
    EXPECT_EQ(keep ? std::vector<std::string>{} : std::vector<std::string>{"import next.asi"}, reads_) << keep;
    EXPECT_EQ(std::vector<std::string>{"next.asi"}, signals.announced) << keep;
  }
  signals.announced.clear();
  // The listener would keep the scenario if it were asked. The append is read all the same, which
  // shows that it was not.
  signals.keep = true;
  EXPECT_EQ(FileReaderPlugin::FileReaderEngine::READ, plugin_->openFile_("more.asi", true));
  EXPECT_TRUE(signals.announced.empty());

  // Kept, nothing of the file was read, which every road tells: the host's open delegate, the plug-in's own open of
  // one file and of files imported together. A cancel of the read itself is told as one.
  const std::string keptScenario = " was cancelled before anything of it was read. The scenario stays as it was.";
  FileReadPlugin::AsiExportDelegate delegate(*plugin_);
  for (const bool readCancelled : {false, true})
  {
    // The two cancels are produced in turn: either the listener keeps the scenario and the read
    // would have succeeded, or the listener lets go and the read itself answers 1.
    signals.keep = !readCancelled;
    result_ = readCancelled ? 1 : 0;
    EXPECT_EQ(1, delegate.processFileWithOptions("next.asi", {})) << readCancelled;
    EXPECT_TRUE(delegate.lastOpenCancelled()) << readCancelled;
    // Both cancels give the same number and the same lastOpenCancelled. This is what lets the host
    // choose between "stays as it was" and "what was read stays loaded".
    EXPECT_EQ(!readCancelled, delegate.lastOpenCancelledBeforeReading()) << readCancelled;
    host_.clearRequests();
    plugin_->openLocation("next.asi", 0, DOVeri::PINetworkProtocol_t(0));
    EXPECT_EQ(std::vector<std::string>{readCancelled
        ? "toast Loading of next.asi was cancelled. What was read before the cancel stays loaded."
        : "toast Loading of next.asi" + keptScenario}, toldOf(host_)) << readCancelled;
  }
  // A read would succeed, so a cancel of the import can come from the listener alone.
  result_ = 0;
  signals.keep = true;
  reads_.clear();
  signals.announced.clear();
  host_.clearRequests();
  host_.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [](PI_DATA_CATCHALL& r) {
    r.strings.back() = "a.asi;b.csv";
    return &r;
  });
  plugin_->onCmdImportFile(nullptr, nullptr);
  EXPECT_EQ(std::vector<std::string>{"a.asi"}, signals.announced);
  EXPECT_TRUE(reads_.empty());
  // Importing several files deletes the scenario before the first is appended. That must wait for
  // the listener's answer, or the scenario would be gone although the user chose to keep it.
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_DATA_DELETESCENARIO).empty());
  EXPECT_EQ(std::vector<std::string>{"toast Loading of a.asi" + keptScenario}, toldOf(host_));
}

TEST_F(FileReadPluginTest, WhereTheHostShowsNoTextOverTheViewWhatNeedsTellingComesInABox)
{
  plugin_->StartUp();
  host_.answer(PI_SERVERFUNC_COMMON_TOAST, 0, [](PI_DATA_CATCHALL& r) {
    // 1 says that the host did not show the text, the opposite of what showToasts answers.
    r.ints[1] = 1;
    return &r;
  });
  result_ = 2;
  plugin_->openLocation("run.asi", 0, DOVeri::PINetworkProtocol_t(0));
  const std::string text = "Opened files with errors: run.asi\nThe errors are in the console: View > Console.";
  // The toast is tried first and the same text then comes in a box, with a title of its own,
  // because errors must not go unnoticed.
  EXPECT_EQ((std::vector<std::string>{"toast " + text, "box File Loaded With Errors: " + text}), toldOf(host_));
  // The word that a file opened cleanly needs no answer: it stays unsaid.
  host_.clearRequests();
  result_ = 0;
  plugin_->openLocation("run.asi", 0, DOVeri::PINetworkProtocol_t(0));
  EXPECT_EQ(std::vector<std::string>{"toast Successfully opened files: run.asi"}, toldOf(host_));
}

TEST_F(FileReadPluginTest, TheOpenDelegateAppendsOnATrueTokenAndReportsOnTheConsole)
{
  plugin_->StartUp();
  FileReadPlugin::AsiExportDelegate delegate(*plugin_);
  EXPECT_EQ(nullptr, delegate.createEditor(nullptr));
  // A file read with errors stays loaded: the host hears that it opened; of a cancelled one, that the user cancelled,
  // which the delegate tells apart from the number it answers, until its next open.
  const std::vector<std::tuple<int, std::string, int, int, bool>> reports{
    {1, "File loading canceled by user.\n", ZADezuri::NOTIFY_WARN, 1, true},
    {2, "File was loaded but errors were detected.  Check console for messages.\n", ZADezuri::NOTIFY_ERROR, 0, false},
    {1, "File loading canceled by user.\n", ZADezuri::NOTIFY_WARN, 1, true},
    {-1, "Failed to load file due to errors.  Check console for messages.\n", ZADezuri::NOTIFY_ERROR, -1, false},
    {-2, "Stopped after encountering too many errors.  Check console for messages.\n", ZADezuri::NOTIFY_ERROR, -2,
      false}};
  for (const auto& [result, text, severity, answer, cancelled] : reports)
  {
    host_.clearRequests();
    result_ = result;
    // "True" for the option makes the open an append, which the log at the end of the test
    // confirms.
    EXPECT_EQ(answer, delegate.processFileWithOptions("run.asi", {{"Append", "True"}}));
    EXPECT_EQ(cancelled, delegate.lastOpenCancelled()) << result;
    const auto notices = host_.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 2);
    ASSERT_EQ(1u, notices.size());
    EXPECT_EQ(text, notices[0].strings.at(0));
    EXPECT_EQ(severity, notices[0].ints.at(1));
  }
  // Neither a clean read nor the result 3 puts words on the console, and both numbers are handed
  // back unchanged.
  for (int result : {0, 3})
  {
    host_.clearRequests();
    result_ = result;
    EXPECT_EQ(result, delegate.processFileWithOptions("run.asi", {{"Append", "False"}}));
    EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 2).empty());
  }
  // Without the option the file is imported. The log then holds five appends from the table, two
  // imports for "False" and this one.
  delegate.processFileWithOptions("run.asi", {});
  EXPECT_EQ((std::vector<std::string>{"append run.asi", "append run.asi", "append run.asi", "append run.asi",
                                      "append run.asi", "import run.asi", "import run.asi", "import run.asi"}),
            reads_);
}

TEST_F(FileReadPluginTest, TheDialogOpensTheChosenFilesInOrderAsOneScenario)
{
  plugin_->StartUp();
  // The empty parts before, between and after the names are dropped, which leaves a.asi and b.csv.
  std::string chosen = ";a.asi;;b.csv;";
  host_.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [&chosen](PI_DATA_CATCHALL& r) {
    r.strings.back() = chosen;
    return &r;
  });
  EXPECT_EQ(1, plugin_->onCmdImportFile(nullptr, nullptr));
  // The scenario is deleted once and both files are then appended to the empty one. Importing the
  // second would have thrown away the first.
  EXPECT_EQ((std::vector<std::string>{"append a.asi", "append b.csv"}), reads_);
  EXPECT_EQ(1u, host_.callsOf(PI_SERVERFUNC_DATA_DELETESCENARIO).size());
  const auto dialog = host_.callsOf(PI_SERVERFUNC_COMMON_FILEDIALOG, 0);
  ASSERT_EQ(1u, dialog.size());
  EXPECT_EQ("Import Files", dialog[0].strings.at(0));
  EXPECT_EQ("LastFileReaderDirectory", dialog[0].strings.at(1));
  EXPECT_EQ("SETTINGS", dialog[0].strings.at(3));
  EXPECT_EQ(1, dialog[0].ints.at(1));

  reads_.clear();
  host_.clearRequests();
  chosen = "c.asi";
  plugin_->onCmdImportFile(nullptr, nullptr);
  EXPECT_EQ(std::vector<std::string>{"import c.asi"}, reads_);
  // A single file is simply imported, and the plug-in does not ask the host to delete the scenario
  // itself.
  EXPECT_TRUE(host_.callsOf(PI_SERVERFUNC_DATA_DELETESCENARIO).empty());

  reads_.clear();
  chosen = "d.asi;e.asi";
  plugin_->onCmdAppendFile(nullptr, nullptr);
  EXPECT_EQ((std::vector<std::string>{"append d.asi", "append e.asi"}), reads_);
  EXPECT_EQ("Append Files", host_.callsOf(PI_SERVERFUNC_COMMON_FILEDIALOG, 0).back().strings.at(0));

  reads_.clear();
  // An empty choice, as when no file was picked, must not lead to a read.
  chosen = "";
  plugin_->onCmdImportFile(nullptr, nullptr);
  EXPECT_TRUE(reads_.empty());
}

TEST(FileReadPluginReaders, TheLastWordsOnTheConsoleSayWhatBecameOfTheFile)
{
  kelTest::ScratchHome scratch;
  PITest::RecordingHost host;
  // The real readers create entities through the host and use the id it answers. 42 will do for
  // all, as nothing here looks an entity up again.
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_ADDDATAPOINT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.int1 = 0;
    return &record;
  });
  FileReadPlugin plugin;
  plugin.StartUp();
  FileReadPlugin::AsiExportDelegate delegate(plugin);
  const std::string loaded = "File was loaded but errors were detected.  Check console for messages.\n";
  const std::string failed = "Failed to load file due to errors.  Check console for messages.\n";
  const std::string platform = "Version 24\nCoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\nPlatformID 1\n"
                               "PlatformName 1 Alpha\nPlatformData 1 0 10 20 0\nPlatformData 1 10 10 20 0\n";
  const struct
  {
    const char* what;
    std::string name;
    // The image is given with its length of 16 bytes because it holds NUL bytes, at which a plain
    // literal would end.
    std::string content;
    int answer;
    std::vector<std::string> reasons;
    std::string lastWords;
    bool fifo = false;  ///< a FIFO of the name, its writer held, instead of a file of the content
  } cases[] = {
    {"all but a bad line loaded", "partial.asi", platform + "PlatformData 1 hello 10 20 0\n", 0,
     {"Line 9 PlatformData: Time format not recognized.\n"}, loaded},
    {"an empty file", "empty.asi", "", -1, {"The file \"%\" is empty.\n"}, failed},
    {"a garbage file", "garbage.asi", "\x7f\x01ELF garbage\n", -1, {"Unsupported format for the file \"%\"\n"},
     failed},
    {"a FIFO", "fifo.asi", "", -1, {"File \"%\" cannot be read: Not a regular file\n"}, failed, true},
    {"a first line at the bound", "bound.asi", std::string(kelCore::MAX_LINE_LENGTH, 'x') + "\nVersion 24\n", -1,
     {"Unsupported format for the file \"%\"\n"}, failed},
    {"a table of values renamed", "values.asi", "time,lat,lon\n0,10,20\n", -1,
     {"Unsupported format for the file \"%\"\n"}, failed},
    {"an image renamed", "picture.asi", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), -1,
     {"Unsupported format for the file \"%\"\n"}, failed},
    {"a first line a byte past the bound", "long.asi", std::string(kelCore::MAX_LINE_LENGTH + 1, 'x') + "\nVersion 24\n",
     -1, {"Unsupported format for the file \"%\": a line before its first command is longer than 1048576 bytes\n"},
     failed},
    {"a later line at the bound", "later.asi",
     platform + "# " + std::string(kelCore::MAX_LINE_LENGTH - 2, 'x') + "\nPlatformData 1 hello 10 20 0\n", 0,
     {"Line 10 PlatformData: Time format not recognized.\n"}, loaded},
    {"a later line a byte past the bound", "cut.asi",
     platform + "# " + std::string(kelCore::MAX_LINE_LENGTH - 1, 'x') + "\nPlatformData 1 hello 10 20 0\n", -1,
     {"Reading stopped at line 9: Line 9 is longer than 1048576 bytes\n",
      "Reading of % stopped after line 8; the data read up to there stay loaded\n"},
     failed},
  };
  for (const auto& row : cases)
  {
    std::optional<kelTest::HeldFifo> fifo;
    // Only the name is taken from the scratch folder, since writing content there would make a
    // regular file of it. The pipe is made anew for this row and goes with the optional at its
    // end.
    if (row.fifo)
      fifo.emplace(scratch.file(row.name));
    const std::string path = row.fifo ? scratch.file(row.name) : scratch.write(row.name, row.content);
    host.clearRequests();
    EXPECT_EQ(row.answer, delegate.processFileWithOptions(path, {})) << row.what;
    std::vector<std::string> expected;
    for (std::string reason : row.reasons)
    {
      // One replacement is enough, as no reason here names the path twice.
      if (const size_t at = reason.find('%'); at != std::string::npos)
        reason.replace(at, 1, path);
      expected.push_back(reason);
    }
    expected.push_back(row.lastWords);
    std::vector<std::string> notices;
    for (const PITest::RecordedRequest& call : host.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 2))
      notices.push_back(call.strings.at(0));
    // The whole list is compared, so a missing reason, an extra one and a closing line that is not
    // last would each be seen.
    EXPECT_EQ(expected, notices) << row.what;
    // A reader that waited on the pipe would run into its deadline; the reader has to refuse the
    // pipe by its kind instead.
    EXPECT_FALSE(fifo && fifo->deadlinePassed()) << row.what;
  }
  close(plugin);
}

/// A host for the real readers: it gives every created entity an id and takes every data point.
void answerEntities(PITest::RecordingHost& host)
{
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_ADDDATAPOINT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.int1 = 0;
    return &record;
  });
}

/// The requests the host heard, one a line, without the addresses they pass, and without the progress dialog's, whose
/// values follow the bytes read.
std::vector<std::string> heard(const PITest::RecordingHost& host)
{
  std::vector<std::string> lines;
  for (const PITest::RecordedRequest& call : host.requests())
  {
    if (call.code == PI_SERVERFUNC_CONTROL_PROGRESSDIALOG)
      continue;
    std::ostringstream line;
    // The bars keep the fields apart even where they are empty: "a" followed by nothing prints
    // "a|" and nothing followed by "a" prints "|a", so two different requests do not look the
    // same.
    line << call.code << " " << call.text << "|" << call.text2 << "|" << call.id << " " << call.time << " "
         << call.value1 << " " << call.value2 << " " << call.value3 << " " << call.int1;
    for (const std::string& text : call.strings)
      line << "|" << text;
    for (int32_t number : call.ints)
      line << " " << number;
    for (double number : call.doubles)
      line << " " << number;
    lines.push_back(line.str());
  }
  return lines;
}

/// UTF-16 text of the ASCII text, in the byte order, after its byte-order mark.
std::string utf16(const std::string& text, bool littleEndian)
{
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  // Each character becomes two bytes, one of them NUL: "V" is 'V', 0 in little-endian order and 0,
  // 'V' in big-endian. The braces build the pair from its characters, so the NUL is kept and does
  // not end the string.
  for (char c : text)
    bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

const std::string PLATFORM_SCENARIO = "Version 24\nCoordSystem LLA\nRefLLA 10 20 0\nDegreeAngles 1\nPlatformID 1\n"
                                      "PlatformName 1 Alpha\nPlatformData 1 0 10 20 0\nPlatformData 1 10 10 20 0\n";

/// A file of one element set.
const std::string ELEMENT_SET = "ISS (ZARYA)\n"
                                "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
                                "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";

TEST(FileReadPluginReaders, AGpxFileSavedAsUtf16ReadsAsTheFileSavedAsUtf8)
{
  kelTest::ScratchHome scratch;
  const std::string track =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\">\n<trk><name>Ferry</name><trkseg>\n"
    "<trkpt lat=\"10\" lon=\"20\"><time>2021-01-01T00:00:00Z</time></trkpt>\n"
    "<trkpt lat=\"10.1\" lon=\"20.1\"><time>2021-01-01T00:01:00Z</time></trkpt>\n</trkseg></trk>\n</gpx>\n";
  const struct
  {
    const char* what;
    std::string content;
  } cases[] = {
    {"UTF-8", track}, {"UTF-16, little-endian", utf16(track, true)}, {"UTF-16, big-endian", utf16(track, false)}};
  // One list of requests for each encoding, with the UTF-8 file first as the measure for the other
  // two.
  std::vector<std::string> reads[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i)
  {
    // Host and plug-in are new for each encoding, so nothing remembered from one read can change
    // what the next one asks for.
    PITest::RecordingHost host;
    answerEntities(host);
    FileReadPlugin plugin;
    plugin.StartUp();
    FileReadPlugin::AsiExportDelegate delegate(plugin);
    // The name is the same each time because requests may carry it, and a different path would
    // make the lists differ for no reason of encoding.
    const std::string path = scratch.write("track.gpx", cases[i].content);
    host.clearRequests();
    EXPECT_EQ(0, delegate.processFileWithOptions(path, {})) << cases[i].what;
    reads[i] = heard(host);
    EXPECT_TRUE(host.notices(ZADezuri::NOTIFY_ERROR).empty()) << cases[i].what;
    close(plugin);
  }
  // Three empty lists would be equal too, so the measure must first be shown to hold requests.
  EXPECT_FALSE(reads[0].empty());
  EXPECT_EQ(reads[0], reads[1]);
  EXPECT_EQ(reads[0], reads[2]);
}

TEST(FileReadPluginReaders, AFileWithAUtf8ByteOrderMarkReadsAsTheFileWithout)
{
  kelTest::ScratchHome scratch;
  const struct
  {
    const char* name;
    std::string content;
  } cases[] = {
    {"scenario.asi", PLATFORM_SCENARIO},
    {"range.csv",
     "SRC,Range,Test 7\nCOM,SCORE range test\nPKL,a,b,c,d,e,f,Source,TID\nCLA,FOUO\nORG,33.026669,-118.578636,x,12.5\nLEG,2021,1,1,0,0,0,LTS,12,ALPHA,F18,x,2,y,z\n"
     "POS,2021,1,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,\n"
     "POS,2021,1,1,0,0,20,LTS,12,33.2,-118.4,100,200,1000,90,400,,,,,,,0,\n"},
    {"track.pet",
     "STD PET CSV\nLat,Long,Altitude,DVALTIME,oName,Geometry\n10,20,100,0,Ship,WGSLLA\n10.1,20.1,100,10,Ship,WGSLLA\n"},
  };
  for (const auto& row : cases)
  {
    std::vector<std::string> reads[2];
    int answers[2] = {};
    // 0 reads the content as it is and 1 reads it with the mark in front, into the slots compared
    // below.
    for (int marked = 0; marked < 2; ++marked)
    {
      PITest::RecordingHost host;
      answerEntities(host);
      FileReadPlugin plugin;
      plugin.StartUp();
      FileReadPlugin::AsiExportDelegate delegate(plugin);
      const std::string path =
        scratch.write(row.name, (marked ? std::string(kelCore::UTF8_BYTE_ORDER_MARK) : std::string()) + row.content);
      // Start-up's own requests are dropped, leaving those that the read causes.
      host.clearRequests();
      answers[marked] = delegate.processFileWithOptions(path, {});
      reads[marked] = heard(host);
      EXPECT_TRUE(host.notices(ZADezuri::NOTIFY_ERROR).empty()) << row.name << (marked ? " with the mark" : "");
      close(plugin);
    }
    // Equal answers alone would also fit two failures, so the read without the mark must succeed.
    EXPECT_EQ(0, answers[0]) << row.name;
    EXPECT_EQ(answers[0], answers[1]) << row.name;
    EXPECT_EQ(reads[0], reads[1]) << row.name;
  }
}

// A member of an archive is named in what its read tells as the archive's member, "<archive>: <member>", not by the
// temporary folder it was read from, which is gone once the program ends.
TEST(FileReadPluginReaders, AnArchivesMemberIsToldAsTheArchivesMember)
{
  kelTest::ScratchHome scratch;
  PITest::RecordingHost host;
  answerEntities(host);
  FileReadPlugin plugin;
  plugin.StartUp();
  FileReadPlugin::AsiExportDelegate delegate(plugin);
  const struct
  {
    const char* what;
    std::string member;
    std::string told;  ///< after the member's name
  } cases[] = {
    {"a member cut short", PLATFORM_SCENARIO + "PlatformData 1 20 10 20 0\nPlatfo",
     "The file %: dir/b.asi ends in the middle of line 10, which may have been cut short"},
    {"a member whose read stopped", PLATFORM_SCENARIO + "# " + std::string(kelCore::MAX_LINE_LENGTH - 1, 'x') + "\n",
     "Reading of %: dir/b.asi stopped after line 8; the data read up to there stay loaded"},
  };
  for (const auto& row : cases)
  {
    // Written anew under the same name for each row. The member lies in a folder of the archive,
    // and that folder belongs to the name expected in the message.
    const std::string archive = scratch.file("watch.zip");
    ZipTest::writeZip(archive, {{"a.asi", PLATFORM_SCENARIO}, {"dir/b.asi", row.member}});
    host.clearRequests();
    delegate.processFileWithOptions(archive, {});
    std::string told = row.told;
    told.replace(told.find('%'), 1, archive);
    std::vector<std::string> notices;
    for (const PITest::RecordedRequest& call : host.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 2))
      notices.push_back(call.strings.at(0));
    // Looked for among all notices, because the closing words and other messages may stand beside
    // it. The console's text ends with a line feed, which the table leaves out.
    EXPECT_NE(notices.end(), std::find(notices.begin(), notices.end(), told + "\n"))
      << row.what << "\n" << ::testing::PrintToString(notices);
    // A path to the unpacked file would hold "/dir/b.asi". The wanted form has a blank before
    // "dir", as in "watch.zip: dir/b.asi", and so does not match.
    for (const std::string& notice : notices)
      EXPECT_EQ(std::string::npos, notice.find("/dir/b.asi")) << row.what << ": " << notice;
  }
  close(plugin);
}

TEST(FileReadPluginReaders, ImportTellsInItsBoxWhyAFileIsRefusedAndOverTheViewThatLinesWereDropped)
{
  kelTest::ScratchHome scratch;
  PITest::RecordingHost host;
  answerEntities(host);
  showToasts(host);
  std::string chosen;
  host.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [&chosen](PI_DATA_CATCHALL& r) {
    r.strings.back() = chosen;
    return &r;
  });
  FileReadPlugin plugin;
  plugin.StartUp();
  // This and the next two are the parts that several expected texts share. The last begins with a
  // closing bracket because the rows put the byte order in front of it.
  const std::string refused = " did not load.\n";
  const std::string failed = "\nFailed to load file due to errors.\n\nCheck console for messages about the file load.";
  const std::string saveAsUtf8 = "), which cannot be read: save it as UTF-8 text and open it again.";
  const struct
  {
    const char* what;
    const char* name;
    // The file without a Version line is the platform scenario cut behind its first line feed. The
    // program's bytes are written as two literals, as the E of "ELF" would otherwise be read as
    // another digit of the escape \x7f, and their length is given because of the NULs among them.
    std::string content;
    std::string told;  ///< "%" stands for the file's path
  } cases[] = {
    {"UTF-16, little-endian", "little.asi", utf16(PLATFORM_SCENARIO, true),
     "box Problem Loading File: %" + refused + "The file \"%\" is saved as UTF-16 text (little-endian" + saveAsUtf8 +
       failed},
    {"UTF-16, big-endian", "big.asi", utf16(PLATFORM_SCENARIO, false),
     "box Problem Loading File: %" + refused + "The file \"%\" is saved as UTF-16 text (big-endian" + saveAsUtf8 +
       failed},
    {"no Version line", "unversioned.asi", PLATFORM_SCENARIO.substr(PLATFORM_SCENARIO.find('\n') + 1),
     "box Problem Loading File: %" + refused +
       "The file \"%\" does not begin with a Version line: the first command of an ASI file is \"Version\" and its "
       "number, as in \"Version 24\". Add the line at the top of the file and open it again." + failed},
    {"a bad line", "partial.asi", PLATFORM_SCENARIO + "PlatformData 1 hello 10 20 0\n",
     "toast Opened files with errors: %\nThe errors are in the console: View > Console."},
    {"a UTF-8 byte-order mark", "marked.asi", std::string(kelCore::UTF8_BYTE_ORDER_MARK) + PLATFORM_SCENARIO,
     "toast Successfully opened files: %"},
    // The older formats' readers tell what they leave out as the ASI reader does.
    {"a range file with a line skipped", "range.csv",
     "COM,range test\nPKL,a,b,c,d,e,f,Source,TID\nORG,33.026669,-118.578636,x,12.5\n"
     "POS,2019,6,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,\n"
     "POS,2019,6,1,0,0,20,LTS,12,,,100,200,1000,90,400,,,,,,,0,\n",
     "toast Opened files with errors: %\nThe errors are in the console: View > Console."},
    {"a range file", "whole.csv",
     "COM,range test\nPKL,a,b,c,d,e,f,Source,TID\nORG,33.026669,-118.578636,x,12.5\n"
     "POS,2019,6,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,\n",
     "toast Successfully opened files: %"},
    {"element sets padded out with NUL bytes", "padded.tle", ELEMENT_SET + std::string(512, '\0'),
     "toast Opened files with warnings: %\nThe warnings are in the console: View > Console."},
    // The reader's own reason is quoted as it stands, without the severity that the console's row shows.
    {"a program named as element sets", "program.tle", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n", 11),
     "box Problem Loading File: %" + refused + "Fatal error when loading TLE file\nFailed to load file due to errors.\n"
       "% is not a two-line element file: line 1 holds the byte 0x7f, which no line of text holds\n\n"
       "Check console for messages about the file load."},
    {"a track of times written in UTC", "utc.gpx",
     "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n"
     "<trkpt lat=\"43.9\" lon=\"4.1\"><time>2020-06-01T10:00:00 UTC</time></trkpt>\n"
     "<trkpt lat=\"43.9\" lon=\"4.2\"><time>2020-06-01T10:00:30 GMT</time></trkpt>\n</trkseg></trk>\n</gpx>\n",
     "toast Successfully opened files: %"},
  };
  // Element sets are converted into a scenario file where the reader runs.
  kelTest::ScopedWorkingDirectory inScratch(scratch.path());
  // One plug-in and one host serve all rows, so each import also has to leave nothing behind that
  // colours the words for the next file.
  for (const auto& row : cases)
  {
    chosen = scratch.write(row.name, row.content);
    std::string told = row.told;
    // Goes on until no mark is left, as the box of a refused UTF-16 file names the path in its
    // first line and again in the reason.
    for (size_t at; (at = told.find('%')) != std::string::npos;)
      told.replace(at, 1, chosen);
    host.clearRequests();
    plugin.onCmdImportFile(nullptr, nullptr);
    EXPECT_EQ(std::vector<std::string>{told}, toldOf(host)) << row.what;
  }
  close(plugin);
}

TEST(FileReadPluginReaders, AnAppendOfAnotherReferenceYearIsToldAsARefusalAloneOnBothRoadsAndTouchesNoData)
{
  // Each reader that dates its times from a year of the file; the scenario counts from 2015.
  const std::string track = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n"
                            "<trkpt lat=\"46.5\" lon=\"7.9\"><time>YEAR-06-01T10:00:00Z</time></trkpt>\n"
                            "</trkseg></trk>\n</gpx>\n";
  // YEAR is replaced by the row's year, so the same text serves as a file of the scenario's year
  // and as one of another.
  const std::string range = "COM,range test\nPKL,a,b,c,d,e,f,Source,TID\nORG,33.026669,-118.578636,x,12.5\n"
                            "POS,YEAR,6,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,\n"
                            "POS,YEAR,6,1,0,0,20,LTS,12,33.2,-118.4,100,200,1000,90,400,,,,,,,0,\n";
  const struct
  {
    const char* name;
    std::string content;
    // For the element sets it follows from their own text: the epoch field begins with 08, for
    // 2008. The content holds no YEAR, so nothing is replaced there.
    int year;  ///< the year the file's times count from
  } cases[] = {
    {"ride.gpx", track, 2020},
    {"ride.gpx", track, 2015},
    {"range.csv", range, 2019},
    {"range.csv", range, 2015},
    {"sats.tle",
     "ISS (ZARYA)\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
     "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n",
     2008},
  };
  for (const auto& row : cases)
  {
    // True takes the reader's own append action with its dialog, false the delegate that the host
    // calls. The refusal must be told in a fitting way on both.
    for (const bool reader : {true, false})
    {
      SCOPED_TRACE(std::string(row.name) + " of " + std::to_string(row.year) +
                   (reader ? ", the reader's Append" : ", File > Append"));
      // Folder, host and plug-in are made anew for each road, so a file remembered from the first
      // cannot cause a refusal on the second.
      kelTest::ScratchHome scratch;
      // The element sets' conversion is written into the working directory.
      const kelTest::ScopedWorkingDirectory inScratch(scratch.path());
      // Holds what is written to standard output until the end of the round.
      kelTest::StreamCapture output(std::cout);
      PITest::RecordingHost host;
      answerEntities(host);
      showToasts(host);
      // A year is compared only with a scenario that is there, so the host has to say that there
      // is one.
      host.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [](PI_DATA_CATCHALL& r) {
        r.ints[0] = 1;
        return &r;
      });
      host.answer(PI_SERVERFUNC_DATA_GETREFYEAR, [](void* r) -> void* {
        *static_cast<int32_t*>(r) = 2015;
        return r;
      });
      // A copy, since the row's text with its marks is needed again for the other road.
      std::string content = row.content;
      for (size_t at; (at = content.find("YEAR")) != std::string::npos;)
        content.replace(at, 4, std::to_string(row.year));
      const std::string chosen = scratch.write(row.name, content);
      host.answer(PI_SERVERFUNC_COMMON_FILEDIALOG, 0, [&chosen](PI_DATA_CATCHALL& r) {
        r.strings.back() = chosen;
        return &r;
      });
      FileReadPlugin plugin;
      plugin.StartUp();
      host.clearRequests();
      int answer = 0;
      if (reader)
        plugin.onCmdAppendFile(nullptr, nullptr);
      else
        answer = FileReadPlugin::AsiExportDelegate(plugin).processFileWithOptions(
          chosen, {{ZADezuri::FileImportExportDelegate::APPEND, "True"}});
      // 2020, 2019 and 2008 are refused against 2015. The two rows of 2015 prove that the same
      // files are otherwise fit to be appended.
      const bool refused = row.year != 2015;
      // What the scenario holds stays: nothing of the file is created in it, nor is it deleted.
      bool created = false;
      // One pass over all requests looks for a deletion, which is never allowed here, and notes
      // whether an entity was created. That must be so exactly when the file was not refused: a
      // refusal after the first entity would leave part of the file in the scenario.
      for (const PITest::RecordedRequest& call : host.requests())
      {
        EXPECT_NE(PI_SERVERFUNC_DATA_DELETESCENARIO, call.code);
        created = created || call.code == PI_SERVERFUNC_DATA_CREATEOBJECT;
      }
      EXPECT_EQ(!refused, created);
      const std::string reason = "The Reference Year (" + std::to_string(row.year) +
                                 ") of the new file does not match the current Reference Year (2015)\n"
                                 "Append operation aborted.\n";
      if (!refused)
      {
        EXPECT_TRUE(host.notices(ZADezuri::NOTIFY_ERROR).empty());
        EXPECT_EQ(0, answer);
      }
      else if (reader)
      {
        // Refused, the file is not among those read into the scenario: appended again, it is refused for its year.
        const std::string box = "box Problem Loading File: " + chosen + " did not load.\n" + reason +
                                "\nCheck console for messages about the file load.";
        // The second append tells the two refusals apart. Had the first left the file in the
        // memory of files read, this box would say that the file is already loaded.
        plugin.onCmdAppendFile(nullptr, nullptr);
        EXPECT_EQ((std::vector<std::string>{box, box}), toldOf(host));
      }
      else
      {
        // The host's box quotes the errors told: the refusal's reason alone, no line of a failed read.
        EXPECT_EQ(std::vector<std::string>{reason + "\n"}, host.notices(ZADezuri::NOTIFY_ERROR));
        EXPECT_NE(0, answer);
      }
      close(plugin);
    }
  }
}

/// Opens the file with the file reader in a process of little more address space than it holds already, and exits
/// 0 when the open fails with the reason; the reasons given go to the standard error stream.
[[noreturn]] void openInLittleAddressSpace(const std::string& path, const std::string& reason)
{
  PITest::RecordingHost host;
  FileReadPlugin plugin;
  plugin.StartUp();
  FileReadPlugin::AsiExportDelegate delegate(plugin);
  // 256 << 20 is 268435456 bytes, a quarter of the gibibyte that the file holds, so taking the
  // file into memory would fail. The limit is set after StartUp, which leaves the plug-in's own
  // set-up unaffected by it.
  kelTest::limitAddressSpace(std::size_t(256) << 20);
  const int answer = delegate.processFileWithOptions(path, {});
  bool reasonGiven = false;
  for (const PITest::RecordedRequest& call : host.callsOf(PI_SERVERFUNC_COMMON_NOTIFY, 2))
  {
    // Printed so that the output of a failed death test shows what was told instead of the reason
    // expected.
    std::cerr << call.strings.at(0);
    reasonGiven = reasonGiven || call.strings.at(0) == reason;
  }
  // Both are needed for 0: an open that failed for another cause, such as want of memory, does not
  // give the reason. The exit leaves without running the destructors of the objects on this stack,
  // and the process ends with it.
  std::exit(answer == -1 && reasonGiven ? 0 : 1);
}

TEST(FileReadPluginReadersDeathTest, AGibibyteOfZerosIsRefusedWithoutBeingTakenIntoMemory)
{
#if defined(__SANITIZE_ADDRESS__)
  // Skipping leaves the test at this point, so no child is started.
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so a child's cannot be limited";
#endif
  kelTest::ScratchHome scratch;
  // Sparse files: a gibibyte of zeros, alone or after the Version line, is one line without a line feed.
  const struct
  {
    const char* name;
    std::string start;
    std::string reason;
  } cases[] = {
    {"zeros.asi", "", "Unsupported format for the file \"%\": a line before its first command is longer than 1048576 bytes\n"},
    {"versioned.asi", "Version 24\n", "Reading stopped at line 2: Line 2 is longer than 1048576 bytes\n"},
  };
  for (const auto& row : cases)
  {
    const std::string path = scratch.write(row.name, row.start);
    // 1 << 30 is 1073741824 bytes. Growing the file this way fills it with zeros behind the text
    // already written, without writing them out.
    ASSERT_EQ(0, truncate(path.c_str(), off_t(1) << 30)) << row.name;
    std::string reason = row.reason;
    if (const size_t at = reason.find('%'); at != std::string::npos)
      reason.replace(at, 1, path);
    // The open runs in a child process, so the limit on memory and the exit do not touch the test
    // program. The empty pattern accepts whatever the child prints; the exit code alone decides.
    EXPECT_EXIT(openInLittleAddressSpace(path, reason), testing::ExitedWithCode(0), "") << row.name;
  }
}

}
