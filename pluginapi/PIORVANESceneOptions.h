#pragma once

#include <string>
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/ZADezuriSettings.h"

/**
 * The calls that switch the main program's scene overlays (the time and
 * position overlay and its time format, the heading and wind compasses,
 * code 421), read and write its numbered simulation options (code 423,
 * selectors 0 and 1; the common settings calls use the code's other
 * selectors), and the common settings calls under this namespace.
 */
namespace PIORVANE
{

/// What the scene overlay shows.
enum PISimOverlayInfo_t : int32_t
{
  PI_OVERLAY_NONE = 0,
  PI_OVERLAY_TIME = 1,
  PI_OVERLAY_TIMESMALL = 2,
  PI_OVERLAY_ALL = 3,
  PI_OVERLAY_TIMELLA = 4
};

/// How the scene overlay prints time.
enum PISimOverlayTimeFormat_t : int32_t
{
  PI_TIMEOVERLAY_SECONDS = 0,
  PI_TIMEOVERLAY_MINUTES = 1,
  PI_TIMEOVERLAY_HOURS = 2,
  PI_TIMEOVERLAY_MONTH = 3,
  PI_TIMEOVERLAY_JULIAN = 4,
  PI_TIMEOVERLAY_YEAR = 5,
  PI_TIMEOVERLAY_DTG = 6
};

/// The simulation options; every option's value travels as a double.
enum SimOptionName_t : int32_t
{
  SIMOPT_QUICKQUIT = 0,
  SIMOPT_UNDERWATER = 1,
  SIMOPT_WINDCOMPASS = 2,
  SIMOPT_HEADINGCOMPASS = 3,
  SIMOPT_RANGEOVERLAY = 4,
  SIMOPT_TIMELOOP = 5,
  SIMOPT_CORNERLOGO = 6,
  SIMOPT_GENDATAOVERLAY = 7,
  SIMOPT_SCRIPTQUIT = 8,
  SIMOPT_SHOWCLASSIFICATION = 9,
  SIMOPT_SAVEINTERMEDIATES = 10,
  SIMOPT_USEMAGVAR = 11,
  SIMOPT_RECONNECTINTERVAL = 12,
  SIMOPT_DATAPORT = 13,
  SIMOPT_TIMEPORT = 14,
  SIMOPT_DATATIMEWINDOW = 15,
  SIMOPT_DELETEEXPIRED = 16,
  SIMOPT_DATALIMITTYPE = 17,
  SIMOPT_DATALIMITVALUE = 18,
  SIMOPT_OUTPUTIMAGES = 19,
  SIMOPT_OUTIMG_OVERLAP = 20,
  SIMOPT_OUTIMG_INTERVAL = 21,
  SIMOPT_SKIPASIERROR = 22,
  SIMOPT_GAMMA = 23,
  SIMOPT_OUTIMG_TIMESTAMP = 24,
  SIMOPT_FILE_PATH_TYPE = 25
};

/// Chooses what the scene overlay shows.
void setSimOverlayFormat(PISimOverlayInfo_t overlayType);
/// Chooses how the scene overlay prints time.
void setSimOverlayTimeFormat(PISimOverlayTimeFormat_t timeFormat);
/// Shows or hides the heading compass.
void showHeadingCompass(bool showIt = true);
/// Shows or hides the wind compass.
void showWindCompass(bool showIt = true);
/// What the scene overlay shows; PI_OVERLAY_NONE when unanswered.
PISimOverlayInfo_t getSimOverlayFormat();
/// How the scene overlay prints time; PI_TIMEOVERLAY_SECONDS when unanswered.
PISimOverlayTimeFormat_t getSimOverlayTimeFormat();

/// The option's value; 0.0 when unanswered.
double getSimOption(SimOptionName_t opt);
/// Sets the option's value.
void setSimOption(SimOptionName_t opt, double val);
/// The option's value truncated towards zero, saturated at the int limits (0 for NaN).
int getSimOptionInt(SimOptionName_t opt);
/// True unless the option's value is 0.0.
bool getSimOptionBool(SimOptionName_t opt);
/// Sets the option to the integer value.
void setSimOptionInt(SimOptionName_t opt, int val);
/// Sets the option to 1.0 for true, 0.0 for false.
void setSimOptionBool(SimOptionName_t opt, bool val);

// The common settings calls, under this namespace as well.
using ZADezuri::doesSettingExist;
using ZADezuri::getSettingsValueBool;
using ZADezuri::getSettingsValueColor;
using ZADezuri::getSettingsValueDouble;
using ZADezuri::getSettingsValueInt;
using ZADezuri::getSettingsValueStr;
using ZADezuri::setSettingsValueBool;
using ZADezuri::setSettingsValueColor;
using ZADezuri::setSettingsValueDouble;
using ZADezuri::setSettingsValueInt;
using ZADezuri::setSettingsValueStr;

}
