// The recorder window on the display (Xvfb in CI) over a recording host: its settings, the start
// and stop of recordings through the recording context, the cutting into intervals with the wall
// clock pinned, and what its controls show while a recording runs. No frame is drawn: the files
// hold the pictures of the starts and stops only.

#include "plugins/videorecorder/VidWindow.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include "pluginapi/FUDialogBox.h"
#include "pluginapi/FUDialogRegistry.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/videorecorder/FUTimeControlsDialog.h"
#include "plugins/videorecorder/FUTimeFrame.h"
#include "plugins/common/filenamevariables/PUTextReplacer.h"
#include "plugins/videorecorder/VideoContext.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FileModes.h"
#include "testing/FoxTestApplication.h"
#include "testing/NotifyCapture.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"

namespace {

const int quietLibraries = (av_log_set_level(AV_LOG_QUIET), 0);

/// The host's selector of the requests that check or uncheck an action.
constexpr int SET_ACTION_CHECKED = 14;

/// Ends the modal loops that open while it is armed, as a user cancelling each dialog would.
class ModalCanceller : public FX::FXObject
{
  FXDECLARE(ModalCanceller)
public:
  enum { ID_TIMEOUT = 1 };
  /// `before` sees each dialog before it is cancelled, as the user handles it.
  explicit ModalCanceller(FX::FXApp* application = nullptr, std::function<void(FX::FXWindow&)> before = {})
    : application_(application), before_(std::move(before))
  {
    if (application_)
      application_->addTimeout(this, ID_TIMEOUT, 1);
  }
  ~ModalCanceller() override
  {
    if (application_)
      application_->removeTimeout(this, ID_TIMEOUT);
  }
  long onTimeout(FX::FXObject*, FX::FXSelector, void*)
  {
    if (FX::FXWindow* modal = application_->getModalWindow())
    {
      ++cancelled;
      keepTexts_(modal);
      if (before_)
        before_(*modal);
      application_->stopModal(0);
    }
    application_->addTimeout(this, ID_TIMEOUT, 1);
    return 1;
  }
  int cancelled = 0;
  /// The texts of the labels (and buttons) of the dialogs cancelled, in order.
  std::vector<std::string> texts;

private:
  void keepTexts_(const FX::FXWindow* window)
  {
    for (const FX::FXWindow* child = window->getFirst(); child != nullptr; child = child->getNext())
    {
      if (const auto* label = dynamic_cast<const FX::FXLabel*>(child); label && !label->getText().empty())
        texts.push_back(label->getText().text());
      keepTexts_(child);
    }
  }

  FX::FXApp* application_;
  std::function<void(FX::FXWindow&)> before_;
};

FXDEFMAP(ModalCanceller) ModalCancellerMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, ModalCanceller::ID_TIMEOUT, ModalCanceller::onTimeout),
};
FXIMPLEMENT(ModalCanceller, FX::FXObject, ModalCancellerMap, ARRAYNUMBER(ModalCancellerMap))

class VidWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    environment_.set("HOME", home_.path());
    environment_.set("ORVANE_HOME", videos_.path());
    registry().deleteSection(VidWindow::SECTION);
    registry().deleteSection(FUDialogBox::GEOMETRY_GROUP);
  }
  void TearDown() override
  {
    window_.reset();
    registry().deleteSection(VidWindow::SECTION);
    registry().deleteSection(FUDialogBox::GEOMETRY_GROUP);
  }

  static FX::FXApp& application() { return kelTest::foxApplication(); }
  static FX::FXRegistry& registry() { return application().reg(); }

  VidWindow& window()
  {
    if (!window_)
    {
      window_ = std::make_unique<VidWindow>(context_, &application());
      window_->create();
    }
    return *window_;
  }

  /// Sends the message to the window with the sender, as a control does.
  long send(FX::FXObject* sender, FX::FXSelType type, FX::FXSelector id, void* data = nullptr)
  {
    return window().handle(sender, FXSEL(type, id), data);
  }

  /// What the window's label bound to `id` shows.
  FX::FXString labelText(FX::FXSelector id)
  {
    FX::FXLabel label(&scratch_, "");
    send(&label, FX::SEL_UPDATE, id);
    return label.getText();
  }

  /// The checked states the window gave "Record Video", in order.
  std::vector<int> recordVideoChecks() const
  {
    std::vector<int> checks;
    for (const auto& call : host_.callsOf(PI_SERVERFUNC_COMMON_HOTKEYS, SET_ACTION_CHECKED))
      if (call.strings.at(0) == "Record Video")
        checks.push_back(call.ints.at(2));
    return checks;
  }

  /// The console's lines of the severity, in order.
  static std::vector<std::string> lines(const kelTest::NotifyCapture& console, kelNotify::NotifySeverity severity)
  {
    std::vector<std::string> kept;
    for (const auto& line : console.messages())
      if (line.severity == severity)
        kept.push_back(line.text);
    return kept;
  }

  /// Opens the "Auto Record/Halt Settings" as its button does.
  FUTimeControlsDialog& timeControls()
  {
    send(nullptr, FX::SEL_COMMAND, VidWindow::ID_AUTO_RECORD);
    return *window().timeControls();
  }
  /// One GUI update of the auto-record button; what the display field then shows.
  std::string autoRecordUpdate()
  {
    send(nullptr, FX::SEL_UPDATE, VidWindow::ID_AUTO_RECORD);
    return window().autoRecordText().text();
  }

  kelTest::ScratchDirectory home_;
  kelTest::ScratchDirectory videos_;
  kelTest::EnvironmentGuard environment_;
  PITest::RecordingHost host_;
  std::shared_ptr<VideoPlugin::VideoContext> context_ = std::make_shared<VideoPlugin::VideoContext>();
  std::unique_ptr<VidWindow> window_;
  FX::FXMainWindow scratch_{&application(), "scratch"};
};

