/*
 * Turns picture requests into image files. A request stores the name pattern and marks what is
 * pending; the draw hook updateToTime then reads the view and hands the pixels to a saving thread,
 * and idle later reports and deletes the threads that have ended. In one plotting host the request
 * itself walks the tabs and captures them at once; in the other, successive draws step through
 * them using pendingTabs_, switchedTab_ and returnTab_. The timer makes the same requests from a
 * time-out that is armed anew after a tick. The shared state has no lock, so calls must come from
 * one thread.
 */
#include "plugins/snapshot/SnapShot.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QMessageBox>

#include "core/text/FileUtils.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/PIORVANEReplay.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriTimeouts.h"
#include "plugins/common/filenamevariables/PUTextReplacer.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/snapshot/SaveImageThread.h"
#include "utils/files/FileHelpers.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/snapshot/ScreenPixels.h"

namespace SnapShotPlugin {

const char* const SnapShot::EXT_JPG = "jpg";
const char* const SnapShot::EXT_PNG = "png";

namespace {

const char REPLAY_REQUESTER[] = "Snap Shot Plug-in";
const char REPLAY_REASON[] = "Use System Time instead of Scenario Time to enable Replay.";
const char SAVED[] = "Saved snapshot to: ";
const char FAILED[] = "Failed to save snapshot to: ";

// key("filename") gives "SnapShot/filename".
std::string key(const char* name)
{
  return std::string(SNAPSHOT_SETTING) + name;
}

bool inPlottingProgram()
{
  return PILintra::runningInLintra() || PILintra::runningInLintra10();
}

}

// The defaults are assigned before loadSettings_ runs, because it hands the present values to the
// registry along with the keys. The functor is bound to this object, so no time-out may outlive
// it.
SnapShot::SnapShot()
  : filename_("%COMP%-%TIME%"),
    fileExtension_(EXT_JPG),
    timeoutFunctor_(CustomCallbackFunctor<SnapShot>::create(this, &SnapShot::onTimeout_)),
    dialogRunner_(std::make_shared<UTILS::DialogRunnerImpl>())
{
  const char* home = std::getenv("ORVANE_HOME");
  if (home && *home)
    saveDir_ = std::string(home) + "/";
  if (!inPlottingProgram())
    filename_ = "orvane10-%TIME%";
  loadSettings_();
}

SnapShot::~SnapShot()
{
  // Comes first: a time-out still armed would call into the destroyed object.
  stopTimer();
  saveSettings_();
}

void SnapShot::loadSettings_()
{
  filename_ = PURegistry::loadReg(filename_, key("filename"));
  fileExtension_ = PURegistry::loadReg(fileExtension_, key("fileExtension"));
  saveDir_ = PURegistry::loadReg(saveDir_, key("saveDirectory"));
  useScenarioTime_ = PURegistry::loadReg(useScenarioTime_, key("useScenarioTime"));
  // Goes through the setter, so that a stored interval is cut to the maximum too.
  setInterval(PURegistry::loadReg(interval_, key("intervalSecs")));
  saveCurrentPlotTab_ = PURegistry::loadReg(saveCurrentPlotTab_, key("saveCurrentPlotTab"));
}

// The selected tabs are not stored; a new engine starts with none selected.
void SnapShot::saveSettings_() const
{
  PURegistry::saveReg(key("filename"), filename_);
  PURegistry::saveReg(key("fileExtension"), fileExtension_);
  PURegistry::saveReg(key("saveDirectory"), saveDir_);
  PURegistry::saveReg(key("useScenarioTime"), useScenarioTime_);
  PURegistry::saveReg(key("intervalSecs"), interval_);
  PURegistry::saveReg(key("saveCurrentPlotTab"), saveCurrentPlotTab_);
}

std::string SnapShot::getSaveDir() const
{
  return kelCore::toNativeSeparators(saveDir_);
}

void SnapShot::setFileExtension(const std::string& extension)
{
  // ".png" becomes "png" and "..png" becomes ".png". An empty extension stays empty, since
  // comparing from position 0 is valid there too.
  fileExtension_ = extension.compare(0, 1, ".") == 0 ? extension.substr(1) : extension;
}

// Zero and negative values pass unchanged: with 0 a started timer takes a picture at every draw,
// and below 0 no time-out is armed.
void SnapShot::setInterval(int seconds)
{
  if (seconds > MAXIMUM_INTERVAL)
  {
    ZADezuri::notify("Snapshot interval of " + std::to_string(seconds) + " s is too long; using " +
                       std::to_string(MAXIMUM_INTERVAL) + " s.",
      ZADezuri::NOTIFY_WARN);
    seconds = MAXIMUM_INTERVAL;
  }
  interval_ = seconds;
}

// The name is not checked against the host; one that the host does not list is passed over by
// tabsToTake_.
void SnapShot::setPlotTabActive(const std::string& tab, bool active)
{
  if (active)
    activeTabs_.insert(tab);
  else
    activeTabs_.erase(tab);
}

// Splits "out/img-%COMP%.jpg" into the directory "out/", the pattern "img-%COMP%" and the type
// "jpg".
void SnapShot::setFullPathFileName(const std::string& path)
{
  const std::string full = kelCore::toNativeSeparators(path);
  const std::string base = UTILS::fileBaseName(full);
  const std::string extension = kelCore::getExtension(base);
  // substr(1) would throw on an empty string, hence the test.
  fileExtension_ = extension.empty() ? std::string() : extension.substr(1);
  saveDir_ = full.substr(0, full.size() - base.size());
  filename_ = base.substr(0, base.size() - extension.size());
}

// The pattern goes on unexpanded, so that its time is that of the capture and its tab variables
// can differ from tab to tab.
void SnapShot::takeSnapShot()
{
  prepareSnapShot_(saveDir_ + "/" + filename_ + "." + fileExtension_);
}

void SnapShot::takeSnapShot(const std::string& fileName, bool useScenarioTime)
{
  // Expanded here, so that the name keeps the time of the call though the view may be read at a
  // later draw.
  const PUReplaceables::PUTextReplacer replacer(
    useScenarioTime ? PUReplaceables::PUTextReplacer::SCENARIO_TIME : PUReplaceables::PUTextReplacer::SYSTEM_TIME);
  prepareSnapShot_(replacer.format(fileName));
}

std::string SnapShot::getSnapShotName_(const std::string& tab) const
{
  PUReplaceables::PUTextReplacer replacer(
    useScenarioTime_ ? PUReplaceables::PUTextReplacer::VISUAL_TIME : PUReplaceables::PUTextReplacer::SYSTEM_TIME);
  // Needed when the name is for a tab that is not the current one, as for a tab that
  // saveNextQtTab_ gives up.
  if (!tab.empty())
  {
    replacer.addReplaceable(std::make_unique<PUReplaceables::ComponentNameReplaceable>(tab));
    replacer.addReplaceable(std::make_unique<PUReplaceables::ComponentNumberReplaceable>(tab));
  }
  return kelCore::toNativeSeparators(replacer.format(namePattern_));
}

bool SnapShot::tabsToTake_(std::vector<std::string>& tabs, std::string& current) const
{
  std::vector<std::string> names;
  if (PILintra::getTabNames(&names) == 0)
    return false;
  current = PILintra::getCurrentTab();
  // One test per listed name, so a tab that is both selected and current is taken once.
  for (const std::string& name : names)
    if (activeTabs_.count(name) || (name == current && saveCurrentPlotTab_))
      tabs.push_back(name);
  return true;
}

void SnapShot::prepareSnapShot_(const std::string& pattern)
{
  // Kept in a member because the draw hook expands it after this call has returned.
  namePattern_ = pattern;
  std::vector<std::string> tabs;
  std::string current;
  if (PILintra::runningInLintra())
  {
    if (tabsToTake_(tabs, current))
    {
      for (const std::string& name : tabs)
      {
        PILintra::setCurrentTab(name);
        // The redraw must come between the switch and the capture, or the view read back would
        // still be that of the tab before.
        ZADezuri::forceOpenGLRedraw();
        capture_(getSnapShotName_(), false);
      }
      PILintra::setCurrentTab(current);
    }
  }
  else if (PILintra::runningInLintra10())
  {
    tabsToTake_(tabs, current);
    // Replaces what an earlier request left untaken. The set sorts by name, so the host's order is
    // lost here.
    pendingTabs_ = std::set<std::string>(tabs.begin(), tabs.end());
  }
  else
  {
    // A flag, not a count: two requests before the next draw give one picture, named by the later
    // pattern.
    capturePending_ = true;
  }
  ZADezuri::forceOpenGLRedraw();
}

void SnapShot::updateToTime(double, int width, int height)
{
  viewportWidth_ = width;
  viewportHeight_ = height;
  // Interval 0 has no time-out; the request is made here, before the pending work is looked at, so
  // that this same draw can serve it.
  if (interval_ == 0 && timerStarted_)
    takeSnapShot();
  if (!pendingTabs_.empty())
  {
    saveNextQtTab_();
  }
  else if (capturePending_)
  {
    // Cleared before the capture, so that a failed picture is not tried again, nor taken twice if
    // a draw comes while its failure box is open.
    capturePending_ = false;
    capture_(getSnapShotName_(), !timerStarted_);
  }
}

// One step per draw. With A current and A and B pending, the first draw saves A and switches to B,
// the second is let pass, and the third saves B and switches back to A.
void SnapShot::saveNextQtTab_()
{
  // Empty means that no round is under way, so the tab to return to is noted at the first step and
  // not overwritten by later ones.
  if (returnTab_.empty())
    returnTab_ = PILintra::getCurrentTab();
  if (tabSwitchPending_)
  {
    tabSwitchPending_ = false;
    return;
  }
  const std::string current = PILintra::getCurrentTab();
  if (pendingTabs_.count(current))
  {
    capture_(getSnapShotName_(), false);
    // Dropped whether or not the capture succeeded, so that a failing tab cannot hold up the
    // round.
    pendingTabs_.erase(current);
  }
  else if (!switchedTab_.empty())
  {
    // The tab did not become current (it may have been closed): it is given up, not switched to
    // forever, with the name its file would have had; the current tab's file may have been saved.
    reportFailure_(getSnapShotName_(switchedTab_), false);
    pendingTabs_.erase(switchedTab_);
  }
  switchedTab_.clear();
  if (!pendingTabs_.empty())
  {
    switchedTab_ = *pendingTabs_.begin();
    PILintra::setCurrentTab(switchedTab_);
    tabSwitchPending_ = true;
  }
  else
  {
    PILintra::setCurrentTab(returnTab_);
    returnTab_.clear();
  }
}

bool SnapShot::freeName_(const std::string& fileName, std::string& name, std::string& why) const
{
  // Looks at the base name alone, so that a dot in a directory, as in "out.d/img", is not taken
  // for the start of an extension.
  const std::string extension = kelCore::getExtension(UTILS::fileBaseName(fileName), false);
  const std::string stem = fileName.substr(0, fileName.size() - extension.size());
  // A thread encodes before it writes, so its file may not exist yet; without this test two
  // pictures with the same time in their names could get the same path.
  const auto writing = [this](const std::string& candidate) {
    return std::any_of(saveThreads_.begin(), saveThreads_.end(),
      [&candidate](const std::unique_ptr<SaveImageThread>& thread) { return thread->fileName() == candidate; });
  };
  name = kelCore::unusedPath(stem, extension, why, writing, 1);
  if (why.empty())
    return true;
  if (why != kelCore::ALL_NUMBERED_COPIES_TAKEN)
    why = "Cannot look at " + name + ": " + why;
  return false;
}

void SnapShot::capture_(const std::string& fileName, bool toast)
{
  std::string cause;
  if (!saveSnapShot_(fileName, cause))
    reportFailure_(fileName, toast, cause);
}

bool SnapShot::saveSnapShot_(const std::string& fileName, std::string& cause)
{
  // A name emptied in the tool leaves the type alone (".jpg"): a hidden file, which no one asked for.
  const std::string base = UTILS::fileBaseName(fileName);
  if (base.empty() || base == "." || base == "." + fileExtension_)
  {
    cause = "the snapshot has no name";
    return false;
  }
  std::string name;
  if (!freeName_(fileName, name, cause))
    return false;
  // The constructor copies the size of a picture that is not filled yet; the view's size is
  // therefore set right after.
  auto job = std::make_unique<SaveImageJob>(std::make_unique<UTILS::OpenGLSnapShotInfo>(), name, std::string());
  job->width = viewportWidth_;
  job->height = viewportHeight_;
  UTILS::OpenGLSnapShotInfo& info = *job->info;
  // Either step failing ends the capture with no cause, so the user gets no box for it.
  if (UTILS::openGLPreObtainScreenPixels(viewportWidth_, viewportHeight_, -1, -1, -1, -1, &info) != 0 ||
      UTILS::openGLObtainScreenPixels(info, inPlottingProgram()) != 0)
    return false;
  // Without a type there is no file to write.
  if (fileExtension_.empty())
    return false;
  job->extension = "." + fileExtension_;
  // Takes the name found free, not the one asked for, as freeName_ compares against it.
  auto thread = std::make_unique<SaveImageThread>(std::move(job), name);
  thread->start();
  saveThreads_.push_front(std::move(thread));
  return true;
}

void SnapShot::reportFailure_(const std::string& fileName, bool toast, const std::string& cause) const
{
  const bool userStarted = toast && !inPlottingProgram();
  if (userStarted)
    ZADezuri::showToastNotification("ERROR: " + std::string(FAILED) + fileName, ZADezuri::TOASTDURATION_LONG);
  ZADezuri::notify(FAILED + fileName + (cause.empty() ? "" : ": " + cause) + "\n", ZADezuri::NOTIFY_ERROR);
  // A picture the user asked for is told in a box too; those of the timer are not, one box a picture.
  if (userStarted && !cause.empty())
  {
    QMessageBox box(QMessageBox::Critical, "Snapshot Not Saved",
      QString::fromStdString(fileName + " was not saved:\n\n" + cause), QMessageBox::Ok, QApplication::activeWindow());
    dialogRunner_->run(box);
  }
}

void SnapShot::setDialogRunner(std::shared_ptr<UTILS::DialogRunnerApi> runner)
{
  dialogRunner_ = std::move(runner);
}

void SnapShot::idle()
{
  // New threads go in at the front, so walking backwards reports the oldest first. With C, B, A in
  // the list and B finished, A and then C are pushed to the front, which keeps the order C, A.
  std::deque<std::unique_ptr<SaveImageThread>> running;
  for (auto thread = saveThreads_.rbegin(); thread != saveThreads_.rend(); ++thread)
  {
    if ((*thread)->isRunning())
    {
      running.push_front(std::move(*thread));
      continue;
    }
    const bool toast = !timerStarted_ && !inPlottingProgram();
    if ((*thread)->success())
    {
      if (toast)
        ZADezuri::showToastNotification(SAVED + (*thread)->fileName(), ZADezuri::TOASTDURATION_LONG);
      ZADezuri::notify(SAVED + (*thread)->fileName() + "\n", ZADezuri::NOTIFY_INFO);
    }
    else
    {
      reportFailure_((*thread)->fileName(), toast, (*thread)->error());
    }
  }
  // The finished threads go with the old list.
  saveThreads_.swap(running);
}

void SnapShot::startTimer()
{
  // A timer already running is started again, so that only one chain of time-outs runs.
  timeoutHandle_ = ZADezuri::removeTimeout(timeoutHandle_);
  // With scenario time, replay is off while the timer runs; stopTimer turns it on again.
  PIORVANE::enableReplay(!useScenarioTime_, REPLAY_REQUESTER, REPLAY_REASON);
  // Set before the first request, so that its picture counts as the timer's and shows no toast.
  timerStarted_ = true;
  takeSnapShot();
  if (interval_ >= 1)
    armTimeout_();
}

// A picture already requested stays pending and is still taken.
void SnapShot::stopTimer()
{
  PIORVANE::enableReplay(true, REPLAY_REQUESTER, REPLAY_REASON);
  timerStarted_ = false;
  timeoutHandle_ = ZADezuri::removeTimeout(timeoutHandle_);
}

long SnapShot::onTimeout_(PIObject*, void*)
{
  // This time-out has fired, so its handle is dropped before a new one is armed. If the interval
  // has become 0, the chain ends here and updateToTime carries on.
  timeoutHandle_ = nullptr;
  takeSnapShot();
  if (interval_ > 0)
    armTimeout_();
  return 1;
}

void SnapShot::armTimeout_()
{
  // The product is an int: 2147483 s gives 2147483000 ms, which fits, while one second more would
  // overflow. The cut in setInterval keeps it in range.
  timeoutHandle_ = ZADezuri::createTimeout(interval_ * 1000, timeoutFunctor_);
}

}
