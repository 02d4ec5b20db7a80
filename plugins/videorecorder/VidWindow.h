#pragma once

#include <memory>
#include <string>

#include <fx.h>

#include "pluginapi/FUDialogBox.h"

#include "plugins/videorecorder/IntervalSaving.h"

namespace VideoPlugin {
struct FrontBufferTimer;
class VideoContext;
}
namespace kelVideoPlugin {
class ScreenResizer;
}
class FUTimeControlsDialog;

/// The recorder's window, "kelVideo Recorder": where and how videos are written, the start and
/// stop of recordings, the cutting of long recordings into intervals and the health of a running
/// recording, and the start and halt of recordings at the times of its "Auto Record/Halt Settings".
/// Every recording goes through the shared recording context. The settings live in the
/// FOX application registry, section "kelVideoPlugin"; the dialog base keeps the window's size and
/// position there too. GUI thread only.
class VidWindow : public FUDialogBox
{
  FXDECLARE(VidWindow)

public:
  enum
  {
    ID_DIR_BROWSE = FUDialogBox::ID_LAST,
    ID_RECORD,
    ID_AUTO_RECORD,
    ID_INTERVAL_TIMER,
    ID_STATUS,
    ID_VIDEO_FILE_NAME,
    ID_BUFFER_FRAMES,
    ID_BUFFER_SIZE,
    ID_HEALTH_TEXT,
    ID_HEALTH_RESET,
    ID_SCREEN_SIZE,
    ID_CAPTURE_METHOD,
    ID_FILE_NAME,
    ID_FILE_FORMAT,
    ID_FPS,
    ID_INTERVAL_TIME,
    ID_PLAY_LAST_VIDEO,
    ID_FLUSH_TIMER,
    ID_VARIABLES_BUTTON,
    ID_VARIABLE_FIRST,
    ID_VARIABLE_LAST = ID_VARIABLE_FIRST + 7,
    ID_LAST
  };

  /// The registry section of the recorder's settings.
  static const char* const SECTION;

  /// A window of the application; icons given replace the record icons.
  VidWindow(std::shared_ptr<VideoPlugin::VideoContext> context, FX::FXApp* application, FX::FXIcon* icon = nullptr,
    FX::FXIcon* miniIcon = nullptr);
  /// A window owned by another window.
  VidWindow(std::shared_ptr<VideoPlugin::VideoContext> context, FX::FXWindow* owner, FX::FXIcon* icon = nullptr,
    FX::FXIcon* miniIcon = nullptr);
  /// Writes the settings; a recording still running goes on in the recording context.
  ~VidWindow() override;

  void create() override;
  /// Reads the settings from the registry.
  void readRegistry();
  /// Follows the view's size on every redraw of the main view.
  void updateDimensions(int width, int height);
  void setFrontBufferTimer(VideoPlugin::FrontBufferTimer* timer);
  /// Stops a running recording, else starts one after checking that its file can be written.
  void toggleRecording();

  const FX::FXString& saveDirectory() const { return saveDirectory_; }
  const FX::FXString& fileNamePattern() const { return fileNamePattern_; }
  const FX::FXString& extension() const { return extension_; }
  const FX::FXString& lastVideoFile() const { return lastVideoFile_; }
  const IntervalSaving& intervalSaving() const { return intervalSaving_; }
  /// What the auto-record display field shows.
  const FX::FXString& autoRecordText() const { return autoRecordText_; }
  /// The "Auto Record/Halt Settings" dialog once it was opened.
  FUTimeControlsDialog* timeControls() const { return timeControls_.get(); }