// Without settings the videos go into $ORVANE_HOME as video-<time>.mp4; the older format setting
// gives the extension when the newer one is missing, and a length below a minute keeps 60.
TEST_F(VidWindowTest, ReadsItsSettingsWithTheirDefaults)
{
  const struct
  {
    std::vector<std::pair<const char*, const char*>> settings;
    const char* directory;  ///< relative to the videos folder; null for the folder itself
    const char* extension;
    int minutes;
  } cases[] = {
    {{}, nullptr, ".mp4", 60},
    {{{"FileFormat", "4"}, {"intervalTime", "0"}}, nullptr, ".mpg", 60},
    {{{"FileFormat", "4"}, {"FileFormatStr", ".avi"}, {"intervalTime", "5"}}, nullptr, ".avi", 5},
    {{{"SaveDirectory", "sub\\dir"}}, "sub/dir/", ".mp4", 60},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.extension);
    // The window writes its settings when it goes.
    window_.reset();
    registry().deleteSection(VidWindow::SECTION);
    for (const auto& [key, value] : row.settings)
    {
      const std::string text = key == std::string("SaveDirectory") ? videos_.path() + "/" + value : value;
      registry().writeStringEntry(VidWindow::SECTION, key, text.c_str());
    }
    const double fps = context_->fps();
    EXPECT_EQ(videos_.path() + "/" + (row.directory ? row.directory : ""), window().saveDirectory().text());
    EXPECT_STREQ("video-%TIME%", window().fileNamePattern().text());
    EXPECT_STREQ(row.extension, window().extension().text());
    EXPECT_EQ(row.minutes, window().intervalSaving().minutes());
    EXPECT_EQ(fps, context_->fps()) << "reading the format does not change the frame rate";
  }
}

std::vector<int> placementOf(const FX::FXWindow& window)
{
  return {window.getX(), window.getY(), window.getWidth(), window.getHeight()};
}

// The window and its "Auto Record/Halt Settings" first open with their title bars on the screen
// (the test display, 1280 by 1024, has no window manager to move them); closed and opened again,
// each comes back where and as large as it was left.
TEST_F(VidWindowTest, TheWindowAndItsTimeControlsKeepTheirPlacement)
{
  const FX::FXTopWindow* const windows[] = {&window(), &timeControls()};
  for (const FX::FXTopWindow* opened : windows)
  {
    SCOPED_TRACE(opened->getTitle().text());
    EXPECT_GE(opened->getY(), UTILS::TITLE_BAR_ROOM);
    EXPECT_GE(opened->getX(), 0);
    EXPECT_LE(opened->getX() + opened->getWidth(), 1280);
    EXPECT_LE(opened->getY() + opened->getHeight(), 1024);
  }
  window().position(111, 122, 640, 480);
  timeControls().position(333, 244, 420, 260);
  window_.reset();
  EXPECT_EQ(placementOf(window()), std::vector<int>({111, 122, 640, 480}));
  EXPECT_EQ(placementOf(timeControls()), std::vector<int>({333, 244, 420, 260}));
}

