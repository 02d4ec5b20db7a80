/*
 * Runs one movie at a time against the view being drawn, from record() to stop(), with movie_
 * non-null marking that span. record() builds the movie from the stored settings and frame size.
 * While it exists, updateDimensions() leaves width_ and height_ alone and pushes the view back, so
 * captures, marker and queue estimate share the size the movie started with. Settings and
 * listeners outlive each movie and are handed to the next.
 */
#include "plugins/videorecorder/VideoContext.h"

#include <GL/glew.h>

#include <algorithm>

#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/common/pluginutils/gl/Float4.h"
#include "plugins/common/pluginutils/gl/Geometry.h"
#include "plugins/common/pluginutils/gl/GlFunctions.h"
#include "plugins/videorecorder/ViewResize.h"

namespace VideoPlugin {

namespace {

/// The marker is an 8 × 8 pixel square 2 pixels in from the view's top-right corner.
constexpr float MARKER_INSET = 2.f;
constexpr float MARKER_SIZE = 8.f;
constexpr int MARKER_CORNERS = 4;

}

VideoContext::VideoContext()
  : marker_(std::make_unique<PluginUtils::Geometry>(MARKER_CORNERS))
{
  marker_->setColor(PluginUtils::Float4{1.f, 0.f, 0.f, 0.25f});
  // Needed here because updateDimensions() returns early for an unchanged size: a view of exactly
  // the default 800 × 600 would otherwise never get its marker placed.
  updateBoxPosition_();
}

VideoContext::~VideoContext()
{
  movie_.reset();
  // gl_ is still null when the marker was never drawn.
  if (gl_)
    marker_->destroy(*gl_);
}

int VideoContext::record(const std::string& fileName)
{
  recordFailure_.clear();
  if (movie_)
    return VidMovie::ALREADY_RECORDING;
  movie_ = std::make_unique<VidMovie>(timer_);
  for (const auto& listener : listeners_)
    movie_->addListener(listener);
  movie_->setCaptureMethod(captureMethod_);
  const int result = movie_->startRecording(fileName, width_, height_, fps_);
  if (result != VidMovie::NO_ERROR)
  {
    // Copied before the reset below destroys the movie that holds the reason.
    recordFailure_ = movie_->startFailure();
    movie_->stopRecording();
    movie_.reset();
    return result;
  }
  // Captures only when called from inside the draw hook.
  recordCurrentFrame();
  ZADezuri::forceOpenGLRedraw();
  return VidMovie::NO_ERROR;
}

void VideoContext::stop()
{
  if (!movie_)
    return;
  recordCurrentFrame();
  movie_->stopRecording();
  movie_.reset();
}

void VideoContext::recordCurrentFrame()
{
  if (movie_)
    movie_->addCurrentGLFrame(width_, height_);
}

void VideoContext::drawGLRecordingBox()
{
  if (!movie_)
    return;
  if (!gl_)
    gl_ = std::make_unique<PluginUtils::GlFunctions>();
  marker_->activate(*gl_);
  // 64 of 255 matches the 0.25 alpha set in the constructor.
  if (PILintra::runningInLintra())
    glColor4ub(255, 0, 0, 64);
  glEnable(GL_BLEND);
  // Both draws use the same four corners, stored in order around the square: the loop outlines it
  // and the fan fills it.
  glDrawArrays(GL_LINE_LOOP, 0, MARKER_CORNERS);
  glDrawArrays(GL_TRIANGLE_FAN, 0, MARKER_CORNERS);
  marker_->deactivate(*gl_);
}

void VideoContext::updateDimensions(int viewWidth, int viewHeight)
{
  if (viewWidth == width_ && viewHeight == height_)
    return;
  if (!movie_)
  {
    width_ = viewWidth;
    height_ = viewHeight;
    updateBoxPosition_();
    return;
  }
  requestViewSize(viewWidth, viewHeight, width_, height_);
}

void VideoContext::setFps(double fps)
{
  fps_ = std::clamp(fps, MINIMUM_FPS, MAXIMUM_FPS);
}

void VideoContext::setFrameCapMethod(FrameCapture::CaptureMethod method)
{
  if (method == captureMethod_)
    return;
  // Unlike the frame rate, a new capture method also reaches the running movie.
  captureMethod_ = method;
  if (movie_)
    movie_->setCaptureMethod(method);
}

int VideoContext::getNumFramesInQueue() const
{
  return movie_ ? movie_->getNumFramesInQueue() : 0;
}

int64_t VideoContext::getQueueByteSize() const
{
  // Widened before multiplying: 300 frames of 1920 × 1080 take 2,488,320,000 bytes, more than a
  // 32-bit int holds.
  return static_cast<int64_t>(getNumFramesInQueue()) * width_ * height_ * 4;
}

void VideoContext::addListener(std::shared_ptr<VidMovie::Listener> listener)
{
  // The running movie comes first, since the move below empties the pointer.
  if (movie_)
    movie_->addListener(listener);
  listeners_.push_back(std::move(listener));
}

void VideoContext::removeListener(const std::shared_ptr<VidMovie::Listener>& listener)
{
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
  if (movie_)
    movie_->removeListener(listener);
}

std::vector<std::pair<float, float>> VideoContext::markerCorners() const
{
  // At 800 × 600 the square spans x 790 to 798 and y 590 to 598.
  const float right = static_cast<float>(width_) - MARKER_INSET;
  const float top = static_cast<float>(height_) - MARKER_INSET;
  const float left = right - MARKER_SIZE;
  const float bottom = top - MARKER_SIZE;
  return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
}

void VideoContext::updateBoxPosition_()
{
  const auto corners = markerCorners();
  for (size_t index = 0; index < corners.size(); ++index)
    marker_->setVertex(index, PluginUtils::Float4{corners[index].first, corners[index].second, 0.f, 1.f});
}

}
