#pragma once

/**
 * The main scene view's mouse as a plug-in sees it: grabbing its events and
 * translating main-window points into the view.
 */
namespace PIGUI
{

/// From now on the host passes the main view's mouse events to this plug-in; grabbing twice equals once.
void grabMouse();
/// Stops the main view's mouse events reaching this plug-in.
void ungrabMouse();
/**
 * Translates the main-window point (mwx, mwy) into the main scene view:
 * writes the view column into *x and the row counted upward from the view's
 * bottom row into *y. A null pointer skips that output; nothing is written
 * without a host, a main window or a scene view.
 */
void translateCoordsFromMainWindow(int* x, int* y, int mwx, int mwy);

}