// A recording toggled on and off writes its file and leaves its path in the settings; "Record
// Video" follows it; while it runs, the settings that shape it cannot be changed.
TEST_F(VidWindowTest, ARecordingDisablesItsSettingsAndIsSavedAsTheLastVideo)
{
  window().toggleRecording();
  ASSERT_TRUE(context_->isRecording());
  const std::string video = window().lastVideoFile().text();
  EXPECT_EQ(0u, video.find(videos_.path() + "/video-")) << video;
  EXPECT_EQ(".mp4", std::filesystem::path(video).extension());
  EXPECT_STREQ("Active", labelText(VidWindow::ID_STATUS).text());
  EXPECT_EQ(video, labelText(VidWindow::ID_VIDEO_FILE_NAME).text());
  EXPECT_STREQ("0", labelText(VidWindow::ID_BUFFER_FRAMES).text());
  EXPECT_STREQ("0 MB", labelText(VidWindow::ID_BUFFER_SIZE).text());

  FX::FXButton button(&scratch_, "");
  FX::FXTextField field(&scratch_, 8);
  FX::FXListBox formats(&scratch_);
  formats.appendItem(".mp4");
  FX::FXListBox methods(&scratch_);
  for (const char* method : {"Read Pixels", "Pixel Buffer Object", "PBO (Half Size)"})
    methods.appendItem(method);
  const std::vector<std::pair<FX::FXWindow*, FX::FXSelector>> controls = {{&button, VidWindow::ID_DIR_BROWSE},
    {&button, VidWindow::ID_VARIABLES_BUTTON}, {&button, VidWindow::ID_SCREEN_SIZE},
    {&methods, VidWindow::ID_CAPTURE_METHOD}, {&field, VidWindow::ID_FILE_NAME}, {&formats, VidWindow::ID_FILE_FORMAT},
    {&field, VidWindow::ID_FPS}, {&button, VidWindow::ID_PLAY_LAST_VIDEO}};
  for (bool recording : {true, false})
  {
    for (const auto& [control, id] : controls)
    {
      control->enable();
      send(control, FX::SEL_UPDATE, id);
      EXPECT_EQ(!recording, control->isEnabled()) << id << (recording ? " recording" : " idle");
    }
    if (recording)
      window().toggleRecording();
  }
  EXPECT_FALSE(context_->isRecording());
  EXPECT_STREQ("Not Active", labelText(VidWindow::ID_STATUS).text());
  EXPECT_EQ(video, labelText(VidWindow::ID_VIDEO_FILE_NAME).text());
  EXPECT_STREQ("", labelText(VidWindow::ID_BUFFER_FRAMES).text());
  window_.reset();

  EXPECT_TRUE(std::filesystem::exists(video));
  EXPECT_EQ((std::vector<int>{1, 0}), recordVideoChecks());
  EXPECT_STREQ(video.c_str(), registry().readStringEntry(VidWindow::SECTION, "LastSavedMovie", ""));
  EXPECT_STREQ(".mp4", registry().readStringEntry(VidWindow::SECTION, "FileFormatStr", ""));
}

