#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/PIColor.h"
#include "pluginapi/PILintraPlots.h"

/**
 * Display options of plots and plot pairs, named by numbers that plug-in and
 * plotting program share. A value crosses as a double or as text; integers,
 * colours and flags travel as doubles, converted by the typed accessors,
 * which build no request of their own. Plot options are requests of code
 * 505, pair options of code 506 (the pair handle as the only pointer entry).
 * Neither option numbers nor values are checked here. Unanswered getters
 * give 0.0 or empty text, hence 0, colour 0 and false from the typed ones.
 */
namespace PILintra
{

/// The options of a plot.
enum PIPlotSetting_t : int32_t
{
  PI_PLOTSET_NAME = 0,
  PI_PLOTSET_TABNAME = 1,
  PI_PLOTSET_SHOWN = 2,
  PI_PLOTSET_BGCOLOR = 3,
  PI_PLOTSET_OUTLINECOLOR = 4,
  PI_PLOTSET_X = 5,
  PI_PLOTSET_Y = 6,
  PI_PLOTSET_WIDTH = 7,
  PI_PLOTSET_HEIGHT = 8,
  PI_PLOTSET_USEPERCENT = 9,
  PI_PLOTSET_ADJUSTONTALO = 10,
  PI_PLOTSET_DATAMIN_X = 11,
  PI_PLOTSET_DATAMAX_X = 12,
  PI_PLOTSET_DATAMIN_Y = 13,
  PI_PLOTSET_DATAMAX_Y = 14,
  PI_PLOTSET_UNITS_X = 15,
  PI_PLOTSET_UNITS_Y = 16,
  PI_PLOTSET_NUMGRIDS_X = 17,
  PI_PLOTSET_NUMGRIDS_Y = 18,
  PI_PLOTSET_AXISWIDTH = 19,
  PI_PLOTSET_GRIDWIDTH = 20,
  PI_PLOTSET_AXISCOLOR = 21,
  PI_PLOTSET_GRIDCOLOR = 22,
  PI_PLOTSET_GRIDFILLCOLOR = 23,
  PI_PLOTSET_PRECISION_X = 24,
  PI_PLOTSET_PRECISION_Y = 25,
  PI_PLOTSET_MODULATE_X = 26,
  PI_PLOTSET_MODULATE_Y = 27,
  PI_PLOTSET_MODULATE_MINX = 28,
  PI_PLOTSET_MODULATE_MAXX = 29,
  PI_PLOTSET_MODULATE_MINY = 30,
  PI_PLOTSET_MODULATE_MAXY = 31,
  PI_PLOTSET_TITLE_LABEL = 32,
  PI_PLOTSET_TITLE_FONT = 33,
  PI_PLOTSET_TITLE_COLOR = 34,
  PI_PLOTSET_TITLE_SHOWN = 35,
  PI_PLOTSET_X_LABEL = 36,
  PI_PLOTSET_X_FONT = 37,
  PI_PLOTSET_X_COLOR = 38,
  PI_PLOTSET_X_SHOWN = 39,
  PI_PLOTSET_Y_LABEL = 40,
  PI_PLOTSET_Y_FONT = 41,
  PI_PLOTSET_Y_COLOR = 42,
  PI_PLOTSET_Y_SHOWN = 43,
  PI_PLOTSET_XDATA_FONT = 44,
  PI_PLOTSET_XDATA_COLOR = 45,
  PI_PLOTSET_XDATA_SHOWN = 46,
  PI_PLOTSET_YDATA_FONT = 47,
  PI_PLOTSET_YDATA_COLOR = 48,
  PI_PLOTSET_YDATA_SHOWN = 49,
  PI_PLOTSET_ADDUNITS_X = 50,
  PI_PLOTSET_ADDUNITS_Y = 51,
  PI_PLOTSET_TIMELINE_SHOWN = 52,
  PI_PLOTSET_TIMELINE_COLOR = 53,
  PI_PLOTSET_TIMELINE_STYLE = 54,
  PI_PLOTSET_TIMELINE_PCT = 55,
  PI_PLOTSET_GATETEXT_HEIGHT = 56,
  PI_PLOTSET_GATETEXT_COLOR = 57,
  PI_PLOTSET_DRAWGATES = 58,
  PI_PLOTSET_AUTOFIT_X = 59,
  PI_PLOTSET_AUTOFIT_Y = 60,
  PI_PLOTSET_TIMEAXIS_Y = 61,
  PI_PLOTSET_SCROLLTIME = 62,
  PI_PLOTSET_COLORBYSLICE = 63,
  PI_PLOTSET_STATICGRID_SHOWN = 64,
  PI_PLOTSET_STATICGRID_COLOR = 65,
  PI_PLOTSET_STATICGRID_FONT = 66,
  PI_PLOTSET_STATICGRID_STYLE = 67,
  PI_PLOTSET_STATICGRID_DENSITY = 68,
  PI_PLOTSET_RTI_TIMEMODE = 69,
  PI_PLOTSET_RTI_LABELDENSITY = 70,
  PI_PLOTSET_PLOTTHEME = 71,
  PI_PLOTSET_NUMERICBASE_X = 72,
  PI_PLOTSET_NUMERICBASE_Y = 73,
  PI_PLOTSET_EVENT_FONT = 74,
  PI_PLOTSET_EVENT_COLOR = 75,
  PI_PLOTSET_EVENT_SHOWN = 76,
  PI_PLOTSET_EVENT_BGCOLOR = 77,
  PI_PLOTSET_INVALID_COLOR = 78,
  PI_PLOTSET_NODATA_COLOR = 79,
  PI_PLOTSET_TRACKSTATUS_BARHEIGHT = 80,
  PI_PLOTSET_BARTEXTURE = 81,
  PI_PLOTSET_TRACKSTATUS_T0REF = 82,
  PI_PLOTSET_TRACKSTATUS_MAXTIMELATE = 83,
  PI_PLOTSET_LIGHTSHAPE = 84,
  PI_PLOTSET_SCROLL_X_ENABLE = 85,
  PI_PLOTSET_SCROLL_X_LEAD = 86,
  PI_PLOTSET_SCROLL_X_FOLLOW = 87,
  PI_PLOTSET_SCROLL_Y_ENABLE = 88,
  PI_PLOTSET_SCROLL_Y_LEAD = 89,
  PI_PLOTSET_SCROLL_Y_FOLLOW = 90,
  PI_PLOTSET_HALIGN = 91,
  PI_PLOTSET_VALIGN = 92,
  PI_PLOTSET_AUTO_ONETOONE = 93,
  PI_PLOTSET_CYCLICALX_ENABLE = 94,
  PI_PLOTSET_CYCLICALX_MIN = 95,
  PI_PLOTSET_CYCLICALX_MAX = 96,
  PI_PLOTSET_CYCLICALY_ENABLE = 97,
  PI_PLOTSET_CYCLICALY_MIN = 98,
  PI_PLOTSET_CYCLICALY_MAX = 99,
  PI_PLOTSET_DRAWCOLUMNGRIDS = 100,
  PI_PLOTSET_DRAWROWGRIDS = 101,
  PI_PLOTSET_PADLEFT = 102,
  PI_PLOTSET_PADRIGHT = 103,
  PI_PLOTSET_PADBETWEEN = 104,
  PI_PLOTSET_STATICGRID_XUNITS = 105,
  PI_PLOTSET_STATICGRID_YUNITS = 106,
  PI_PLOTSET_PLOTASSOCIATION = 107,
  PI_PLOTSET_SNAPTOPLOT = 108,
  PI_PLOTSET_SLIDERMODE = 109,
  PI_PLOTSET_SLIDERORIENTATION = 110,
  PI_PLOTSET_CODEBEHIND = 111,
  PI_PLOTSET_FRAMESTYLE = 112,
  PI_PLOTSET_SINGLELINE = 113,
  PI_PLOTSET_SHOWTOOLTIP = 114,
  PI_PLOTSET_SHOWSELECTEDBANDS = 115,
  PI_PLOTSET_SELECTEDBANDSCOLOR = 116,
  PI_PLOTSET_SUBPLOT_AXISCOLOR = 117,
  PI_PLOTSET_SUBPLOT_LINECOLOR = 118,
  PI_PLOTSET_SUBPLOT_BGCOLOR = 119,
  PI_PLOTSET_SUBPLOT_LINEWIDTH = 120,
  PI_PLOTSET_SUBPLOT_GRIDWIDTH = 121,
  PI_PLOTSET_MULTIPLE_TABNAMES = 122,
  PI_PLOTSET_ALLTABS = 123
};

/// The options of a plot pair.
enum PIPlotPairSetting_t : int32_t
{
  PI_PAIRSET_DISPLAYUNITX = 0,
  PI_PAIRSET_DISPLAYUNITY = 1,
  PI_PAIRSET_DISPLAYPRECX = 2,
  PI_PAIRSET_DISPLAYPRECY = 3,
  PI_PAIRSET_LINECOLOR = 4,
  PI_PAIRSET_LINEWIDTH = 5,
  PI_PAIRSET_POINTMODE = 6,
  PI_PAIRSET_STIPPLE_FLAG = 7,
  PI_PAIRSET_STIPPLE_PATTERN = 8,
  PI_PAIRSET_STIPPLE_FACTOR = 9,
  PI_PAIRSET_SHOWN = 10,
  PI_PAIRSET_SCROLLONX = 11,
  PI_PAIRSET_SCROLLONY = 12,
  PI_PAIRSET_ICON_NAME = 13,
  PI_PAIRSET_ICON_ROTATION = 14,
  PI_PAIRSET_ICON_SHOWN = 15,
  PI_PAIRSET_ICON_WIDTH = 16,
  PI_PAIRSET_ICON_HEIGHT = 17,
  PI_PAIRSET_ICON_FLIPHORZ = 18,
  PI_PAIRSET_ICON_FLIPVERT = 19,
  PI_PAIRSET_POINTSLIMIT = 20,
  PI_PAIRSET_SECONDSLIMIT = 21,
  PI_PAIRSET_TEXT_SHOWN = 22,
  PI_PAIRSET_TEXT_OBJECTS = 23,
  PI_PAIRSET_TEXT_COLNAMES = 24,
  PI_PAIRSET_TEXT_DATA = 25,
  PI_PAIRSET_TEXT_UNITS = 26,
  PI_PAIRSET_TEXT_UNITABBREV = 27,
  PI_PAIRSET_TEXT_XYPREFIX = 28,
  PI_PAIRSET_TEXT_FONT = 29,
  PI_PAIRSET_TEXT_SIDE = 30,
  PI_PAIRSET_TEXT_COLOR = 31,
  PI_PAIRSET_TEXT_BGCOLOR = 32,
  PI_PAIRSET_TEXT_LIMITNAME = 33,
  PI_PAIRSET_TEXT_USECUSTOM = 34,
  PI_PAIRSET_TEXT_CUSTOMTEXT = 35,
  PI_PAIRSET_ICON_OVERRIDECOLOR = 36,
  PI_PAIRSET_TEXT_ALTCOLOR = 37,
  PI_PAIRSET_TEXT_BARPLOTTEXT = 38,
  PI_PAIRSET_EXTRAPOLATE = 39,
  PI_PAIRSET_EXTRAPOLATETIME = 40,
  PI_PAIRSET_DRAWORDER = 41
};

/// Values of PI_PLOTSET_PLOTTHEME.
enum PIPlotTheme_t : int32_t
{
  PI_PLOTTHEME_NONE = 0,
  PI_PLOTTHEME_LATLON = 1,
  PI_PLOTTHEME_ORTHO = 2
};

/// Values of PI_PLOTSET_BARTEXTURE.
enum PITexture_t : int32_t
{
  PI_TEXTURE_NONE = 0,
  PI_TEXTURE_GRADIENT = 1,
  PI_TEXTURE_FRACTAL = 2,
  PI_TEXTURE_BURSTDARK = 3,
  PI_TEXTURE_BURSTLIGHT = 4
};

/// Values of PI_PLOTSET_LIGHTSHAPE.
enum PILightPlotShape_t : int32_t
{
  PI_LIGHTPLOT_RECT = 0,
  PI_LIGHTPLOT_SQUARE = 1,
  PI_LIGHTPLOT_ELLIPSE = 2,
  PI_LIGHTPLOT_CIRCLE = 3
};

/// Values of PI_PLOTSET_HALIGN.
enum PIHAlign_t : int32_t
{
  PI_HALIGN_LEFT = 0,
  PI_HALIGN_CENTER = 1,
  PI_HALIGN_RIGHT = 2
};

/// Values of PI_PLOTSET_VALIGN.
enum PIVAlign_t : int32_t
{
  PI_VALIGN_BOTTOM = 0,
  PI_VALIGN_CENTER = 1,
  PI_VALIGN_TOP = 2
};

/// Values of PI_PLOTSET_SLIDERMODE.
enum PISliderMode_t : int32_t
{
  SLIDERMODE_ZOOM = 0,
  SLIDERMODE_ZOOMX = 1,
  SLIDERMODE_ZOOMY = 2,
  SLIDERMODE_PANX = 3,
  SLIDERMODE_PANY = 4
};

/// Values of PI_PLOTSET_SLIDERORIENTATION.
enum PISliderOrientation_t : int32_t
{
  SLIDERORIENT_HORIZONTAL = 0,
  SLIDERORIENT_VERTICAL = 1
};

/// Values of PI_PAIRSET_ICON_ROTATION.
enum PIRotate_t : int32_t
{
  PI_ROTATE_NONE = 0,
  PI_ROTATE_90CW = 1,
  PI_ROTATE_180CW = 2,
  PI_ROTATE_270CW = 3,
  PI_ROTATE_YAW = 4,
  PI_ROTATE_PITCH = 5,
  PI_ROTATE_ROLL = 6,
  PI_ROTATE_COURSE = 7,
  PI_ROTATE_FPA = 8
};

/// Values of PI_PAIRSET_TEXT_SIDE.
enum PIRectSide_t : int32_t
{
  PI_RECTSIDE_TOPLEFT = 0,
  PI_RECTSIDE_TOP = 1,
  PI_RECTSIDE_TOPRIGHT = 2,
  PI_RECTSIDE_LEFT = 3,
  PI_RECTSIDE_CENTER = 4,
  PI_RECTSIDE_RIGHT = 5,
  PI_RECTSIDE_BOTTOMLEFT = 6,
  PI_RECTSIDE_BOTTOM = 7,
  PI_RECTSIDE_BOTTOMRIGHT = 8
};

/// A plot option as a number; 0.0 when unanswered.
double getPlotOption(PlotID_t plotId, PIPlotSetting_t opt);
/// A plot option as text; empty when unanswered.
std::string getPlotOptionString(PlotID_t plotId, PIPlotSetting_t opt);
/// Sets a plot option to a number.
void setPlotOption(PlotID_t plotId, PIPlotSetting_t opt, double val);
/// Sets a plot option to text.
void setPlotOptionString(PlotID_t plotId, PIPlotSetting_t opt, const std::string& val);

/// A pair option as a number; 0.0 when unanswered.
double getPairOption(PIPlotPair_t pairId, PIPlotPairSetting_t opt);
/// A pair option as text; empty when unanswered.
std::string getPairOptionString(PIPlotPair_t pairId, PIPlotPairSetting_t opt);
/// Sets a pair option to a number.
void setPairOption(PIPlotPair_t pairId, PIPlotPairSetting_t opt, double val);
/// Sets a pair option to text.
void setPairOptionString(PIPlotPair_t pairId, PIPlotPairSetting_t opt, const std::string& val);

// Typed accessors over getPlotOption, setPlotOption, getPairOption and setPairOption.

/// Sets an integer plot option (exactly, as a double).
void setPlotOptionInt(PlotID_t plotId, PIPlotSetting_t opt, int val);
/// Sets a colour plot option: the colour as the unsigned number 0 to 4294967295.
void setPlotOptionColor(PlotID_t plotId, PIPlotSetting_t opt, PIColor_t val);
/// Sets a flag plot option: 1.0 or 0.0.
void setPlotOptionBool(PlotID_t plotId, PIPlotSetting_t opt, bool val);
/// An integer plot option: the number truncated toward zero.
int getPlotOptionInt(PlotID_t plotId, PIPlotSetting_t opt);
/// A colour plot option: the low 32 bits of the number truncated toward zero to 64 bits.
PIColor_t getPlotOptionColor(PlotID_t plotId, PIPlotSetting_t opt);
/// A flag plot option: true unless the number equals 0.0 (a NaN is true).
bool getPlotOptionBool(PlotID_t plotId, PIPlotSetting_t opt);

/// Sets an integer pair option (exactly, as a double).
void setPairOptionInt(PIPlotPair_t pairId, PIPlotPairSetting_t opt, int val);
/// Sets a colour pair option: the colour as the unsigned number 0 to 4294967295.
void setPairOptionColor(PIPlotPair_t pairId, PIPlotPairSetting_t opt, PIColor_t val);
/// Sets a flag pair option: 1.0 or 0.0.
void setPairOptionBool(PIPlotPair_t pairId, PIPlotPairSetting_t opt, bool val);
/// An integer pair option: the number truncated toward zero.
int getPairOptionInt(PIPlotPair_t pairId, PIPlotPairSetting_t opt);
/// A colour pair option: the low 32 bits of the number truncated toward zero to 64 bits.
PIColor_t getPairOptionColor(PIPlotPair_t pairId, PIPlotPairSetting_t opt);
/// A flag pair option: true unless the number equals 0.0 (a NaN is true).
bool getPairOptionBool(PIPlotPair_t pairId, PIPlotPairSetting_t opt);

}
