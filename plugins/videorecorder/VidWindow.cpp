/*
 * Runs the recorder dialog and decides when recordings start, stop and move on to a new file. The
 * Record button, the host's action, the auto-record times and the interval timer all end in
 * record_() and stop_(), which drive the shared VideoContext. The update handlers copy the
 * settings from the fields and the context back into the widgets, and disable those that must not
 * change during a recording. Auto record has no timer of its own: it is evaluated whenever FOX
 * updates its button. Settings are read from the registry at construction and written back by the
 * destructor.
 */
#include "plugins/videorecorder/VidWindow.h"

#include <cmath>
#include <iostream>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <FXPNGIcon.h>

#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "core/time/Calendar.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/videorecorder/FUTimeControlsDialog.h"
#include "plugins/common/filenamevariables/PUTextReplacer.h"
#include "plugins/videorecorder/RecorderImages.h"
#include "plugins/videorecorder/ScreenResizer.h"
#include "plugins/videorecorder/VidLoader.h"
#include "plugins/videorecorder/VidMovie.h"
#include "plugins/videorecorder/VideoContext.h"
#include "utils/files/FileHelpers.h"
#include "utils/system/LaunchFiles.h"
#include "utils/time/TimeString.h"

const char* const VidWindow::SECTION = "kelVideoPlugin";

namespace {

/// The older setting of the output format; its extension is the default of "FileFormatStr".
enum FileFormat
{
  // These numbers are read from the registry under "FileFormat", so they must keep their values.
  FORMAT_WMV = 0,
  FORMAT_AVI = 1,
  FORMAT_MP4 = 2,
  FORMAT_MOV = 3,
  FORMAT_MPG = 4,
  FORMAT_ASF = 5
};

// A number outside the enum, which a stored setting may hold, gives ".mp4", so callers get a
// usable extension for every input.
const char* getExtension(int format)
{
  switch (format)
  {
  case FORMAT_WMV:
    return ".wmv";
  case FORMAT_AVI:
    return ".avi";
  case FORMAT_MOV:
    return ".mov";
  case FORMAT_MPG:
    return ".mpg";
  case FORMAT_ASF:
    return ".asf";
  default:
    return ".mp4";
  }
}

/// The formats in the order of the list.
constexpr FileFormat LISTED_FORMATS[] = {FORMAT_MP4, FORMAT_WMV, FORMAT_MOV, FORMAT_AVI, FORMAT_MPG, FORMAT_ASF};

/// The variables the menu appends to the file-name pattern, in menu order.
struct Variable
{
  // The label of the menu command.
  const char* command;
  // What onCmdNewVariable() appends to the file-name pattern.
  const char* text;
};
// The position in this table is the offset from ID_VARIABLE_FIRST. The range up to
// ID_VARIABLE_LAST needs room for every entry: eight entries take the offsets 0 to 7.
constexpr Variable VARIABLES[] = {
  {"Time Stamp", "%TIME%"},
  {"Year", "%YYYY%"},
  {"Month", "%MO%"},
  {"Day", "%DD%"},
  {"Hour", "%HH%"},
  {"Min", "%MI%"},
  {"Sec", "%SS%"},
  {"Milliseconds", "%MSEC%"},
};

/// .mpg files are written at 30 frames a second; the field shows the standard rate.
constexpr double MPEG_FPS = 29.97;
constexpr int FLUSH_MILLISECONDS = 1000;
constexpr int DEFAULT_HEIGHT = 490;
const char DIALOG_TITLE[] = "Save Video File In";
const FX::FXColor HEALTH_OK_COLOR = FXRGB(0, 128, 0);
const FX::FXColor HEALTH_DROPPED_COLOR = FXRGB(128, 0, 0);

std::unique_ptr<FX::FXIcon> makeIcon(FX::FXApp* application, const unsigned char* png, int size)
{
  auto icon = std::make_unique<FX::FXPNGIcon>(application, png);
  // Only the width is compared, so the pictures are taken to be square.
  if (icon->getWidth() != size)
    icon->scale(size, size);
  return icon;
}

/// A label whose text its target keeps up to date.
void boundLabel(FX::FXComposite* parent, const char* text, FX::FXObject* target, FX::FXSelector id, FX::FXuint options)
{
  // The label is given a target so that FOX asks for its text: it sends SEL_UPDATE with this ID,
  // and the window's update handler answers with the current value.
  auto* label = new FX::FXLabel(parent, text, nullptr, options);
  label->setTarget(target);
  label->setSelector(id);
}

void setText(FX::FXObject* sender, const FX::FXString& text)
{
  // The value travels as a message, so the same call serves labels and buttons without a cast. The
  // message carries a non-const pointer, hence the copy.
  FX::FXString value = text;
  sender->handle(nullptr, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &value);
}

/// A list of the two time sources, "System" and "Scenario".
FX::FXListBox* timeSourceList(FX::FXComposite* parent, FX::FXuint options)
{
  auto* list = new FX::FXListBox(parent, nullptr, 0, options);
  list->appendItem("System");
  list->appendItem("Scenario");
  list->setNumVisible(2);
  return list;
}

/// Makes the stored item current, clamped to the list.
void setCurrentSource(FX::FXListBox* list, int item)
{
  // FXCLAMP takes the low bound, the value and the high bound. With two items, a stored 5 selects
  // item 1 and a stored -3 selects item 0.
  list->setCurrentItem(FXCLAMP(0, item, list->getNumItems() - 1));
}

/// Differs from the last value seen; a NaN always differs.
bool changed(double value, double last)
{
  return !(value == last);
}

void enableSender(FX::FXObject* sender, bool enabled)
{
  sender->handle(nullptr, FXSEL(FX::SEL_COMMAND, enabled ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE), nullptr);
}

/// A box's text as one line of the console, which starts a line at each line break: a run of breaks
/// becomes ": ", or a blank after a colon or a full stop.
std::string consoleLine(const std::string& text)
{
  // "Error:\n\nNo rights" becomes "Error: No rights": both breaks are skipped at once, and the
  // colon already there calls for a blank only. "One\nTwo" becomes "One: Two".
  std::string line;
  for (size_t at = 0; at < text.size();)
  {
    const size_t breakAt = text.find('\n', at);
    // Without a further break, breakAt is npos, and npos - at still reaches past the end, so
    // substr() takes the whole rest.
    line += text.substr(at, breakAt - at);
    if (breakAt == std::string::npos)
      break;
    at = text.find_first_not_of('\n', breakAt);
    // Breaks at the very end leave the loop before a separator is added, so the line does not end
    // in a stray ": ".
    if (at == std::string::npos)
      break;
    line += !line.empty() && (line.back() == ':' || line.back() == '.') ? " " : ": ";
  }
  return line;
}

}