// Cancelling the choice of another directory, after the file was refused, abandons the start and
// unchecks "Record Video" again; the refusal says what is wrong with the directory and the system's cause.
TEST_F(VidWindowTest, AnAbandonedStartUnchecksRecordVideo)
{
  const struct
  {
    const char* name;
    void (*make)(const std::string& path);
    bool needsFileModes;
    const char* shown;
    const char* cause;
  } cases[] = {
    {"a missing folder", [](const std::string&) {}, false, "Directory does not exist: ", "No such file or directory"},
    {"a file in the folder's place", [](const std::string& path) { std::ofstream(path) << "old"; }, false,
      "Unable to write to directory: ", "Not a directory"},
    {"a loop of links in the folder's place",
      [](const std::string& path) { std::filesystem::create_symlink(path, path); }, false,
      "Unable to write to directory: ", "Too many levels of symbolic links"},
    {"a read-only folder",
      [](const std::string& path) {
        std::filesystem::create_directory(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      },
      true, "Unable to write to directory due to insufficient access privileges: ", "Permission denied"},
  };
  const std::string folder = videos_.path() + "/clips";
  registry().writeStringEntry(VidWindow::SECTION, "SaveDirectory", folder.c_str());
  for (const auto& row : cases)
  {
    if (row.needsFileModes && kelTest::overridesFileModes())
      continue;
    host_.clearRequests();
    row.make(folder);
    ModalCanceller canceller(&application());
    kelTest::NotifyCapture console;
    window().toggleRecording();
    EXPECT_FALSE(context_->isRecording()) << row.name;
    EXPECT_EQ(2, canceller.cancelled) << row.name << ": the refusal and the directory dialog";
    ASSERT_FALSE(canceller.texts.empty()) << row.name;
    EXPECT_EQ(row.shown + folder + "\n\n" + row.cause, canceller.texts.front()) << row.name;
    // The console, which starts a line at each line break, has the refusal on one line.
    EXPECT_EQ(std::vector<std::string>{row.shown + folder + ": " + row.cause}, lines(console, kelNotify::NOTIFY_ERROR))
      << row.name;
    EXPECT_EQ((std::vector<int>{1, 0}), recordVideoChecks()) << row.name;
    EXPECT_TRUE(window().lastVideoFile().empty()) << row.name;
    if (std::filesystem::symlink_status(folder).type() == std::filesystem::file_type::directory)
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }
}

// A video file of that name that is no regular file, or that may not be written, is refused with its
// reason before any question; only a file that may be replaced brings the question to replace it.
TEST_F(VidWindowTest, AnExistingVideoFileIsReplacedOnlyWhenItMayBe)
{
  const std::string video = videos_.path() + "/clip.mp4";
  const struct
  {
    const char* name;
    void (*make)(const std::string& path);
    bool needsFileModes;
    std::string shown;
  } cases[] = {
    {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, false,
      "Unable to overwrite existing item: " + video + "\nItem is not a valid file."},
    {"a read-only file",
      [](const std::string& path) {
        std::ofstream(path) << "old";
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
      },
      true, "Unable to overwrite file due to insufficient access privileges: " + video},
    {"a writable file", [](const std::string& path) { std::ofstream(path) << "old"; }, false,
      "Overwrite existing file: " + video + "\nAre you sure?"},
  };
  registry().writeStringEntry(VidWindow::SECTION, "SaveFileName", "clip");
  for (const auto& row : cases)
  {
    if (row.needsFileModes && kelTest::overridesFileModes())
      continue;
    std::filesystem::remove_all(video);
    row.make(video);
    ModalCanceller canceller(&application());
    window().toggleRecording();
    EXPECT_FALSE(context_->isRecording()) << row.name;
    EXPECT_EQ(2, canceller.cancelled) << row.name << ": the refusal or question, then the directory dialog";
    ASSERT_FALSE(canceller.texts.empty()) << row.name;
    EXPECT_EQ(row.shown, canceller.texts.front()) << row.name;
    EXPECT_TRUE(std::filesystem::is_directory(video) || std::filesystem::file_size(video) == 3) << row.name;
    std::filesystem::permissions(video, std::filesystem::perms::owner_all);
  }
}

// The starts that ask nobody, the automatic one and the next interval's, never replace what already
// has the video's name: they record under the first free name with a number before the extension,
// and say so in a warning.
TEST_F(VidWindowTest, AStartThatAsksNobodyKeepsAnExistingVideo)
{
  kelTest::ScopedSystemTime clock;
  const std::string pattern = "clip%TIME%";
  registry().writeStringEntry(VidWindow::SECTION, "SaveFileName", pattern.c_str());
  registry().writeBoolEntry(VidWindow::SECTION, "isIntervalSave", true);
  registry().writeIntEntry(VidWindow::SECTION, "intervalTime", 1);
  const struct
  {
    const char* name;
    double wait;
    std::function<void()> start;
  } cases[] = {
    {"automatic start", 0.0,
      [this] {
        timeControls().setStart(kelCore::systemTimeToSecsBgnYr() - 1);
        autoRecordUpdate();
      }},
    {"next interval", 60.0, [this] { send(nullptr, FX::SEL_TIMEOUT, VidWindow::ID_INTERVAL_TIMER); }},
  };
  for (const auto& row : cases)
  {
    clock.advance(row.wait);
    const std::string stem = videos_.path() + "/" + PUReplaceables::PUTextReplacer(false).format(pattern);
    std::ofstream(stem + ".mp4") << "old";
    std::filesystem::create_directory(stem + "-2.mp4");
    kelTest::NotifyCapture console;
    row.start();
    EXPECT_TRUE(context_->isRecording()) << row.name;
    EXPECT_EQ(stem + "-3.mp4", window().lastVideoFile().text()) << row.name;
    EXPECT_EQ(std::vector<std::string>{"Video file " + stem + ".mp4 exists: recording into " + stem + "-3.mp4"},
      lines(console, kelNotify::NOTIFY_WARN))
      << row.name;
    EXPECT_EQ(3u, std::filesystem::file_size(stem + ".mp4")) << row.name;
    EXPECT_TRUE(std::filesystem::is_directory(stem + "-2.mp4")) << row.name;
  }
}

// A start that asks nobody, automatic or at the next interval, stops where no name can be told free:
// in a folder it may not search, or at a name longer than the system allows. It records nothing and
// tells the file and the system's reason in its box and on one line of the console; an automatic
// start is not tried again at the next update, and cutting into intervals ends.
TEST_F(VidWindowTest, AStartThatAsksNobodyStopsWhereNoNameCanBeToldFree)
{
  kelTest::ScopedSystemTime clock;
  const std::string folder = videos_.path() + "/clips";
  std::filesystem::create_directory(folder);
  const std::string pattern = "clip%TIME%";
  const size_t stampLength = PUReplaceables::PUTextReplacer(false).format("%TIME%").size();
  // A file name of that many bytes, the extension with it; the system takes 255 at most.
  auto longPattern = [&](size_t length) { return std::string(length - stampLength - 4, 'v') + "%TIME%"; };
  const struct
  {
    const char* name;
    bool automatic;
    bool unsearchable;
    size_t length;  ///< of the file's name, in a folder it may search
    bool exists;
    const char* cause;  ///< null when it records
  } cases[] = {
    {"automatic start, a folder it may not search", true, true, 0, false, "Permission denied"},
    {"automatic start, a name too long", true, false, 256, false, "File name too long"},
    // Its "-2" copy is 256 bytes long.
    {"automatic start, a taken name one copy too long", true, false, 254, true, "File name too long"},
    {"automatic start, the longest name, free", true, false, 255, false, nullptr},
    {"next interval, a folder it may not search", false, true, 0, false, "Permission denied"},
    {"next interval, a name too long", false, false, 256, false, "File name too long"},
  };
  for (const auto& row : cases)
  {
    if (row.unsearchable && kelTest::overridesFileModes())
      continue;
    window_.reset();
    registry().writeStringEntry(VidWindow::SECTION, "SaveDirectory", folder.c_str());
    registry().writeStringEntry(VidWindow::SECTION, "SaveFileName", pattern.c_str());
    registry().writeBoolEntry(VidWindow::SECTION, "isIntervalSave", true);
    registry().writeIntEntry(VidWindow::SECTION, "intervalTime", 1);
    if (!row.automatic)
    {
      window().toggleRecording();
      ASSERT_TRUE(context_->isRecording()) << row.name;
      clock.advance(60.0);
    }
    const std::string rowPattern = row.unsearchable ? pattern : longPattern(row.length);
    if (row.unsearchable)
      std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    else
    {
      FX::FXTextField field(&scratch_, 8);
      field.setText(rowPattern.c_str());
      send(&field, FX::SEL_COMMAND, VidWindow::ID_FILE_NAME);
    }
    const std::string stem = folder + "/" + PUReplaceables::PUTextReplacer(false).format(rowPattern);
    if (row.exists)
      std::ofstream(stem + ".mp4") << "old";
    const std::string file = stem + (row.exists ? "-2" : "") + ".mp4";
    ModalCanceller canceller(&application());
    kelTest::NotifyCapture console;
    if (row.automatic)
    {
      timeControls().setStart(kelCore::systemTimeToSecsBgnYr() - 1);
      autoRecordUpdate();
      autoRecordUpdate();
    }
    else
      send(nullptr, FX::SEL_TIMEOUT, VidWindow::ID_INTERVAL_TIMER);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (!row.cause)
    {
      EXPECT_TRUE(context_->isRecording()) << row.name;
      EXPECT_EQ(file, window().lastVideoFile().text()) << row.name;
      EXPECT_EQ(0, canceller.cancelled) << row.name;
      EXPECT_TRUE(lines(console, kelNotify::NOTIFY_ERROR).empty()) << row.name;
      window().toggleRecording();
      host_.clearRequests();
      continue;
    }
    EXPECT_FALSE(context_->isRecording()) << row.name;
    EXPECT_EQ(1, canceller.cancelled) << row.name << ": one box, also after a second update";
    ASSERT_FALSE(canceller.texts.empty()) << row.name;
    EXPECT_EQ("Unable to record video.  Error while opening file:\n" + file + "\n\n" + row.cause,
      canceller.texts.front())
      << row.name;
    EXPECT_EQ(std::vector<std::string>{"Unable to record video.  Error while opening file: " + file + ": " + row.cause},
      lines(console, kelNotify::NOTIFY_ERROR))
      << row.name;
    EXPECT_EQ(0, recordVideoChecks().back()) << row.name;
    EXPECT_FALSE(application().hasTimeout(&window(), VidWindow::ID_INTERVAL_TIMER)) << row.name;
    host_.clearRequests();
  }
}

// The numbers go up to 999: with every name to "-998" taken a start that asks nobody records into
// "-999"; with that one taken too it stops and says so.
TEST_F(VidWindowTest, AStartThatAsksNobodyNumbersTheNameUpTo999)
{
  kelTest::ScopedSystemTime clock;
  registry().writeStringEntry(VidWindow::SECTION, "SaveFileName", "clip");
  const std::string stem = videos_.path() + "/clip";
  std::ofstream(stem + ".mp4") << "old";
  for (int copy = 2; copy <= 998; ++copy)
    std::ofstream(stem + "-" + std::to_string(copy) + ".mp4") << "old";
  for (const bool lastTaken : {false, true})
  {
    ModalCanceller canceller(&application());
    // A new start time arms the automatic start again.
    timeControls().setStart(kelCore::systemTimeToSecsBgnYr() - (lastTaken ? 2 : 1));
    autoRecordUpdate();
    EXPECT_EQ(!lastTaken, context_->isRecording()) << lastTaken;
    if (!lastTaken)
    {
      EXPECT_EQ(stem + "-999.mp4", window().lastVideoFile().text());
      EXPECT_EQ(0, canceller.cancelled);
      window().toggleRecording();
      continue;
    }
    ASSERT_EQ(1, canceller.cancelled);
    EXPECT_EQ("Unable to record video.  Error while opening file:\n" + stem +
                ".mp4\n\nThis name and those up to \"-999\" are all taken.",
      canceller.texts.front());
    EXPECT_EQ(3u, std::filesystem::file_size(stem + ".mp4")) << "the first name's file is not written over";
    EXPECT_EQ(3u, std::filesystem::file_size(stem + "-2.mp4"));
  }
}

// With interval saving on the pattern gets the time stamp, and a look every 30 s closes the file
// once its interval has run out and starts the next; a new length counts from the current start.
TEST_F(VidWindowTest, IntervalSavingCutsTheRecordingIntoFiles)
{
  kelTest::ScopedSystemTime clock;
  registry().writeBoolEntry(VidWindow::SECTION, "isIntervalSave", true);
  registry().writeIntEntry(VidWindow::SECTION, "intervalTime", 1);
  registry().writeStringEntry(VidWindow::SECTION, "SaveFileName", "clip");
  window().toggleRecording();
  ASSERT_TRUE(context_->isRecording());
  EXPECT_STREQ("clip%TIME%", window().fileNamePattern().text());
  std::vector<std::string> files{window().lastVideoFile().text()};
  auto look = [&](double seconds) {
    clock.advance(seconds);
    send(nullptr, FX::SEL_TIMEOUT, VidWindow::ID_INTERVAL_TIMER);
    if (files.back() != window().lastVideoFile().text())
      files.push_back(window().lastVideoFile().text());
  };
  look(30.0);
  EXPECT_EQ(1u, files.size()) << "half the interval";
  look(30.0);
  EXPECT_EQ(2u, files.size()) << "the interval ran out";
  EXPECT_TRUE(context_->isRecording());

  FX::FXSpinner spinner(&scratch_, 6, nullptr, 0);
  spinner.setRange(1, 1440);
  spinner.setValue(2);
  send(&spinner, FX::SEL_COMMAND, VidWindow::ID_INTERVAL_TIME);
  EXPECT_TRUE(application().hasTimeout(&window(), VidWindow::ID_INTERVAL_TIMER)) << "cutting stays armed";
  look(60.0);
  EXPECT_EQ(2u, files.size()) << "a minute of the two";
  look(60.0);
  EXPECT_EQ(3u, files.size()) << "two minutes from the current start";
  window().toggleRecording();
  EXPECT_FALSE(application().hasTimeout(&window(), VidWindow::ID_INTERVAL_TIMER));
  look(120.0);
  EXPECT_EQ(3u, files.size()) << "no cutting after the stop";
  for (const std::string& file : files)
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_EQ(3u, std::set<std::string>(files.begin(), files.end()).size());
  EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 1, 0}), recordVideoChecks());
}

