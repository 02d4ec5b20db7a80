#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/DOVeriTypes.h"

namespace PIGUI
{
class PIWindow;
}

/**
 * The plug-in's calls about its host: which program it runs in and at what
 * version, the host's windows as opaque handles, the inset viewports of the
 * main view, message boxes and console text, the FOX toolkit version, the
 * drawing order, recording of live data, the settings file, range-tool
 * values and earth shadow, and the request to be unloaded. Every call waits
 * for the host's answer; a call that the host does not serve returns the
 * preset named with it.
 */
namespace ZADezuri
{

/// The programs that host legacy plug-ins.
enum PIApplicationHost_t : int32_t
{
  PI_APPLICATIONHOST_UNKNOWN = 0, ///< unknown host; also the answer of a host that does not serve the query
  PI_APPLICATIONHOST_ORVANE = 1,
  PI_APPLICATIONHOST_LINTRA = 2,
  PI_APPLICATIONHOST_KESTRO = 3,
  PI_APPLICATIONHOST_PELLAM = 4,
  PI_APPLICATIONHOST_ORVANE10 = 5, ///< this program
  PI_APPLICATIONHOST_LINTRA10 = 6
};

/// Results of the recording calls.
enum PIRecording_t : int32_t
{
  PI_RECORDING_OK = 0,
  PI_RECORDING_ALREADY_ACTIVE = 1,
  PI_RECORDING_NOT_ACTIVE = 2,
  PI_RECORDING_NO_SERVICE = 3,
  PI_RECORDING_INVALID_FILENAME = 4,
  PI_RECORDING_FILE_ALREADY_EXIST = 5,
  PI_RECORDING_NOT_IN_LIVE_MODE = 6,
  PI_RECORDING_PENDING = 7
};

/// The earth model of a range calculation; the host serves PI_WGS84 only.
enum PIEarthModelCalculations_t : int32_t
{
  PI_WGS84 = 0,
  PI_FlatEarth = 1,
  PI_TangentPlaneWGS84 = 2,
  PI_PerfectSphere = 3
};

/// One range-tool quantity, named by a single bit.
typedef uint64_t PIRangeCalculationType_t;

inline constexpr PIRangeCalculationType_t PI_RANGECALC_GROUND = 1ull << 0;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_SLANT = 1ull << 1;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ALTITUDE = 1ull << 2;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_BEAMGROUNDDISTANCE = 1ull << 3;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_BEAMSLANTDISTANCE = 1ull << 4;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_BEAMALTITUDE = 1ull << 5;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_DOWNRANGE = 1ull << 6;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_CROSSRANGE = 1ull << 7;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_DOWNVALUE = 1ull << 8;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_AZIMUTHTRUE = 1ull << 9;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ELEVATIONTRUE = 1ull << 10;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_COMPOSITEANGLETRUE = 1ull << 11;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_AZIMUTHRELATIVEORI = 1ull << 12;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ELEVATIONRELATIVEORI = 1ull << 13;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_COMPOSITEANGLERELATIVEORI = 1ull << 14;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_AZIMUTHRELATIVEVEL = 1ull << 15;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ELEVATIONRELATIVEVEL = 1ull << 16;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_COMPOSITEANGLERELATIVEVEL = 1ull << 17;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_GAIN = 1ull << 18;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_POWER = 1ull << 19;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ABOVERADIOHORIZON = 1ull << 20;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ABOVEOPTICALHORIZON = 1ull << 21;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_CLOSINGVELOCITY = 1ull << 22;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_VELOCITYDELTA = 1ull << 23;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_SEPARATIONVELOCITY = 1ull << 24;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_AZIMUTHMAGNETIC = 1ull << 25;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_RCS = 1ull << 26;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_SNR = 1ull << 27;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ONE_WAY_POWER = 1ull << 28;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_RFPROP_LOSS = 1ull << 29;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_RFPROP_POD = 1ull << 30;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_RFPROP_PPF = 1ull << 31;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_RFPROP_CNR = 1ull << 32;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_GEODESICDOWNRANGE = 1ull << 33;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_GEODESICCROSSRANGE = 1ull << 34;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ASPECTANGLE = 1ull << 35;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_VELAZIMDOWNRANGE = 1ull << 36;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_VELAZIMCROSSRANGE = 1ull << 37;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_VELAZIMGEODESICDOWNRANGE = 1ull << 38;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_VELAZIMGEODESICCROSSRANGE = 1ull << 39;
inline constexpr PIRangeCalculationType_t PI_RANGECALC_ALL = ~0ull;

/// Shows a modal information box with an OK button, parented to the owner's window or else the main window.
void debugMsgBox(const std::string& title, const std::string& msgText, const PIGUI::PIWindow* owner = nullptr);
/// Adds the text to the host's console.
void debugPrint(const std::string& debugText);

/// Adds an inset view to the main view; the four numbers are percent of the main view when percentWay is not 0, else pixels.
void createViewport(int percentWay, const std::string& viewName, double leftX, double width, double bottomY, double height);
/// Shows or hides the named inset view.
void toggleViewport(const std::string& viewport, bool showIt = true);
/// Gives the focus to the named inset view.
void setViewport(const std::string& viewName);
/// The name of view number whichPort: 0 the main view, 1 to n-1 the insets, any other the focused view; empty when not served.
std::string getViewport(int whichPort = -1);
/// The number of views, the main view included; 0 without a main view or when not served.
int getNumViewports();
/// Moves the focus to the next inset view, after the last one back to the main view.
void nextViewport();
/// Removes the named inset view.
void deleteViewport(const std::string& viewName);
/// Removes every inset view.
void deleteAllViewports();
/// Accepted and ignored: the host redraws on its own frame timer.
void forceOpenGLRedraw();

/// The host's FOX application object; null unless this plug-in registered an accepted FOX version.
void* getApplication();
/// The host's FOX main window object; null unless this plug-in registered an accepted FOX version.
void* getMainWindow();
/// The native handle of the host's FOX-layer main window; null when there is none.
void* getMainWindowHandle();
/// The host's menu for plug-ins (a Qt menu); null when there is none.
void* getPluginMenuPane();
/// The host's tool bar for plug-ins (a Qt tool bar); null when there is none.
void* getPluginToolbar();
/// Asks the host to stop and unload this plug-in at its next per-frame pass.
void unloadSelf();

/// The host program; PI_APPLICATIONHOST_UNKNOWN when not served.
PIApplicationHost_t getApplicationId();
/// The host program's name ("ORVANE 10" in the main program); "Unknown" when not served.
std::string getApplicationName();
/// The host program's version (10 in the main program); 0 when not served.
double getApplicationVersion();
/// The host's plug-in API version as one number; 0 when not served. Compare it with a tolerance.
double getApplicationPluginVersion();
/// Writes the host's plug-in API version numbers; 0 when the host wrote them, else 1 with all three 0.
int getApplicationPluginVersion(int& major, int& minor, int& revision);
/// The host's plug-in API version as major * 10000 + minor * 100 + revision; 0 when not served.
int getApplicationPluginVersionBuildNumber();
/// Whether the host takes network data; true also when not served.
bool isNetworkEnabled();

/// Declares the FOX version this plug-in was built with; 0 when the host accepts it (only 1.6), else 1.
int registerFoxVersion(int major, int minor);
/// Whether this plug-in registered an accepted FOX version; false when not served.
bool verifyFoxVersion();
/// Asks for direct FOX access, which the host never grants: it closes the plug-in, and the answer is false.
bool verifyFoxVersionDirectAccess();
/// Moves this plug-in to the priority in the drawing order; 0 when accepted, else 1.
int registerDrawOnRefreshPriority(int priority);

/// Starts recording live data into the file ($(NAME) references expanded by the host); PI_RECORDING_NO_SERVICE when not served.
PIRecording_t startRecording(const std::string& filename, bool forceOverwrite, bool interval, double length,
                             bool organizeByDate = false, double autoStartTime = -1, double autoHaltTime = -1);
/// Stops recording; PI_RECORDING_NO_SERVICE when not served.
PIRecording_t stopRecording();

/// Loads the settings file into the host's running settings; 0 when loaded, else 1.
int loadPrefsFile(const std::string& filename);
/// Writes the host's settings into the file.
void savePrefsFile(const std::string& filename);

/// 1 when the entity is in the earth's shadow, 0 when it is not, -1 when that is not known.
int checkEarthEclipse(DOVeri::UniqueID_t beginID);
/// The quantity from beginID to endID at the current scenario time; -999999999.0 when not known.
double rangeCalculateValue(DOVeri::UniqueID_t beginID, DOVeri::UniqueID_t endID, PIRangeCalculationType_t calcType,
                           PIEarthModelCalculations_t earthType = PI_WGS84);

}