/// Keeps the health of the recordings: idle, recording without loss, frames dropped.
class VidWindow::HealthMonitor : public VideoPlugin::VidMovie::Listener
{
public:
  enum State
  {
    IDLE = 0,
    RECORDING = 1,
    FRAMES_DROPPED = 2
  };

  // Takes its first state from the context, because the window may be made while a recording is
  // already running.
  explicit HealthMonitor(const VideoPlugin::VideoContext& context)
    : state(context.isRecording() ? RECORDING : IDLE)
  {
  }
  void recordingStarted() override { state = RECORDING; }
  void recordingStopped() override { state = IDLE; }
  // Stays until the user resets it or a recording starts or stops; frames that arrive without loss
  // do not clear it.
  void frameDropDetected() override { state = FRAMES_DROPPED; }

  // Public because the window's handlers read it and onCmdHealthReset() sets it.
  State state;
};

// The two range entries need their IDs to stay consecutive: the four status labels share
// onUpdStatus(), and the variable commands share onCmdNewVariable(). Controls with nothing to
// refresh but their enabled state go straight to onUpdWhileIdle().
FXDEFMAP(VidWindow) VidWindowMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_DIR_BROWSE, VidWindow::onCmdDirBrowseButton),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_DIR_BROWSE, VidWindow::onUpdWhileIdle),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_RECORD, VidWindow::onCmdRecordButton),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_RECORD, VidWindow::onUpdRecordButton),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_AUTO_RECORD, VidWindow::onCmdAutoRecord),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_AUTO_RECORD, VidWindow::onUpdAutoRecord),
  FXMAPFUNC(FX::SEL_TIMEOUT, VidWindow::ID_INTERVAL_TIMER, VidWindow::onIntervalTimeout),
  FXMAPFUNCS(FX::SEL_UPDATE, VidWindow::ID_STATUS, VidWindow::ID_BUFFER_SIZE, VidWindow::onUpdStatus),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_HEALTH_TEXT, VidWindow::onUpdHealthStatusText),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_HEALTH_RESET, VidWindow::onCmdHealthReset),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_HEALTH_RESET, VidWindow::onUpdHealthReset),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_SCREEN_SIZE, VidWindow::onCmdScreenSize),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_SCREEN_SIZE, VidWindow::onUpdWhileIdle),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_CAPTURE_METHOD, VidWindow::onCmdFrameCapMethod),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_CAPTURE_METHOD, VidWindow::onUpdFrameCapMethod),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_FILE_NAME, VidWindow::onCmdFileName),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_FILE_NAME, VidWindow::onUpdFileName),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_FILE_FORMAT, VidWindow::onCmdFileFormat),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_FILE_FORMAT, VidWindow::onUpdFileFormat),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_FPS, VidWindow::onCmdFPS),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_FPS, VidWindow::onUpdFPS),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_INTERVAL_TIME, VidWindow::onCmdIntervalTime),
  FXMAPFUNC(FX::SEL_CHANGED, VidWindow::ID_INTERVAL_TIME, VidWindow::onCmdIntervalTime),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_INTERVAL_TIME, VidWindow::onUpdIntervalTime),
  FXMAPFUNC(FX::SEL_COMMAND, VidWindow::ID_PLAY_LAST_VIDEO, VidWindow::onCmdLaunchVideo),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_PLAY_LAST_VIDEO, VidWindow::onUpdLaunchVideo),
  FXMAPFUNC(FX::SEL_TIMEOUT, VidWindow::ID_FLUSH_TIMER, VidWindow::onFlushTimeout),
  FXMAPFUNC(FX::SEL_UPDATE, VidWindow::ID_VARIABLES_BUTTON, VidWindow::onUpdWhileIdle),
  FXMAPFUNCS(FX::SEL_COMMAND, VidWindow::ID_VARIABLE_FIRST, VidWindow::ID_VARIABLE_LAST, VidWindow::onCmdNewVariable),
};

FXIMPLEMENT(VidWindow, FUDialogBox, VidWindowMap, ARRAYNUMBER(VidWindowMap))

VidWindow::VidWindow(std::shared_ptr<VideoPlugin::VideoContext> context, FX::FXApp* application, FX::FXIcon* icon,
  FX::FXIcon* miniIcon)
  : FUDialogBox(application, "kelVideo Recorder", FX::DECOR_ALL, 0, 0, 0, DEFAULT_HEIGHT, 0, 0, 0, 0, 0, 0),
    context_(std::move(context))
{
  initialize_(icon, miniIcon);
}

VidWindow::VidWindow(std::shared_ptr<VideoPlugin::VideoContext> context, FX::FXWindow* owner, FX::FXIcon* icon,
  FX::FXIcon* miniIcon)
  : FUDialogBox(owner, "kelVideo Recorder", FX::DECOR_ALL, 0, 0, 0, DEFAULT_HEIGHT, 0, 0, 0, 0, 0, 0),
    context_(std::move(context))
{
  initialize_(icon, miniIcon);
}

void VidWindow::initialize_(FX::FXIcon* icon, FX::FXIcon* miniIcon)
{
  // The order matters. readRegistry() uses the resizer and sets the current items of the two time
  // source lists, so the resizer and the controls have to exist before it. The caller's icons come
  // last, to replace the ones set by buildControls_().
  resizer_ = std::make_unique<kelVideoPlugin::ScreenResizer>();
  health_ = std::make_shared<HealthMonitor>(*context_);
  // The context shares ownership of the monitor, so the destructor has to take it out again.
  context_->addListener(health_);
  const char* home = std::getenv("ORVANE_HOME");
  // An unset and an empty ORVANE_HOME both lead to the temporary directory. This is only the
  // default: readRegistry() replaces it with a stored directory.
  saveDirectory_ = normalizedDirectory_(home && *home ? home : UTILS::fileTempDir().c_str());
  saveDirectoryTarget_.connect(saveDirectory_);
  autoRecordTextTarget_.connect(autoRecordText_);
  intervalSaveTarget_.connect(intervalSave_);
  playOnRecordTarget_.connect(playOnRecord_);
  buildControls_();
  readRegistry();
  if (icon)
    setIcon(icon);
  if (miniIcon)
    setMiniIcon(miniIcon);
}