// A start that cannot open its file, here the next interval's after its directory went, reports
// it, unchecks "Record Video" again and keeps the last video that was written.
TEST_F(VidWindowTest, AFailedStartUnchecksRecordVideoAndKeepsTheLastVideo)
{
  kelTest::ScopedSystemTime clock;
  const std::string folder = videos_.path() + "/clips";
  std::filesystem::create_directory(folder);
  registry().writeStringEntry(VidWindow::SECTION, "SaveDirectory", folder.c_str());
  registry().writeBoolEntry(VidWindow::SECTION, "isIntervalSave", true);
  registry().writeIntEntry(VidWindow::SECTION, "intervalTime", 1);
  window().toggleRecording();
  const std::string first = window().lastVideoFile().text();
  clock.advance(60.0);
  std::filesystem::remove_all(folder);
  ModalCanceller canceller(&application());
  kelTest::NotifyCapture console;
  send(nullptr, FX::SEL_TIMEOUT, VidWindow::ID_INTERVAL_TIMER);
  EXPECT_FALSE(context_->isRecording());
  EXPECT_EQ(1, canceller.cancelled) << "the message that the file could not be opened";
  // The box names the file, what failed and the system's reason.
  ASSERT_FALSE(canceller.texts.empty());
  const std::string& message = canceller.texts.front();
  EXPECT_EQ(0u, message.find("Unable to record video.  Error while opening file:\n" + folder + "/video-"))
    << message;
  EXPECT_NE(std::string::npos, message.find("\n\nCannot open output file for writing.\nCould not open '" + folder +
                                              "/video-"))
    << message;
  EXPECT_NE(std::string::npos, message.find("': No such file or directory")) << message;
  // The console gets the same text as an error, on one line.
  const std::string file = message.substr(message.find('\n') + 1, message.find("\n\n") - message.find('\n') - 1);
  EXPECT_EQ(std::vector<std::string>{"Unable to record video.  Error while opening file: " + file +
                                     ": Cannot open output file for writing. Could not open '" + file +
                                     "': No such file or directory"},
    lines(console, kelNotify::NOTIFY_ERROR));
  EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), recordVideoChecks());
  EXPECT_EQ(first, window().lastVideoFile().text());
  EXPECT_FALSE(application().hasTimeout(&window(), VidWindow::ID_INTERVAL_TIMER));
}

