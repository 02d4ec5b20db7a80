#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/PIColor.h"

/**
 * Texts that a plug-in places on the host's main view. The host reads and
 * writes a PIOverlayText in the plug-in's memory, so its field order and
 * types are part of the interface between plug-ins and host. A text lives in
 * the host until it is removed; its id is then free for the next text.
 */
namespace ZADezuri
{

/// The id of an overlay text: the smallest non-negative number not in use; -1 names none.
typedef int32_t PITextOverlayID_t;

/// Alignment bits of PIOverlayText::alignment; left and bottom are the absence of the others.
enum : int32_t
{
  PI_TEXTALIGN_LEFT = 0,
  PI_TEXTALIGN_RIGHT = 1,
  PI_TEXTALIGN_CENTER_X = 2,
  PI_TEXTALIGN_BOTTOM = 0,
  PI_TEXTALIGN_TOP = 4,
  PI_TEXTALIGN_CENTER_Y = 8
};

/// One overlay text as the plug-in describes it.
struct PIOverlayText
{
  int32_t alignment = PI_TEXTALIGN_LEFT | PI_TEXTALIGN_BOTTOM; ///< which edge or centre of the text sits at the position
  PIColor_t color = 0xFFFFFFFF;                                ///< text colour (0xRRGGBBAA)
  std::string fontName = "arial.ttf 10"; ///< font file, optionally followed by white space and a point size
  std::string text;                      ///< the text shown
  int32_t x = 0;                         ///< horizontal position
  int32_t y = 0;                         ///< vertical position
  bool xyInPercent = true;               ///< x and y in percent of the main view (true) or pixels (false)
};

/// Creates a text on the main view; its id, or -1 when the host made none.
PITextOverlayID_t createOverlayText(const PIOverlayText* textInfo);
/// Replaces every property of the text; 0 done, 2 no such id, 1 not served.
int updateOverlayText(PITextOverlayID_t overlayId, const PIOverlayText* textInfo);
/// Removes the text; 0 done, 2 no such id, 1 not served.
int removeOverlayText(PITextOverlayID_t overlayId);
/// Fills every field of textInfo from the text; 0 done, 2 no such id, 1 not served.
int getOverlayText(PITextOverlayID_t overlayId, PIOverlayText* textInfo);
/// Sets the colour drawn behind the text; 0 done, 1 no such id or not served.
int setOverlayTextBackgroundColor(PITextOverlayID_t overlayId, PIColor_t color);
/// Writes the colour drawn behind the text into *color; 0 done, 1 no such id, null color or not served.
int getOverlayTextBackgroundColor(PITextOverlayID_t overlayId, PIColor_t* color);

}