void VidWindow::buildControls_()
{
  FX::FXApp* application = getApp();
  // The window's members own the icons, since FOX widgets do not delete the icons they show.
  recordIcon_ = makeIcon(application, RecorderImages::record, 16);
  recordBigIcon_ = makeIcon(application, RecorderImages::record, 32);
  haltIcon_ = makeIcon(application, RecorderImages::halt, 16);
  playIcon_ = makeIcon(application, RecorderImages::play, 16);
  fitIcon_ = makeIcon(application, RecorderImages::fitToSize, 16);
  resetIcon_ = makeIcon(application, RecorderImages::reset, 12);
  clockIcon_ = makeIcon(application, RecorderImages::clock, 16);

  variablesMenu_ = std::make_unique<FX::FXMenuPane>(this);
  for (int index = 0; index < static_cast<int>(std::size(VARIABLES)); ++index)
    new FX::FXMenuCommand(variablesMenu_.get(), VARIABLES[index].command, nullptr, this, ID_VARIABLE_FIRST + index);

  auto* scroll = new FX::FXScrollWindow(this, FX::HSCROLLING_OFF | FX::LAYOUT_FILL);
  auto* column = new FX::FXVerticalFrame(scroll, FX::LAYOUT_FILL_X);
  const FX::FXuint field = FX::FRAME_SUNKEN | FX::FRAME_THICK;
  const FX::FXuint button = FX::BUTTON_NORMAL;

  auto* output = new FX::FXGroupBox(column, "Output Options", FX::GROUPBOX_NORMAL | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X);
  auto* matrix = new FX::FXMatrix(output, 3, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
  new FX::FXLabel(matrix, "Directory:\tDirectory used to save images to");
  auto* directory = new FX::FXTextField(matrix, 40, &saveDirectoryTarget_, FX::FXDataTarget::ID_VALUE, field);
  // For reading only: the directory changes through the browse dialog, which accepts existing
  // directories alone.
  directory->disable();
  new FX::FXButton(matrix, "...\tBrowse for output directory\tBrowse for an output directory to use for saving images",
    nullptr, this, ID_DIR_BROWSE, button);
  new FX::FXLabel(matrix, "Filename:\tFilename format used for naming files");
  new FX::FXTextField(matrix, 40, this, ID_FILE_NAME, field);
  auto* variables = new FX::FXMenuButton(matrix,
    "${}\tAdd variables to file name text\tAdds special variables to file name text", nullptr, variablesMenu_.get(),
    FX::MENUBUTTON_DOWN | FX::FRAME_RAISED | FX::FRAME_THICK);
  variables->setTarget(this);
  variables->setSelector(ID_VARIABLES_BUTTON);
  new FX::FXLabel(matrix, "Output Format:\tOutput file format\tOutput file format");
  formatList_ = new FX::FXListBox(matrix, this, ID_FILE_FORMAT, field);
  // Each item carries its FileFormat as item data, because the order of the list differs from the
  // numbers: the first item, ".mp4", carries 2.
  for (FileFormat format : LISTED_FORMATS)
    formatList_->appendItem(getExtension(format), nullptr, reinterpret_cast<void*>(static_cast<FX::FXival>(format)));
  formatList_->setNumVisible(formatList_->getNumItems());
  // An empty frame fills the third column, so that the next label starts a new row. Leaving one
  // out would shift every cell after it.
  new FX::FXFrame(matrix, 0);
  new FX::FXLabel(matrix, "Frames Per Second:\tFrames per second (29.97 is default)\tFrames per second (29.97 is default)");
  new FX::FXTextField(matrix, 8, this, ID_FPS, field | FX::TEXTFIELD_REAL);
  new FX::FXFrame(matrix, 0);
  const char intervalTip[] = "\tWhen enabled, saves video on specified time interval, in minutes.\n"
                             "Interval saving might write over old videos if %TIME% not used in filename.";
  new FX::FXCheckButton(matrix, FX::FXString("Interval Save") + intervalTip, &intervalSaveTarget_,
    FX::FXDataTarget::ID_VALUE);
  auto* minutes = new FX::FXSpinner(matrix, 6, this, ID_INTERVAL_TIME, field);
  minutes->setRange(IntervalSaving::MINIMUM_MINUTES, IntervalSaving::MAXIMUM_MINUTES);
  new FX::FXLabel(matrix, FX::FXString("min") + intervalTip);
  new FX::FXLabel(matrix, "Capture Method:\tFrame capture method; PBO not supported on every card\t"
                          "Frame capture method; PBO not supported on every card");
  captureList_ = new FX::FXListBox(matrix, this, ID_CAPTURE_METHOD, field);
  // The texts have to stand in the order of FrameCapture::CaptureMethod, because
  // onCmdFrameCapMethod() casts the list index to that enum.
  for (const char* method : {"Read Pixels", "Pixel Buffer Object", "PBO (Half Size)"})
    captureList_->appendItem(method);
  captureList_->setNumVisible(3);
  new FX::FXFrame(matrix, 0);
  new FX::FXLabel(matrix, "Filename Time Source:\tTime source to use when creating filename");
  timeSourceList_ = timeSourceList(matrix, field);
  // In ORVANE 10 the button is offered only when the host has the named action; elsewhere it is
  // there without that condition. The first empty frame ends the row of the time source, the
  // second skips the label column.
  if (!PIORVANE::runningInORVANE10() || ZADezuri::doesActionExist("Resolution 800x600"))
  {
    new FX::FXFrame(matrix, 0);
    new FX::FXFrame(matrix, 0);
    new FX::FXButton(matrix, "Set Screen Size\tSet OpenGL screen resolution\tSet OpenGL screen resolution",
      fitIcon_.get(), this, ID_SCREEN_SIZE, button);
  }

  auto* recording = new FX::FXGroupBox(column, "Recording", FX::GROUPBOX_NORMAL | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X);
  auto* rows = new FX::FXVerticalFrame(recording, FX::LAYOUT_FILL_X);
  auto* table = new FX::FXMatrix(rows, 2, FX::MATRIX_BY_COLUMNS | FX::PACK_UNIFORM_HEIGHT | FX::LAYOUT_FILL_X,
    0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
  // The black background shows through the one-pixel gaps between the cells and draws the lines of
  // the table.
  table->setBackColor(FXRGB(0, 0, 0));
  const FX::FXuint cell = FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_COLUMN;
  const std::pair<const char*, int> values[] = {{"Status:", ID_STATUS}, {"Video Filename:", ID_VIDEO_FILE_NAME},
    {"Buffer Frames:", ID_BUFFER_FRAMES}, {"Buffer Size:", ID_BUFFER_SIZE}};
  for (const auto& [name, id] : values)
  {
    new FX::FXLabel(table, name, nullptr, cell);
    boundLabel(table, id == ID_STATUS ? "Not Active" : "", this, id, cell);
  }
  new FX::FXLabel(table, "Recording Health:", nullptr, cell);
  auto* healthRow = new FX::FXHorizontalFrame(table, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_COLUMN, 0, 0, 0, 0, 0, 0, 0, 0);
  boundLabel(healthRow, "\tVideo health status", this, ID_HEALTH_TEXT, FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X);
  new FX::FXButton(healthRow, "\tReset recording health (only available when error encountered)", resetIcon_.get(),
    this, ID_HEALTH_RESET, FX::BUTTON_TOOLBAR | FX::FRAME_RAISED | FX::LAYOUT_RIGHT);

  auto* buttons = new FX::FXHorizontalFrame(rows, FX::LAYOUT_FILL_X);
  new FX::FXButton(buttons, "Set Auto Record/Halt...\tSet time to automatically start or halt recording",
    clockIcon_.get(), this, ID_AUTO_RECORD, button);
  // Takes up the spare width, which pushes Record and Play to the right.
  new FX::FXFrame(buttons, FX::LAYOUT_FILL_X);
  new FX::FXButton(buttons, "Record\tToggle video recording on|off", recordIcon_.get(), this, ID_RECORD, button);
  new FX::FXButton(buttons, "Play...\tPlay the last recorded video", playIcon_.get(), this, ID_PLAY_LAST_VIDEO, button);
  auto* source = new FX::FXHorizontalFrame(rows, FX::LAYOUT_FILL_X);
  new FX::FXLabel(source,
    "Auto Record Time Source:\tTime source to use when automatically starting or stopping recording");
  autoRecordTimeSourceList_ = timeSourceList(source, field);
  auto* play = new FX::FXHorizontalFrame(rows, FX::LAYOUT_FILL_X);
  new FX::FXTextField(play, 20, &autoRecordTextTarget_, FX::FXDataTarget::ID_VALUE, field);
  new FX::FXCheckButton(play, "Play scenario on record\tIf enabled, beginning a recording will cause the current scenario to play",
    &playOnRecordTarget_, FX::FXDataTarget::ID_VALUE, FX::CHECKBUTTON_NORMAL | FX::LAYOUT_RIGHT);

  setIcon(recordBigIcon_.get());
  setMiniIcon(recordIcon_.get());
}

VidWindow::~VidWindow()
{
  // A timeout that fires after the window is gone would send its message to a deleted object.
  getApp()->removeTimeout(this, ID_INTERVAL_TIMER);
  getApp()->removeTimeout(this, ID_FLUSH_TIMER);
  // Has to run while the context, the resizer and the lists still exist, as it reads its values
  // from all of them.
  writeRegistry_();
  // The recording is not stopped here, because the context is shared and may live on. Only its
  // file is noted as the last movie.
  if (context_->isRecording())
  {
    startedHere_ = false;
    writeLastSavedMovie_();
  }
  // Without this, a context that outlives the window would go on telling a monitor that nobody
  // reads.
  context_->removeListener(health_);
  context_.reset();
}

void VidWindow::create()
{
  FUDialogBox::create();
  // These two are created by hand because the Record button swaps between them. The halt icon
  // belongs to no widget at first, so FOX would not create it along with the controls.
  recordIcon_->create();
  haltIcon_->create();
  // findItem() gives -1 for an extension that is not in the list; the list then keeps its first
  // item.
  const int current = formatList_->findItem(extension_);
  if (current >= 0)
    formatList_->setCurrentItem(current);
}

void VidWindow::readRegistry()
{
  FX::FXRegistry& registry = getApp()->reg();
  // Directory, pattern, size and rate use their present values as defaults, so a missing key
  // leaves them alone. The other settings fall back to fixed defaults.
  saveDirectory_ = registry.readStringEntry(SECTION, "SaveDirectory", saveDirectory_.text());
  fileNamePattern_ = registry.readStringEntry(SECTION, "SaveFileName", fileNamePattern_.text());
  // The older number only supplies the default. With "FileFormat" 1 and no "FileFormatStr" the
  // extension is ".avi"; a stored "FileFormatStr" wins over the number.
  const int format = registry.readIntEntry(SECTION, "FileFormat", FORMAT_MP4);
  extension_ = registry.readStringEntry(SECTION, "FileFormatStr", getExtension(format));
  resizer_->readRegistry(registry);
  context_->setFps(registry.readRealEntry(SECTION, "FPS", context_->fps()));
  intervalSave_ = registry.readBoolEntry(SECTION, "isIntervalSave", false) ? 1 : 0;
  intervalSaving_.setMinutes(registry.readIntEntry(SECTION, "intervalTime", 0));
  playOnRecord_ = registry.readBoolEntry(SECTION, "playOnRecord", false) ? 1 : 0;
  // Repeated after the read, since a stored directory may lack the final slash that record_()
  // relies on.
  saveDirectory_ = normalizedDirectory_(saveDirectory_);
  setCurrentSource(timeSourceList_, registry.readIntEntry(SECTION, "timeSource", 0));
  setCurrentSource(autoRecordTimeSourceList_, registry.readIntEntry(SECTION, "autoRecordTimeSource", 0));
}

void VidWindow::writeRegistry_()
{
  FX::FXRegistry& registry = getApp()->reg();
  registry.writeStringEntry(SECTION, "SaveDirectory", saveDirectory_.text());
  registry.writeStringEntry(SECTION, "SaveFileName", fileNamePattern_.text());
  // Only the text form is written; the older "FileFormat" number stays as it was found.
  registry.writeStringEntry(SECTION, "FileFormatStr", extension_.text());
  resizer_->writeRegistry(registry);
  registry.writeRealEntry(SECTION, "FPS", context_->fps());
  registry.writeBoolEntry(SECTION, "isIntervalSave", intervalSave_ != 0);
  registry.writeIntEntry(SECTION, "intervalTime", intervalSaving_.minutes());
  registry.writeBoolEntry(SECTION, "playOnRecord", playOnRecord_ != 0);
  registry.writeIntEntry(SECTION, "timeSource", timeSourceList_->getCurrentItem());
  registry.writeIntEntry(SECTION, "autoRecordTimeSource", autoRecordTimeSourceList_->getCurrentItem());
  // Saves the registry now and does not leave it to the end of the application.
  registry.write();
}

void VidWindow::writeLastSavedMovie_()
{
  FX::FXRegistry& registry = getApp()->reg();
  registry.writeStringEntry(SECTION, "LastSavedMovie", lastVideoFile_.text());
  const std::string now = UTILS::printTimeString(kelCore::systemTimeToSecsBgnYr(), kelCore::currentYear(),
    kelCore::TIMEFORMAT_ORDINAL, 1, true, false, UTILS::NUMERIC_BASE_DECIMAL);
  registry.writeStringEntry(SECTION, "LastSavedMovieTime", now.c_str());
  registry.write();
}

FX::FXString VidWindow::normalizedDirectory_(const FX::FXString& directory)
{
  // record_() joins directory and file name without a separator, so the result has to end in a
  // slash: "C:\video" becomes "C:/video/", and an empty directory becomes "/".
  FX::FXString normalized = directory;
  normalized.substitute('\\', '/');
  if (normalized.empty() || normalized[normalized.length() - 1] != '/')
    normalized += '/';
  return normalized;
}

void VidWindow::updateDimensions(int width, int height)
{
  // No resizing during a recording, because its file was opened for one fixed width and height.
  resizer_->updateDimensions(width, height, !context_->isRecording());
}

void VidWindow::setFrontBufferTimer(VideoPlugin::FrontBufferTimer* timer)
{
  if (context_)
    context_->setFrontBufferTimer(timer);
}

void VidWindow::toggleRecording()
{
  // A start by hand passes false and keeps the questions about the file, since a user is there to
  // answer them.
  if (context_->isRecording())
    stop_();
  else
    record_(false);
}

void VidWindow::setRecordActionChecked_(bool checked) const
{
  ZADezuri::setActionChecked(VidLoader::RECORD_ACTION, checked);
}

void VidWindow::record_(bool skipCheck)
{
  // Ends an interval timer left from an earlier recording before any of the returns below.
  getApp()->removeTimeout(this, ID_INTERVAL_TIMER);
  if (context_->isRecording())
    return;
  // Checked early, so every way out without a recording has to uncheck it again, directly or
  // through failStart_().
  setRecordActionChecked_(true);
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  if (playOnRecord_ && mode != DOVeri::PI_CLOCKMODE_FREEWHEEL && mode != DOVeri::PI_CLOCKMODE_SIMULATION &&
      DOVeri::isScenarioInitialized() && !DOVeri::clockIsPlaying())
    DOVeri::clockPlay();
  // Interval files without the time stamp would overwrite one another.
  if (intervalSave_ && !fileNamePattern_.contains("%TIME%"))
    fileNamePattern_ += "%TIME%";
  // Item 1 is "Scenario": the variables in the name then take the scenario's time, otherwise the
  // system's.
  const PUReplaceables::PUTextReplacer replacer(timeSourceList_->getCurrentItem() == 1);
  // A function and not a stored string, because the directory may change in the loop below and the
  // name then has to be built anew.
  auto stem = [&] { return saveDirectory_.text() + replacer.format(fileNamePattern_.text()); };
  std::string fileName = stem() + extension_.text();
  // A refused name leads to the directory dialog and another try. The loop ends only with an
  // accepted name or a cancelled dialog.
  while (!skipCheck && !checkWritable_(fileName))
  {
    if (!executeBrowseDirDialog_())
    {
      setRecordActionChecked_(false);
      return;
    }
    fileName = stem() + extension_.text();
  }
  // Auto record and interval cuts come here with skipCheck, as nobody may be there to answer. They
  // ask nothing and look for an unused name, so an existing video is kept.
  if (skipCheck)
  {
    std::string why;
    fileName = unusedPath_(stem(), extension_.text(), why);
    if (!why.empty())
    {
      failStart_(fileName, why);
      return;
    }
  }
  // Marks the recording as this window's own, the only kind autoHalt_() stops. It is taken back
  // when the start fails.
  startedHere_ = true;
  const int result = context_->record(fileName);
  if (result != VideoPlugin::VidMovie::NO_ERROR)
  {
    startedHere_ = false;
    // The code's text says what failed; the writer's reason, when it gave one, says why.
    std::string why = VideoPlugin::VideoContext::errorText(result);
    if (!context_->recordFailure().empty())
      why += "\n" + context_->recordFailure();
    failStart_(fileName, why);
    return;
  }
  // Set only after success, so a failed start leaves the previous video available to Play.
  lastVideoFile_ = fileName.c_str();
  if (intervalSave_)
  {
    // The interval is measured from this time; the timer only looks from time to time whether it
    // is over.
    intervalSaving_.begin(kelCore::getSystemTime());
    getApp()->addTimeout(this, ID_INTERVAL_TIMER, IntervalSaving::CHECK_MILLISECONDS);
  }
  // FOX keeps one timeout for each target and ID, so this resets a flush timer still running from
  // an earlier recording and does not add a second.
  getApp()->addTimeout(this, ID_FLUSH_TIMER, FLUSH_MILLISECONDS);
}

bool VidWindow::stop_()
{
  if (!context_->isRecording())
    return false;
  getApp()->removeTimeout(this, ID_INTERVAL_TIMER);
  // Ending a movie writes out every queued frame first, which can take a while.
  getApp()->beginWaitCursor();
  context_->stop();
  // Lets the next evaluation of auto record see that nothing of its own is left to halt.
  startedHere_ = false;
  writeLastSavedMovie_();
  setRecordActionChecked_(false);
  getApp()->endWaitCursor();
  return true;
}

bool VidWindow::checkWritable_(const std::string& path)
{
  const std::string directory = FX::FXPath::directory(path.c_str()).text();
  // errno is read only after access() has failed, and in the same expression, before another call
  // can change it.
  const int refused = access(directory.c_str(), W_OK) == 0 ? 0 : errno;
  if (refused != 0 || !FX::FXStat::isDirectory(directory.c_str()))
  {
    // The system's cause follows, as a read-only disk and missing rights read alike. Only a missing name is
    // said not to exist: a file in the folder's place, or a name whose look fails, is named as unusable.
    const int cause = refused != 0 ? refused : ENOTDIR;
    // On a read-only disk the cause is EROFS: the text speaks of privileges and the system's own
    // words follow. A writable plain file in the directory's place passes access(), so the cause
    // becomes ENOTDIR and the general text is used.
    const char* problem = kelCore::isMissing(directory) ? "Directory does not exist: "
                          : cause == EACCES || cause == EPERM || cause == EROFS
                            ? "Unable to write to directory due to insufficient access privileges: "
                            : "Unable to write to directory: ";
    return refuseVideoFile_(problem + directory + "\n\n" + std::strerror(cause));
  }
  // A new file needs only the writable directory just checked.
  if (!FX::FXStat::exists(path.c_str()))
    return true;
  // Refused here, the user may pick another directory; refused by the writer, the start would end.
  if (!FX::FXStat::isFile(path.c_str()))
    return refuseVideoFile_("Unable to overwrite existing item: " + path + "\nItem is not a valid file.");
  if (!FX::FXStat::isWritable(path.c_str()))
    return refuseVideoFile_("Unable to overwrite file due to insufficient access privileges: " + path);
  // Closing the box counts as No. record_() then offers the directory dialog.
  return FX::FXMessageBox::question(this, FX::MBOX_YES_NO, DIALOG_TITLE, "Overwrite existing file: %s\nAre you sure?",
           path.c_str()) == FX::MBOX_CLICKED_YES;
}

std::string VidWindow::unusedPath_(const std::string& stem, const std::string& extension, std::string& why)
{
  const std::string path = stem + extension;
  const std::string unused = kelCore::unusedPath(stem, extension, why);
  // A warning is given only when a different name was found; when none was, `why` is set and
  // record_() reports the failure.
  if (why.empty() && unused != path)
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Video file " << path << " exists: recording into " << unused
                                              << "\n";
  return unused;
}

void VidWindow::failStart_(const std::string& fileName, const std::string& why)
{
  // The action is unchecked before the modal box opens, so it does not look active while the box
  // waits.
  setRecordActionChecked_(false);
  const std::string message = "Unable to record video.  Error while opening file:\n" + fileName + "\n\n" + why;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << consoleLine(message) << "\n";
  // The message goes through "%s" because a file name may contain percent signs, which the box
  // would otherwise read as format codes.
  FX::FXMessageBox::error(this, FX::MBOX_OK, "Unable to record video", "%s", message.c_str());
}

bool VidWindow::refuseVideoFile_(const std::string& reason)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << consoleLine(reason) << "\n";
  FX::FXMessageBox::error(this, FX::MBOX_OK, "File Write Error", "%s", reason.c_str());
  // The constant result lets checkWritable_() report a problem and refuse the file in one
  // statement.
  return false;
}

bool VidWindow::executeBrowseDirDialog_()
{
  FX::FXDirDialog dialog(this, DIALOG_TITLE, 0, 0, 0, 400, 300);
  dialog.showHiddenFiles(true);
  if (FX::FXStat::isDirectory(saveDirectory_))
    dialog.setDirectory(saveDirectory_);
  // False is returned only when the user cancels, which ends the loop in record_().
  if (!dialog.execute(FX::PLACEMENT_CURSOR))
    return false;
  const FX::FXString chosen = normalizedDirectory_(dialog.getDirectory());
  // An invalid choice keeps the old directory and still returns true. record_() then checks the
  // old name again and comes back to this dialog if that is refused.
  if (FX::FXStat::isDirectory(chosen))
    saveDirectory_ = chosen;
  else
    FX::FXMessageBox::error(this, FX::MBOX_OK, "Invalid directory",
      "Selected location is not a valid directory, please choose again.");
  return true;
}

long VidWindow::onCmdDirBrowseButton(FX::FXObject*, FX::FXSelector, void*)
{
  executeBrowseDirDialog_();
  return 1;
}

long VidWindow::onUpdWhileIdle(FX::FXObject* sender, FX::FXSelector, void*)
{
  // Shared by the controls that must stay as they are during a recording. Several update handlers
  // refresh their widget first and then end in this one.
  enableSender(sender, !context_->isRecording());
  return 1;
}

long VidWindow::onCmdRecordButton(FX::FXObject*, FX::FXSelector, void*)
{
  toggleRecording();
  return 1;
}

long VidWindow::onUpdRecordButton(FX::FXObject* sender, FX::FXSelector, void*)
{
  const bool recording = context_->isRecording();
  FX::FXIcon* icon = recording ? haltIcon_.get() : recordIcon_.get();
  // The message expects the address of the icon pointer, not the icon itself.
  sender->handle(this, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETICONVALUE), &icon);
  setText(sender, recording ? "Halt   " : "Record");
  return 1;
}

