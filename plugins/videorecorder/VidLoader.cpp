/*
 * Connects the recorder to its host: start-up registers the menu item, the actions, the hot key
 * and the draw priority, and every draw call then feeds the recording context. The recorder window
 * is made by the first command that needs it and shares the context and the draw timer with this
 * object, so Close() has to delete the window before releasing either. Captures run from
 * drawOnRefresh(), whether or not the window is visible.
 */
#include "plugins/videorecorder/VidLoader.h"

#include <GL/glew.h>

#include <climits>
#include <iostream>

extern "C" {
#include <libavutil/log.h>
}

#include "core/time/Calendar.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIIcon.h"
#include "pluginapi/PIMenu.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/videorecorder/RecorderImages.h"
#include "plugins/videorecorder/SavedFrame.h"
#include "plugins/videorecorder/VidWindow.h"
#include "plugins/videorecorder/VideoContext.h"
#include "utils/system/Version.h"

namespace {

const char ACTION_GROUP[] = "kelVideo Recorder";
/// The recorder draws after nearly every other plug-in, so that their drawing is in the video.
constexpr int DRAW_PRIORITY = INT_MAX - 10;

}

const char* const VidLoader::RECORD_ACTION = "Record Video";
const char* const VidLoader::RECORD_HOT_KEY = "Ctl-F8";

VidLoader::VidLoader() = default;

VidLoader::~VidLoader() = default;

std::string VidLoader::Name()
{
  return "kelVideo_Recorder";
}

int VidLoader::Callback()
{
  return 0;
}

int VidLoader::StartUp(const PIApp::CommandLineArguments&)
{
  // Checked before anything is made, so a refused version leaves nothing to undo.
  if (ZADezuri::registerFoxVersion(1, 6) != 0)
    return 1;
  timer_ = std::make_unique<VideoPlugin::FrontBufferTimer>();
  icon_ = std::make_unique<PIGUI::PIIcon>();
  icon_->loadPNGByArray(RecorderImages::record, false);

  // One functor serves both the menu item and the "kelVideo Window" action below.
  auto* showWindow = CustomCallbackFunctor<VidLoader>::create(this, &VidLoader::onCmdShowDialog);
  auto* menuItem = new PIGUI::PIMenuItem(nullptr, "kelVideo Recorder...", showWindow);
  menuItem->setIcon(icon_.get());

  ZADezuri::createAction(ACTION_GROUP, RECORD_ACTION,
    CustomCallbackFunctor<VidLoader>::create(this, &VidLoader::onCmdToggleRecording));
  // A key the user gave the action, first or second, is kept.
  if (ZADezuri::getHotKey(RECORD_ACTION, 0) == 0 && ZADezuri::getHotKey(RECORD_ACTION, 1) == 0)
    ZADezuri::initializeHotKey(RECORD_ACTION, ZADezuri::parseAccelerator(RECORD_HOT_KEY));
  ZADezuri::createAction(ACTION_GROUP, "kelVideo Window", showWindow);
  ZADezuri::createAction(ACTION_GROUP, "kelVideo ReadRegistry",
    CustomCallbackFunctor<VidLoader>::create(this, &VidLoader::onCmdReadRegistry));

  // The encoder prints nothing.
  av_log_set_level(AV_LOG_QUIET);
  window_ = nullptr;
  context_ = std::make_shared<VideoPlugin::VideoContext>();
  ZADezuri::registerDrawOnRefreshPriority(DRAW_PRIORITY);
  return 0;
}

int VidLoader::Close()
{
  // The window goes first because its destructor still uses the context. Without a window the
  // pointer is null, and deleting null does nothing.
  delete window_;
  window_ = nullptr;
  icon_.reset();
  // A recording still running is finished with the context's last reference.
  context_.reset();
  // Released after the context, which was handed this pointer through the window.
  timer_.reset();
  return 0;
}

void VidLoader::drawOnRefresh(int width, int height)
{
  // GLEW needs a current OpenGL context, so it is set up in the first draw call and not in
  // StartUp().
  if (!glewInitialised_)
  {
    const GLenum result = glewInit();
    if (result != GLEW_OK)
      std::cerr << "GLEW ERROR:  " << reinterpret_cast<const char*>(glewGetErrorString(result)) << "\n";
    // glewInit() can leave an OpenGL error behind even when it succeeds. Reading it here keeps it
    // from being blamed on a later call.
    glGetError();
    // Set after a failure too, so the message is printed once and not at every redraw.
    glewInitialised_ = true;
  }
  // The flag brackets the capture, while lastDrawTime is written only after it. During a capture
  // lastDrawTime therefore still holds the end of the previous draw.
  if (timer_)
    timer_->drawing = true;
  if (context_)
  {
    // The sizes are passed on before the capture, so that it runs with the context already told of
    // this redraw's width and height.
    context_->updateDimensions(width, height);
    if (window_)
      window_->updateDimensions(width, height);
    // The frame is captured before the marker is drawn, so the marker is never in the video.
    context_->recordCurrentFrame();
    if (context_->isRecording())
      context_->drawGLRecordingBox();
  }
  else if (window_)
    window_->updateDimensions(width, height);
  if (timer_)
  {
    timer_->lastDrawTime = kelCore::getSystemTime();
    timer_->drawing = false;
  }
}

bool VidLoader::LoadInKestro()
{
  return false;
}

bool VidLoader::LoadInPellam()
{
  return false;
}

void VidLoader::preDrawOnRefresh(int, int)
{
}

std::string VidLoader::Description() const
{
  return "Records ORVANE or Lintra-2D displays in common video file formats in realtime.";
}

std::string VidLoader::Author() const
{
  return KVS::companyName();
}

std::string VidLoader::Version() const
{
  return KVS::compileSWVersionDateTime();
}

std::string VidLoader::URL() const
{
  return KVS::companyInfo();
}

std::string VidLoader::ContactInfo() const
{
  return KVS::companyContact();
}

bool VidLoader::LoadInORVANE10()
{
  return true;
}

long VidLoader::onCmdShowDialog(PIObject*, void*)
{
  createDialog_()->show();
  return 1;
}

long VidLoader::onCmdToggleRecording(PIObject*, void*)
{
  // The recording logic lives in the window, so the hot key creates it when needed, but does not
  // show it.
  createDialog_()->toggleRecording();
  return 1;
}

long VidLoader::onCmdReadRegistry(PIObject*, void*)
{
  createDialog_()->readRegistry();
  return 1;
}

VidWindow* VidLoader::createDialog_()
{
  if (window_)
    return window_;
  window_ = new VidWindow(context_, static_cast<FX::FXApp*>(ZADezuri::getApplication()));
  // The context receives the timer by way of the window, and a movie without a timer captures no
  // frames.
  window_->setFrontBufferTimer(timer_.get());
  // FOX needs the server-side resources made by create() before the window can be shown.
  window_->create();
  return window_;
}
