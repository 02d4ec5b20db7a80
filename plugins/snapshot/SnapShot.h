#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

class FunctorTwoParams__;
class PIObject;
class SaveImageThread;
namespace UTILS { class DialogRunnerApi; }

namespace SnapShotPlugin {

/// The prefix of the engine's keys in the host's plug-in registry.
inline constexpr char SNAPSHOT_SETTING[] = "SnapShot/";

/// The snapshot engine: the settings of the pictures (directory, file-name pattern, type, clock,
/// timer interval, the plot tabs to save), kept in the host's plug-in registry; a request becomes a
/// file name and a read-back of the view in the draw hook, written by a saving thread of its own
/// and reported on the console (and in a toast in the main program). In the plotting programs a
/// request takes one picture of each selected tab. GUI thread only.
class SnapShot
{
public:
  static const char* const EXT_JPG;
  static const char* const EXT_PNG;
  /// The longest timer interval whose milliseconds fit a time-out.
  static constexpr int MAXIMUM_INTERVAL = 2147483;

  /// Loads the settings.
  SnapShot();
  /// Stops the timer, saves the settings and waits for every saving thread.
  virtual ~SnapShot();
  SnapShot(const SnapShot&) = delete;
  SnapShot& operator=(const SnapShot&) = delete;

  /// The directory with '/' separators.
  std::string getSaveDir() const;
  const std::string& getFilename() const { return filename_; }
  const std::string& getFileExtension() const { return fileExtension_; }
  bool getUseScenarioTime() const { return useScenarioTime_; }
  bool getSaveCurrentPlotTab() const { return saveCurrentPlotTab_; }
  int getInterval() const { return interval_; }
  bool getPlotTabActive(const std::string& tab) const { return activeTabs_.count(tab) != 0; }

  void setSaveDir(const std::string& directory) { saveDir_ = directory; }
  void setFilename(const std::string& pattern) { filename_ = pattern; }
  /// One leading dot is dropped; an empty extension drops every capture.
  void setFileExtension(const std::string& extension);
  void setUseScenarioTime(bool use) { useScenarioTime_ = use; }
  void setSaveCurrentPlotTab(bool save) { saveCurrentPlotTab_ = save; }
  /// Seconds; a running timer uses the new interval from its next tick. Longer intervals than
  /// MAXIMUM_INTERVAL are cut to it, with a warning.
  void setInterval(int seconds);
  void setPlotTabActive(const std::string& tab, bool active);
  /// Takes directory, pattern and type from an output path such as "out/img-%COMP%.jpg".
  void setFullPathFileName(const std::string& path);

  bool isTimerStarted() const { return timerStarted_; }
  /// One picture with the settings, taken at the next draw hook.
  void takeSnapShot();
  /// One picture into the file, whose variables are expanded now from the scenario or system clock.
  void takeSnapShot(const std::string& fileName, bool useScenarioTime);
  /// Takes a picture now and then every interval; a start while started starts again.
  void startTimer();
  void stopTimer();

  /// Runs the box of a picture the user asked for that was not saved; tests answer it in place of the user.
  void setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner);

  /// Reports and deletes the saving threads that have finished.
  void idle();
  /// The draw hook, with the view's size: takes the pending pictures.
  void updateToTime(double time, int width, int height);

private:
  void loadSettings_();
  void saveSettings_() const;
  /// The expanded name pattern; in the plotting programs its tab variables name `tab`, or the
  /// current tab when `tab` is empty.
  std::string getSnapShotName_(const std::string& tab = std::string()) const;
  void prepareSnapShot_(const std::string& pattern);
  /// The tabs a request takes in the plotting programs, in the host's order, from one listing: the
  /// selected ones, and the current one when it is to be saved too; false when the host has no tabs to tell.
  bool tabsToTake_(std::vector<std::string>& tabs, std::string& current) const;
  /// Reads the view into a saving thread for the file, or tells of the picture not saved, in a toast too when
  /// `toast` (see reportFailure_).
  void capture_(const std::string& fileName, bool toast);
  /// Reads the view and starts a saving thread; false when the picture could not be taken, with the cause in
  /// `cause` when one is known.
  bool saveSnapShot_(const std::string& fileName, std::string& cause);
  /// The name a picture is saved under, so that no picture replaces another: the name itself, or, when
  /// something stands at that name (a link of any kind too) or a saving thread still writes it, the name with
  /// "-1", "-2", ... up to kelCore::LAST_NUMBERED_COPY before its extension, the first that is free, as
  /// kelCore::unusedPath finds it. Where the look at a name fails (a name below a file, a folder that may not be
  /// searched), or every name is taken, there is none, and false gives the cause in `why`.
  bool freeName_(const std::string& fileName, std::string& name, std::string& why) const;
  void saveNextQtTab_();
  long onTimeout_(PIObject*, void*);
  void armTimeout_();
  /// Tells of a picture that was not saved, with the cause when one is known: on the console, and, for a picture
  /// the user asked for (`toast`), in a toast and a critical box over the active window.
  void reportFailure_(const std::string& fileName, bool toast, const std::string& cause = std::string()) const;

  std::string filename_;
  std::string fileExtension_;
  std::string saveDir_;
  int interval_ = 15;
  bool useScenarioTime_ = true;
  int viewportWidth_ = 0;
  int viewportHeight_ = 0;
  void* timeoutHandle_ = nullptr;
  bool timerStarted_ = false;
  FunctorTwoParams__* timeoutFunctor_;
  bool saveCurrentPlotTab_ = true;
  bool capturePending_ = false;
  std::string namePattern_;
  std::set<std::string> pendingTabs_;
  std::string returnTab_;
  /// The tab made current for the next capture step; empty while none was switched to.
  std::string switchedTab_;
  bool tabSwitchPending_ = false;
  /// Newest first; deleting a saving thread waits for it, so no job is freed under a running thread.
  std::deque<std::unique_ptr<SaveImageThread>> saveThreads_;
  std::set<std::string> activeTabs_;
  std::shared_ptr<UTILS::DialogRunnerApi> dialogRunner_;
};

}
