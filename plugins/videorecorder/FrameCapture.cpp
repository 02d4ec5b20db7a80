/*
 * Copies the back buffer into the caller's memory, directly or by way of two buffer objects. The
 * first capture sets up for its frame size, and a later change of size reallocates the buffers. On
 * the buffer route a capture starts a read into buffers_[0], copies out what the previous one left
 * in buffers_[1], and swaps the two. Construction makes no OpenGL call, so it needs no context.
 */
#include "plugins/videorecorder/FrameCapture.h"

#include <GL/glew.h>

#include <cstddef>
#include <cstring>
#include <utility>

#include "core/time/Calendar.h"
#include "plugins/videorecorder/SavedFrame.h"

namespace VideoPlugin {

namespace {

size_t rowBytes(int width)
{
  return static_cast<size_t>(width) * 4;
}

/// Moves rows 0, 2, 4 … of a bottom-up frame together, leaving the ⌈height/2⌉ half-rows at its start.
void packEveryOtherRow(unsigned char* frame, int width, int height)
{
  // Row 0 is already in place. Going up, a row is read before it can be overwritten: with height
  // 5, row 2 goes to 1, then row 4 to 2.
  for (int row = 1; 2 * row < height; ++row)
    std::memcpy(frame + row * rowBytes(width), frame + 2 * row * rowBytes(width), rowBytes(width));
}

}

FrameCapture::FrameCapture(CaptureMethod method)
  : method_(method == CAPTURE_READ_PIXELS ? CAPTURE_READ_PIXELS : CAPTURE_PBO)
{
}

FrameCapture::~FrameCapture()
{
  if (buffers_[0] || buffers_[1])
    glDeleteBuffers(2, buffers_);
}

bool FrameCapture::checkIsPBOCapable_()
{
  // GLEW leaves the pointers of functions the driver lacks null.
  return glGenBuffers && glBindBuffer && glBufferData && glMapBuffer && glUnmapBuffer;
}

void FrameCapture::init_(int width, int height)
{
  width_ = width;
  height_ = height;
  if (!checkIsPBOCapable_())
  {
    method_ = CAPTURE_READ_PIXELS;
    return;
  }
  if (method_ != CAPTURE_PBO)
    return;
  if (!buffers_[0])
    glGenBuffers(2, buffers_);
  sizeBuffers_();
}

void FrameCapture::sizeBuffers_()
{
  const auto bytes = static_cast<GLsizeiptr>(rowBytes(width_) * static_cast<size_t>(height_));
  for (const GLuint buffer : buffers_)
  {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_PACK_BUFFER, bytes, nullptr, GL_STREAM_READ);
  }
  // A buffer left bound would turn the pointer of a later glReadPixels into an offset.
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

double FrameCapture::capture(unsigned char* destination, int width, int height, bool halfHeight,
  const FrontBufferTimer& timer)
{
  if (!timer.drawing)
    return 0.0;
  ++captureCount_;
  if (width_ == 0 || height_ == 0)
    init_(width, height);
  if (width != width_ || height != height_)
  {
    width_ = width;
    height_ = height;
    if (method_ == CAPTURE_PBO)
      sizeBuffers_();
  }

  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool delivered = true;
  if (method_ == CAPTURE_READ_PIXELS)
  {
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, destination);
    // The frame's buffer tells the next stage it holds every other row only.
    if (halfHeight)
      packEveryOtherRow(destination, width, height);
  }
  else
  {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffers_[0]);
    // Null is an offset into the bound buffer, so the call need not wait for the pixels.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    delivered = readBuffer_(destination, halfHeight);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    std::swap(buffers_[0], buffers_[1]);
  }

  const int64_t framesWithoutPicture = method_ == CAPTURE_PBO ? 2 : 1;
  if (captureCount_ <= framesWithoutPicture || !delivered)
    return 0.0;
  // The buffer route delivers the previous capture's picture, so the current time would be too
  // late for it.
  return method_ == CAPTURE_PBO ? timer.lastDrawTime : kelCore::getSystemTime();
}

bool FrameCapture::readBuffer_(unsigned char* destination, bool halfHeight)
{
  glBindBuffer(GL_PIXEL_PACK_BUFFER, buffers_[1]);
  const auto* mapped = static_cast<const unsigned char*>(glMapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_ONLY));
  if (!mapped)
    return false;
  if (halfHeight)
  {
    for (int row = 0; 2 * row < height_; ++row)
      std::memcpy(destination + row * rowBytes(width_), mapped + 2 * row * rowBytes(width_), rowBytes(width_));
  }
  else
  {
    std::memcpy(destination, mapped, rowBytes(width_) * static_cast<size_t>(height_));
  }
  // The buffer must be unmapped before the next capture can read into it.
  glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
  return true;
}

}