long VidWindow::onCmdAutoRecord(FX::FXObject*, FX::FXSelector, void*)
{
  // Until the first use timeControls_ is null, which onUpdAutoRecord() takes as no start and no
  // halt time.
  if (!timeControls_)
  {
    timeControls_ = std::make_unique<FUTimeControlsDialog>(getApp());
    timeControls_->create();
  }
  timeControls_->show();
  return 1;
}

// Serves as the scheduler of auto record. FOX calls it when it updates the button, and each call
// compares the current time with the times in the dialog. startArmed_ allows one start for each
// time reached, and stopArmed_ one halt.
long VidWindow::onUpdAutoRecord(FX::FXObject*, FX::FXSelector, void*)
{
  // A message box of a start or stop runs GUI updates of its own: they must not evaluate again.
  static bool evaluating = false;
  if (evaluating)
    return 1;
  evaluating = true;
  // A guard object, because the function returns from more than one place and the flag has to be
  // cleared on each way out.
  struct Reset
  {
    ~Reset() { evaluating = false; }
  } reset;

  // The same source rules start and halt, so the times in the dialog have to be meant for the
  // source chosen here.
  const double now =
    autoRecordTimeSourceList_->getCurrentItem() != 0 ? DOVeri::clockGetTime() : kelCore::systemTimeToSecsBgnYr();
  if (!timeControls_ || !timeControls_->startEnabled())
  {
    autoRecordText_ = ("Time: " + kelCore::getTimeComponents(std::fabs(now), nullptr, nullptr, nullptr, nullptr,
                                    nullptr, true)).c_str();
    // Forgets the start time, so that switching it on again counts as a change and arms the start
    // even when the time is the same.
    lastStartTime_ = -1.0;
    // A halt can be set without a start, to end a recording begun by hand.
    if (timeControls_)
      autoHalt_(now);
    return 1;
  }
  const double start = timeControls_->getStartTime();
  // A new time arms the start even when it already lies in the past; the recording then begins in
  // this same call unless a halt time has passed too.
  if (changed(start, lastStartTime_))
    startArmed_ = true;
  lastStartTime_ = start;
  // Works in whole seconds. For a start at 100, the time 99.9 gives -1 and 100.4 gives 0, so the
  // start falls on the first update from 100 on.
  const double delta = std::floor(now) - start;
  const bool haltSet = timeControls_->endEnabled() || timeControls_->durationEnabled();
  // Disarmed while the window's own recording runs. Without this, halting it by hand after the
  // start time would set off another start at the next update.
  if (startedHere_)
    startArmed_ = false;
  else if (delta < 0)
    startArmed_ = true;
  else if (startArmed_ && (!haltSet || timeControls_->getEndTime() > now))
  {
    // Once: a start that failed is not tried again at every update, each with its box.
    startArmed_ = false;
    record_(true);
  }
  // Counts down to the start and up from it. fabs() drops the sign because the prefix already
  // shows it.
  autoRecordText_ = ((delta < 0 ? "T- " : "T+ ") + kelCore::getTimeComponents(std::fabs(delta), nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, false)).c_str();
  autoHalt_(now);
  return 1;
}