// Choosing .mpg sets the standard rate whatever was entered; the variables menu appends its variables.
TEST_F(VidWindowTest, MpegSetsTheStandardRateAndVariablesAppendToThePattern)
{
  FX::FXTextField field(&scratch_, 8);
  field.setText("10");
  send(&field, FX::SEL_COMMAND, VidWindow::ID_FPS);
  EXPECT_EQ(10.0, context_->fps());
  FX::FXListBox list(&scratch_);
  list.appendItem(".avi", nullptr, reinterpret_cast<void*>(FX::FXival(1)));
  list.appendItem(".mpg", nullptr, reinterpret_cast<void*>(FX::FXival(4)));
  send(&list, FX::SEL_COMMAND, VidWindow::ID_FILE_FORMAT);
  EXPECT_STREQ(".avi", window().extension().text());
  EXPECT_EQ(10.0, context_->fps());
  list.setCurrentItem(1);
  send(&list, FX::SEL_COMMAND, VidWindow::ID_FILE_FORMAT);
  EXPECT_STREQ(".mpg", window().extension().text());
  EXPECT_EQ(29.97, context_->fps());

  for (int id : {VidWindow::ID_VARIABLE_FIRST + 1, int(VidWindow::ID_VARIABLE_LAST)})
    send(nullptr, FX::SEL_COMMAND, id);
  EXPECT_STREQ("video-%TIME%%YYYY%%MSEC%", window().fileNamePattern().text());
}