  long onCmdDirBrowseButton(FX::FXObject*, FX::FXSelector, void*);
  long onCmdRecordButton(FX::FXObject*, FX::FXSelector, void*);
  long onUpdRecordButton(FX::FXObject*, FX::FXSelector, void*);
  long onCmdAutoRecord(FX::FXObject*, FX::FXSelector, void*);
  /// Starts and stops recordings at the dialog's times, on every GUI update of its button.
  long onUpdAutoRecord(FX::FXObject*, FX::FXSelector, void*);
  long onIntervalTimeout(FX::FXObject*, FX::FXSelector, void*);
  long onUpdStatus(FX::FXObject*, FX::FXSelector, void*);
  long onUpdHealthStatusText(FX::FXObject*, FX::FXSelector, void*);
  long onCmdHealthReset(FX::FXObject*, FX::FXSelector, void*);
  long onUpdHealthReset(FX::FXObject*, FX::FXSelector, void*);
  long onCmdScreenSize(FX::FXObject*, FX::FXSelector, void*);
  /// Enables the sender while no recording runs.
  long onUpdWhileIdle(FX::FXObject*, FX::FXSelector, void*);
  long onCmdFrameCapMethod(FX::FXObject*, FX::FXSelector, void*);
  long onUpdFrameCapMethod(FX::FXObject*, FX::FXSelector, void*);
  long onCmdFileName(FX::FXObject*, FX::FXSelector, void*);
  long onUpdFileName(FX::FXObject*, FX::FXSelector, void*);
  long onCmdFileFormat(FX::FXObject*, FX::FXSelector, void*);
  long onUpdFileFormat(FX::FXObject*, FX::FXSelector, void*);
  long onCmdFPS(FX::FXObject*, FX::FXSelector, void*);
  long onUpdFPS(FX::FXObject*, FX::FXSelector, void*);
  long onCmdIntervalTime(FX::FXObject*, FX::FXSelector, void*);
  long onUpdIntervalTime(FX::FXObject*, FX::FXSelector, void*);
  long onCmdLaunchVideo(FX::FXObject*, FX::FXSelector, void*);
  long onUpdLaunchVideo(FX::FXObject*, FX::FXSelector, void*);
  long onFlushTimeout(FX::FXObject*, FX::FXSelector, void*);
  long onCmdNewVariable(FX::FXObject*, FX::FXSelector, void*);

protected:
  VidWindow() = default;

private:
  class HealthMonitor;

  void initialize_(FX::FXIcon* icon, FX::FXIcon* miniIcon);
  void buildControls_();
  void writeRegistry_();
  /// Writes the last video's path and the time of this moment.
  void writeLastSavedMovie_();
  /// Starts a recording; unless `skipCheck` the user may pick another directory first, with it an
  /// existing item's name is passed over.
  void record_(bool skipCheck);
  /// Stops the running recording; false when none runs.
  bool stop_();
  /// Asks for the save directory; true when the user accepted one.
  bool executeBrowseDirDialog_();
  /// Whether the video file may be written there, asking before an existing file is replaced.
  bool checkWritable_(const std::string& path);
  /// The stem and extension when no file or folder has that name, else the first free name with "-2", "-3", …
  /// up to "-999" before the extension, told on the console: a start that asks nobody never replaces an item.
  /// When no name can be told free, `why` says why and the name returned is the one it stopped at.
  static std::string unusedPath_(const std::string& stem, const std::string& extension, std::string& why);
  /// Ends a start that could not open its file: unchecks "Record Video" and tells on the console and in an
  /// "Unable to record video" box the file and why.
  void failStart_(const std::string& fileName, const std::string& why);
  /// Tells on the console and in a "File Write Error" box why the video file may not be written there; false.
  bool refuseVideoFile_(const std::string& reason);
  /// The save directory with '/' separators and one '/' at the end.
  static FX::FXString normalizedDirectory_(const FX::FXString& directory);
  void setRecordActionChecked_(bool checked) const;
  /// Stops a recording started here once the dialog's halt time is reached.
  void autoHalt_(double now);

  std::shared_ptr<VideoPlugin::VideoContext> context_;
  std::unique_ptr<kelVideoPlugin::ScreenResizer> resizer_;
  FX::FXString autoRecordText_ = "T-0 unknown";
  FX::FXDataTarget autoRecordTextTarget_;
  bool startedHere_ = false;
  FX::FXString saveDirectory_;
  FX::FXDataTarget saveDirectoryTarget_;
  FX::FXString fileNamePattern_ = "video-%TIME%";
  FX::FXString extension_ = ".mp4";
  std::unique_ptr<FX::FXIcon> recordIcon_;
  std::unique_ptr<FX::FXIcon> recordBigIcon_;
  std::unique_ptr<FX::FXIcon> haltIcon_;
  std::unique_ptr<FX::FXIcon> playIcon_;
  std::unique_ptr<FX::FXIcon> fitIcon_;
  std::unique_ptr<FX::FXIcon> resetIcon_;
  std::unique_ptr<FX::FXIcon> clockIcon_;
  std::unique_ptr<FX::FXMenuPane> variablesMenu_;
  FX::FXListBox* formatList_ = nullptr;
  FX::FXListBox* captureList_ = nullptr;
  FX::FXListBox* timeSourceList_ = nullptr;
  std::unique_ptr<FUTimeControlsDialog> timeControls_;
  FX::FXListBox* autoRecordTimeSourceList_ = nullptr;
  bool startArmed_ = false;
  bool stopArmed_ = false;
  double lastStartTime_ = -1.0;
  double lastEndTime_ = -1.0;
  FX::FXString lastVideoFile_;
  FX::FXuchar intervalSave_ = 0;
  FX::FXDataTarget intervalSaveTarget_;
  IntervalSaving intervalSaving_;
  FX::FXuchar playOnRecord_ = 0;
  FX::FXDataTarget playOnRecordTarget_;
  std::shared_ptr<HealthMonitor> health_;
};