void VidWindow::autoHalt_(double now)
{
  // timeControls_ must not be null here; onUpdAutoRecord() makes sure of it before both of its
  // calls.
  if (!timeControls_->endEnabled() && !timeControls_->durationEnabled())
  {
    lastEndTime_ = -1.0;
    return;
  }
  const double end = timeControls_->getEndTime();
  if (changed(end, lastEndTime_))
    stopArmed_ = true;
  lastEndTime_ = end;
  // Disarming while nothing of its own runs protects a recording begun after the end time. With an
  // end at 200, one started by hand at 250 goes on; changing the end to 300 arms the halt for 300.
  if (!startedHere_)
  {
    stopArmed_ = false;
    return;
  }
  // Armed as long as the end lies ahead. Once it is reached, stop_() clears startedHere_ and the
  // next evaluation disarms the halt.
  if (end - now > 0)
    stopArmed_ = true;
  else if (stopArmed_)
    stop_();
}

long VidWindow::onIntervalTimeout(FX::FXObject*, FX::FXSelector, void*)
{
  switch (intervalSaving_.check(intervalSave_ != 0, context_->isRecording(), kelCore::getSystemTime()))
  {
  case IntervalSaving::CUT:
    // The stop has to come first, since record_() returns at once while a recording runs.
    // record_() also starts the timer for the next interval.
    stop_();
    record_(true);
    break;
  case IntervalSaving::WAIT:
    // A FOX timeout fires once, so waiting on needs a new one. After IDLE none is set until the
    // next record_().
    getApp()->addTimeout(this, ID_INTERVAL_TIMER, IntervalSaving::CHECK_MILLISECONDS);
    break;
  case IntervalSaving::IDLE:
    break;
  }
  return 1;
}