// Without the automatic start the display shows the clock; the time source item is kept, clamped.
TEST_F(VidWindowTest, TheAutoRecordDisplayShowsTheClock)
{
  kelTest::ScopedSystemTime clock;  // 14 November 2023 22:13:20 UTC
  EXPECT_STREQ("T-0 unknown", window().autoRecordText().text());
  EXPECT_EQ("Time: 318 22:13:20", autoRecordUpdate());
  timeControls();
  EXPECT_EQ(window().timeControls(), &timeControls()) << "one dialog for the window's life";
  window_.reset();
  EXPECT_EQ(0, registry().readIntEntry(VidWindow::SECTION, "autoRecordTimeSource", -1));
  registry().writeIntEntry(VidWindow::SECTION, "autoRecordTimeSource", 7);
  window();
  window_.reset();
  EXPECT_EQ(1, registry().readIntEntry(VidWindow::SECTION, "autoRecordTimeSource", -1));
}

// A start ahead of the clock counts down and starts the recording on the first update at or after
// it, then counts up; once stopped, no recording starts again until the start time changes.
TEST_F(VidWindowTest, AutoRecordStartsAtTheStartTime)
{
  kelTest::ScopedSystemTime clock;
  const double now = kelCore::systemTimeToSecsBgnYr();
  timeControls().setStart(now + 90);
  EXPECT_EQ("T- 000 00:01:30", autoRecordUpdate());
  EXPECT_FALSE(context_->isRecording());
  clock.advance(89.5);
  autoRecordUpdate();
  EXPECT_FALSE(context_->isRecording());
  clock.advance(0.5);
  EXPECT_EQ("T+ 000 00:00:00", autoRecordUpdate());
  EXPECT_TRUE(context_->isRecording());
  clock.advance(65);
  EXPECT_EQ("T+ 000 00:01:05", autoRecordUpdate());
  window().toggleRecording();
  clock.advance(1);
  autoRecordUpdate();
  EXPECT_FALSE(context_->isRecording()) << "the start was used";
  timeControls().setStart(now + 150);
  autoRecordUpdate();
  EXPECT_TRUE(context_->isRecording()) << "a new start time already past";
  EXPECT_EQ((std::vector<int>{1, 0, 1}), recordVideoChecks());
}

