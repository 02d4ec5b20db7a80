/*
 * Makes the pipeline's two kinds of item: a frame whose buffer is still to be filled, and a flush
 * marker without one.
 */
#include "plugins/videorecorder/SavedFrame.h"

#include <cstddef>

#include "core/time/Calendar.h"

namespace VideoPlugin {

// Widening to size_t before the multiplication keeps a large picture from overflowing int. A width
// or height of 0 or less gets no buffer, which isRgbValid() reports.
SavedFrame::SavedFrame(int width, int height, bool halfHeight)
  : type_(SAVED_FRAME),
    timeStamp_(kelCore::getSystemTime()),
    width_(width),
    height_(height),
    halfHeight_(halfHeight),
    rgbData_(width > 0 && height > 0 ? new unsigned char[static_cast<size_t>(width) * static_cast<size_t>(height) * 4] : nullptr)
{
}

SavedFrame::SavedFrame()
  : type_(FLUSH_FRAME),
    timeStamp_(kelCore::getSystemTime()),
    width_(0),
    height_(0),
    halfHeight_(false)
{
}

}