long VidWindow::onUpdStatus(FX::FXObject* sender, FX::FXSelector selector, void*)
{
  const bool recording = context_->isRecording();
  switch (FXSELID(selector))
  {
  case ID_STATUS:
    setText(sender, recording ? "Active" : "Not Active");
    break;
  case ID_VIDEO_FILE_NAME:
    // Stays after a stop, so the label goes on naming the last video.
    setText(sender, lastVideoFile_);
    break;
  case ID_BUFFER_FRAMES:
    setText(sender, recording ? FX::FXStringVal(context_->getNumFramesInQueue()) : FX::FXString());
    break;
  default:
    // The shift by 20 divides by 1,048,576 and rounds down: 7,000,000 bytes show as 6 MB.
    setText(sender, recording ? FX::FXStringFormat("%d MB", static_cast<int>(context_->getQueueByteSize() >> 20))
                              : FX::FXString());
    break;
  }
  return 1;
}

long VidWindow::onUpdHealthStatusText(FX::FXObject* sender, FX::FXSelector, void*)
{
  // The cast relies on ID_HEALTH_TEXT belonging to a label and nothing else.
  auto* label = static_cast<FX::FXLabel*>(sender);
  switch (health_->state)
  {
  case HealthMonitor::IDLE:
    label->setText("");
    label->setTipText("Video health status");
    break;
  case HealthMonitor::RECORDING:
    label->setText("OK");
    label->setTextColor(HEALTH_OK_COLOR);
    label->setTipText("No frames dropped since last reset.");
    break;
  case HealthMonitor::FRAMES_DROPPED:
    label->setText("Frames Dropped");
    label->setTextColor(HEALTH_DROPPED_COLOR);
    label->setTipText("Frames have been dropped from video output.\nLower resolution, FPS, or change codec to reduce\n"
                      "the likelihood of dropping frames.");
    break;
  }
  return 1;
}

