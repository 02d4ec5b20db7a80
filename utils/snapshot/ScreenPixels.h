#pragma once

#include <memory>

namespace UTILS {

/// A rectangle of the view to read back and its buffers. Corners: columns x1 (inclusive) to x2
/// (exclusive), rows from the bottom y1 (inclusive) to y2 (exclusive); a negative corner means the
/// view's edge. The holder frees both buffers (delete[]).
struct OpenGLSnapShotInfo
{
  int x1 = -1;
  int x2 = -1;
  int y1 = -1;
  int y2 = -1;
  int width = 0;
  int height = 0;
  /// The result: R, G, B a pixel, rows top to bottom.
  std::unique_ptr<unsigned char[]> rgbPixels;
  /// The raw read-back: R, G, B, A a pixel, rows bottom to top.
  std::unique_ptr<unsigned char[]> rgbaPixels;
};

/// Checks the rectangle against the view's size and allocates both buffers; 0, or -1 with a message
/// on the standard error.
int openGLPreObtainScreenPixels(const int& viewWidth, const int& viewHeight, const int& x1, const int& x2,
  const int& y1, const int& y2, OpenGLSnapShotInfo* info);
/// Reads the rectangle from the front or the back buffer into the record's RGB buffer, top row
/// first; 0, or -1 with a message for an unusable record. The drawing context must be current.
int openGLObtainScreenPixels(OpenGLSnapShotInfo& info, bool readFrontBuffer);
/// Both steps at once: `result` receives a new RGB buffer the caller frees (delete[]). Does nothing
/// and answers 0 when `result` is null or already holds a buffer.
int openGLObtainScreenPixels(const int& viewWidth, const int& viewHeight, const int& x1, const int& x2, const int& y1,
  const int& y2, bool readFrontBuffer, unsigned char** result);

}
