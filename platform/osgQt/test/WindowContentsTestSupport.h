#pragma once

// Include this header after every other one: Xlib's macros (KeyPress, None, ...) are
// removed at its end, but names declared after it would still meet them otherwise.

#include <QColor>
#include <QGuiApplication>
#include <QWidget>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace osgQtTest {

/// Has the X server keep the contents of the widget's window while other windows cover it:
/// tests run side by side on one X server, and their windows may lie on top of each other.
inline void keepContentsWhenCovered(const QWidget& widget)
{
  Display* display = XOpenDisplay(nullptr);
  XSetWindowAttributes attributes{};
  attributes.backing_store = Always;
  XChangeWindowAttributes(display, widget.winId(), CWBackingStore, &attributes);
  XSync(display, False);
  XCloseDisplay(display);
}

/// The colour the widget's window holds at its centre, read from the X server after every
/// request of the program (buffer swaps included) has been handled.
inline QColor colourShownAtCentre(const QWidget& widget)
{
  QGuiApplication::sync();
  Display* display = XOpenDisplay(nullptr);
  XImage* image =
    XGetImage(display, widget.winId(), widget.width() / 2, widget.height() / 2, 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
  if (image)
    XDestroyImage(image);
  XCloseDisplay(display);
  return QColor((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
}

}

#undef Always
#undef Bool
#undef CursorShape
#undef Expose
#undef False
#undef FocusIn
#undef FocusOut
#undef FontChange
#undef KeyPress
#undef KeyRelease
#undef None
#undef Status
#undef True
#undef Unsorted