long VidWindow::onCmdHealthReset(FX::FXObject*, FX::FXSelector, void*)
{
  // Does not silence the warning for good: the next reported loss sets FRAMES_DROPPED again.
  health_->state = context_->isRecording() ? HealthMonitor::RECORDING : HealthMonitor::IDLE;
  return 1;
}

long VidWindow::onUpdHealthReset(FX::FXObject* sender, FX::FXSelector, void*)
{
  enableSender(sender, health_->state == HealthMonitor::FRAMES_DROPPED);
  return 1;
}

long VidWindow::onCmdScreenSize(FX::FXObject*, FX::FXSelector, void*)
{
  resizer_->showGui(this);
  return 1;
}

long VidWindow::onCmdFrameCapMethod(FX::FXObject* sender, FX::FXSelector, void*)
{
  context_->setFrameCapMethod(
    static_cast<VideoPlugin::FrameCapture::CaptureMethod>(static_cast<FX::FXListBox*>(sender)->getCurrentItem()));
  return 1;
}

long VidWindow::onUpdFrameCapMethod(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  static_cast<FX::FXListBox*>(sender)->setCurrentItem(context_->frameCapMethod());
  return onUpdWhileIdle(sender, selector, data);
}

long VidWindow::onCmdFileName(FX::FXObject* sender, FX::FXSelector, void*)
{
  fileNamePattern_ = static_cast<FX::FXTextField*>(sender)->getText();
  return 1;
}

