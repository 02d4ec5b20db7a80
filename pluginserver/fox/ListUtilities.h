#pragma once

#include <fx.h>
#include <ostream>
#include <string>
#include "utils/units/Units.h"

/**
 * Helpers that toolkit windows share for their icon lists and windows:
 * exporting the rows (columns separated by tabs) as a GOG line or as
 * delimited text, moving selected rows, sorting by a clicked header, row and
 * window visibility, keeping a window above the others, hit-testing and
 * dragging the sides of a rectangle, and escaping text for HTML. The onUpd and
 * onCmd functions are the bodies of message handlers and answer 1.
 */
namespace UTILS
{

/// The part of a rectangle a pointer is on: a 3 by 3 grid read row by row (top is the edge at y + height), or none.
enum RectangleSide_t
{
  RECTSIDE_TOPLEFT = 0,
  RECTSIDE_TOP,
  RECTSIDE_TOPRIGHT,
  RECTSIDE_LEFT,
  RECTSIDE_CENTER,
  RECTSIDE_RIGHT,
  RECTSIDE_BOTTOMLEFT,
  RECTSIDE_BOTTOM,
  RECTSIDE_BOTTOMRIGHT,
  RECTSIDE_NONE
};

/// Writes the rows of at least four columns as one GOG line (columns 1 to 3); 1, writing nothing, for a failed stream or no list.
int exportListToGOG(std::ostream& out, FX::FXIconList* list, bool xy, bool twoDimensional,
                    const FX::FXString& platformName, UnitType_t altitudeUnit);
/// Writes the rows with the delimiter between columns, after the title and the header line when asked; 1, writing nothing, for a failed stream, no list or no delimiter.
int exportListToFile(std::ostream& out, FX::FXIconList* list, const std::string& delimiter, bool header,
                     const std::string& title);
/// Exchanges the texts, data and selection of two rows (the anchor follows them; icons and the current row stay).
void swapListItems(FX::FXIconList* list, FX::FXint a, FX::FXint b);
/// Enables the sender when a row other than the first is selected and the first is not.
long onUpdMoveItemsUp(FX::FXIconList* list, FX::FXObject* sender);
/// Enables the sender when a row other than the last is selected and the last is not.
long onUpdMoveItemsDown(FX::FXIconList* list, FX::FXObject* sender);
/// Moves every selected row one place up.
long onCmdMoveItemsUp(FX::FXIconList* list);
/// Moves every selected row one place down.
long onCmdMoveItemsDown(FX::FXIconList* list);
/// Shows the sort arrow on the sort column and none on the others.
long onUpdListHeader(FX::FXIconList* list, FX::FXint sortColumn, FX::FXbool reverse);
/// Sorts by the clicked column: ascending for a new column, the other way for the sorted one.
long onCmdListHeader(FX::FXIconList* list, FX::FXint clicked, FX::FXint& sortColumn, FX::FXbool& reverse);
/// Orders two rows by the text of one column, byte by byte (a missing column is empty); reversed on request.
FX::FXint listCompareFunction(const FX::FXIconItem* a, const FX::FXIconItem* b, FX::FXint column, FX::FXbool reverse);
/// Whether the row's cell is at least partly visible; false, with a warning, for an index out of range.
bool isItemVisible(FX::FXIconList* list, FX::FXint index);
/// Whether the window and its top-level window are shown.
bool isTopWindowShown(FX::FXWindow* window);
/// Asks the window manager to keep the window above the others, or no longer.
void setAlwaysOnTop(FX::FXTopWindow* window, bool on);
/// The part of the rectangle (edges as given, in any order) the pointer is on, within the tolerance.
RectangleSide_t getSideFromPosition(double x, double y, double left, double right, double bottom, double top,
                                    double tolerance, double cornerSize);
/// Moves or resizes the rectangle by dragging the side; true when it changed.
bool updatePosition(RectangleSide_t side, double dx, double dy, double* x, double* y, double* width, double* height,
                    bool moveInside, bool keepPositive);
/// The same on whole numbers, rounded half away from zero.
bool updatePosition(RectangleSide_t side, double dx, double dy, int* x, int* y, int* width, int* height,
                    bool moveInside, bool keepPositive);
/// Escapes the text for HTML (line breaks also get a "\n" before them, the Latin-1 degree sign "&#176;").
FX::FXString encodeHTML(FX::FXString text);
/// Undoes encodeHTML, also turning a UTF-8 degree sign into the Latin-1 one.
FX::FXString decodeHTML(FX::FXString text);

}