// With a halt the recording runs from the start until the first update at or after the halt; a
// start whose halt has passed records nothing.
TEST_F(VidWindowTest, AutoRecordHaltsAtTheHaltTime)
{
  kelTest::ScopedSystemTime clock;
  const double now = kelCore::systemTimeToSecsBgnYr();
  FUTimeControlsDialog& controls = timeControls();
  controls.setStart(now + 10);
  controls.setDuration(30);
  autoRecordUpdate();
  clock.advance(10);
  autoRecordUpdate();
  EXPECT_TRUE(context_->isRecording());
  clock.advance(29);
  autoRecordUpdate();
  EXPECT_TRUE(context_->isRecording());
  clock.advance(1);
  autoRecordUpdate();
  EXPECT_FALSE(context_->isRecording());
  EXPECT_EQ((std::vector<int>{1, 0}), recordVideoChecks());

  controls.setStart(now - 100);
  controls.setDuration(50);
  autoRecordUpdate();
  EXPECT_FALSE(context_->isRecording()) << "the halt is past";
}

// A halt set in the past while this window records stops the recording at the next update.
TEST_F(VidWindowTest, APastHaltStopsARecordingStartedHere)
{
  kelTest::ScopedSystemTime clock;
  window().toggleRecording();
  FUTimeControlsDialog& controls = timeControls();
  controls.endTimeFrame()->setSeconds(kelCore::systemTimeToSecsBgnYr() - 10);
  controls.handle(nullptr, FXSEL(FX::SEL_COMMAND, FUTimeControlsDialog::ID_CHECK_END), nullptr);
  autoRecordUpdate();
  EXPECT_FALSE(context_->isRecording());
  EXPECT_EQ((std::vector<int>{1, 0}), recordVideoChecks());
}

}

// The Screen Resolution dialog comes back in the size the user gave it, as the recorder's other dialogs do.
TEST_F(VidWindowTest, TheScreenResolutionDialogComesBackInTheSizeTheUserGaveIt)
{
  std::vector<std::vector<int>> opened;
  {
    ModalCanceller user(&application(), [&opened](FX::FXWindow& dialog) {
      opened.push_back({dialog.getWidth(), dialog.getHeight()});
      dialog.resize(610, 420);
    });
    send(nullptr, FX::SEL_COMMAND, VidWindow::ID_SCREEN_SIZE);
    send(nullptr, FX::SEL_COMMAND, VidWindow::ID_SCREEN_SIZE);
    EXPECT_EQ(2, user.cancelled);
  }
  ASSERT_EQ(2u, opened.size());
  EXPECT_EQ((std::vector<int>{610, 420}), opened[1]);
  EXPECT_EQ(610, registry().readIntEntry(FUDialogBox::GEOMETRY_GROUP, "kelVideo_Recorder__Screen_Resolution_w", 0));
}