long VidWindow::onUpdFileName(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  auto* field = static_cast<FX::FXTextField*>(sender);
  if (field->getText() != fileNamePattern_)
    field->setText(fileNamePattern_);
  return onUpdWhileIdle(sender, selector, data);
}

long VidWindow::onCmdFileFormat(FX::FXObject* sender, FX::FXSelector, void*)
{
  auto* list = static_cast<FX::FXListBox*>(sender);
  // The format comes from the item data, not from the position in the list, so LISTED_FORMATS can
  // be reordered freely.
  const auto format = static_cast<int>(reinterpret_cast<FX::FXival>(list->getItemData(list->getCurrentItem())));
  extension_ = getExtension(format);
  // Only the choice of .mpg touches the rate; choosing another format afterwards leaves the rate
  // as it is.
  if (format == FORMAT_MPG)
    context_->setFps(MPEG_FPS);
  return 1;
}

long VidWindow::onUpdFileFormat(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  auto* list = static_cast<FX::FXListBox*>(sender);
  const int current = list->findItem(extension_);
  // An extension that is not in the list, as a stored setting may hold, leaves the list unchanged
  // and is still used for the file name.
  if (current >= 0)
    list->setCurrentItem(current);
  return onUpdWhileIdle(sender, selector, data);
}

long VidWindow::onCmdFPS(FX::FXObject* sender, FX::FXSelector, void*)
{
  context_->setFps(FX::FXDoubleVal(static_cast<FX::FXTextField*>(sender)->getText()));
  return 1;
}

long VidWindow::onUpdFPS(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  auto* field = static_cast<FX::FXTextField*>(sender);
  // Skipped while the user is in the field, since the update would overwrite a number half typed.
  if (!field->hasFocus())
    field->setText(FX::FXStringVal(context_->fps()));
  return onUpdWhileIdle(sender, selector, data);
}

long VidWindow::onCmdIntervalTime(FX::FXObject* sender, FX::FXSelector, void*)
{
  // The timer stays armed: the new length counts from the current interval's start.
  intervalSaving_.setMinutes(static_cast<FX::FXSpinner*>(sender)->getValue());
  return 1;
}

long VidWindow::onUpdIntervalTime(FX::FXObject* sender, FX::FXSelector, void*)
{
  static_cast<FX::FXSpinner*>(sender)->setValue(intervalSaving_.minutes());
  // Follows the Interval Save option and not the recording, so the length can be changed while a
  // recording runs.
  enableSender(sender, intervalSave_ != 0);
  return 1;
}

long VidWindow::onCmdLaunchVideo(FX::FXObject*, FX::FXSelector, void*)
{
  // The file may have been moved or deleted since the button was last updated.
  if (!FX::FXStat::exists(lastVideoFile_))
    return 1;
  const std::string message = UTILS::LaunchVideoFile(lastVideoFile_.text());
  // A non-empty text means that the launch failed, and holds the reason.
  if (!message.empty())
  {
    std::cerr << "ERROR: " << message << std::endl;
    FX::FXMessageBox::error(this, FX::MBOX_OK, "Unable to launch video", "Unable to launch video.  Error message:\n  %s",
      message.c_str());
  }
  return 1;
}

long VidWindow::onUpdLaunchVideo(FX::FXObject* sender, FX::FXSelector, void*)
{
  // Looks at the disk on each update, so the button goes grey when the file disappears.
  enableSender(sender, !lastVideoFile_.empty() && FX::FXStat::exists(lastVideoFile_) && !context_->isRecording());
  return 1;
}

long VidWindow::onFlushTimeout(FX::FXObject*, FX::FXSelector, void*)
{
  // Frames are captured on redraws: a still scene still gives a frame a second.
  if (context_->isRecording())
    ZADezuri::forceOpenGLRedraw();
  // Set again whether or not a recording runs: after the first recording the timer ticks on until
  // the destructor removes it, and only the redraw depends on a recording.
  getApp()->addTimeout(this, ID_FLUSH_TIMER, FLUSH_MILLISECONDS);
  return 1;
}

long VidWindow::onCmdNewVariable(FX::FXObject*, FX::FXSelector selector, void*)
{
  // The ID gives the position in the table: ID_VARIABLE_FIRST + 2 appends "%MO%". The text field
  // picks up the longer pattern at its next update.
  fileNamePattern_ += VARIABLES[FXSELID(selector) - ID_VARIABLE_FIRST].text;
  return 1;
}
