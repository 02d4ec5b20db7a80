/*
 * Turns each call into a request to the host and unpacks the answer. Simple requests pass one
 * record, or null, to handle() or go through plainRequest with a preset result; the others fill
 * the int, double, string and pointer slots of a CatchAllRequest. Answers come back in a slot that
 * was preset before sending, or through the address of a local or caller variable. The preset is
 * therefore what a caller sees when the host does not serve the request, so its value and its slot
 * number are part of each call's contract.
 */
#include "pluginapi/ZADezuriApplication.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIWindow.h"
#include "pluginapi/PlainRequest.h"

using PIBase::CatchAllRequest;
using PIBase::plainRequest;

namespace ZADezuri
{

namespace
{

// Goes into ints[0] and also decides where the answer lies: ints[3] for registering, ints[1] for
// both checks.
enum FoxVersionSelector
{
  FOX_REGISTER = 0,
  FOX_VERIFY = 1,
  FOX_VERIFY_DIRECT_ACCESS = 2
};

// These values share their request code with the file delegate registrations, which use 0, 3, 4
// and 5, so the two sets must stay disjoint.
enum RecordingSelector
{
  RECORDING_START = 1,
  RECORDING_STOP = 2
};

enum PrefsFileSelector
{
  PREFS_LOAD = 0,
  PREFS_SAVE = 1
};

/// Code 309 also carries the server-status calls.
constexpr int32_t SERVER_STATUS_NETWORK_ENABLED = 4;

/// Sends a request of a named inset view; the record is the name's string object.
void viewportRequest(PIServerFunctions_t code, const std::string& viewName)
{
  // The host gets the address of this string object, not of its characters; the copy keeps the
  // caller's const string out of its reach.
  std::string name = viewName;
  handle(code, &name);
}

/// A FOX check (selector 1 or 2): ints [selector, 0], answered in ints[1].
bool foxCheck(FoxVersionSelector selector)
{
  // The preset 0 makes a check that was not served read as false.
  return CatchAllRequest(PI_SERVERFUNC_ENGINE_REGISTERVERSION).ints({selector, 0}).send().ints[1] != 0;
}

}

void debugMsgBox(const std::string& title, const std::string& msgText, const PIGUI::PIWindow* owner)
{
  PI_DATA_POINTER_STRING_AND_STRING record;
  record.pointer = owner ? owner->getObject() : nullptr;
  record.text = title;
  record.text2 = msgText;
  handle(PI_SERVERFUNC_COMMON_DEBUGMSGBOX, &record);
}

void debugPrint(const std::string& debugText)
{
  // Unlike the viewport requests, this one passes bare characters without a length, so the text
  // ends at its first null character.
  handle(PI_SERVERFUNC_COMMON_DEBUGPRINT, const_cast<char*>(debugText.c_str()));
}

void createViewport(int percentWay, const std::string& viewName, double leftX, double width, double bottomY, double height)
{
  // The doubles go as left, width, bottom, height: with percentWay 1, the values 50, 25, 0, 40
  // cover 50 to 75 percent across and 0 to 40 percent up.
  CatchAllRequest(PI_SERVERFUNC_COMMON_CREATEVIEWPORT)
    .ints({percentWay})
    .doubles({leftX, width, bottomY, height})
    .strings({viewName})
    .send();
}

void toggleViewport(const std::string& viewport, bool showIt)
{
  CatchAllRequest(PI_SERVERFUNC_COMMON_TOGGLEVIEWPORT).ints({0, showIt ? 1 : 0}).strings({viewport}).send();
}

void setViewport(const std::string& viewName)
{
  viewportRequest(PI_SERVERFUNC_COMMON_SETVIEWPORT, viewName);
}

std::string getViewport(int whichPort)
{
  // The host answers the address of its own copy of the name, which the
  // next request overwrites: copy it at once.
  int32_t index = whichPort;
  const auto* name = static_cast<const char*>(handle(PI_SERVERFUNC_COMMON_GETVIEWPORT, &index));
  return name ? std::string(name) : std::string();
}

int getNumViewports()
{
  return plainRequest<int32_t>(PI_SERVERFUNC_COMMON_GETNUMVIEWPORTS, 0);
}

void nextViewport()
{
  handle(PI_SERVERFUNC_COMMON_NEXTVIEWPORT, nullptr);
}

void deleteViewport(const std::string& viewName)
{
  viewportRequest(PI_SERVERFUNC_COMMON_DELETEVIEWPORT, viewName);
}

void deleteAllViewports()
{
  // Shares its code with deleteViewport; the null record is what asks for all insets. An empty
  // name there still sends a string object, not null.
  handle(PI_SERVERFUNC_COMMON_DELETEVIEWPORT, nullptr);
}

void forceOpenGLRedraw()
{
  handle(PI_SERVERFUNC_COMMON_FORCEREDRAW, nullptr);
}

void* getApplication()
{
  return handle(PI_SERVERFUNC_ENGINE_GETAPPLICATION, nullptr);
}

void* getMainWindow()
{
  return handle(PI_SERVERFUNC_ENGINE_GETMAINWINDOW, nullptr);
}

void* getMainWindowHandle()
{
  return plainRequest<void*>(PI_SERVERFUNC_ENGINE_GETMAINWINDOWHANDLE, nullptr);
}

void* getPluginMenuPane()
{
  return handle(PI_SERVERFUNC_ENGINE_GETPLUGINMENUPANE, nullptr);
}

void* getPluginToolbar()
{
  return handle(PI_SERVERFUNC_ENGINE_GETPLUGINTOOLBAR, nullptr);
}

void unloadSelf()
{
  handle(PI_SERVERFUNC_COMMON_UNLOADSELF, nullptr);
}

PIApplicationHost_t getApplicationId()
{
  // The number is cast unchecked, so a host number without an enumerator reaches the caller
  // unchanged.
  return PIApplicationHost_t(plainRequest<int32_t>(PI_SERVERFUNC_COMMON_GETAPPLICATIONID, PI_APPLICATIONHOST_UNKNOWN));
}

std::string getApplicationName()
{
  return plainRequest<std::string>(PI_SERVERFUNC_COMMON_GETAPPLICATIONNAME, "Unknown");
}

double getApplicationVersion()
{
  return plainRequest<double>(PI_SERVERFUNC_COMMON_GETAPPLICATIONVERSION, 0.0);
}

double getApplicationPluginVersion()
{
  return plainRequest<double>(PI_SERVERFUNC_COMMON_GETAPPLICATIONPLUGINVERSION, 0.0);
}

int getApplicationPluginVersion(int& major, int& minor, int& revision)
{
  // Clearing first removes the caller's old values, which would otherwise pass for an answer in
  // the test below.
  major = 0;
  minor = 0;
  revision = 0;
  CatchAllRequest(PI_SERVERFUNC_COMMON_SYSTEMVERSIONS).ints({0, 1}).pointers({&major, &minor, &revision}).send();
  // The host answers only by writing the three numbers; no API version is
  // 0.0.0, so numbers left at 0 mean that the request was not served.
  return major != 0 || minor != 0 || revision != 0 ? 0 : 1;
}

int getApplicationPluginVersionBuildNumber()
{
  int major = 0;
  int minor = 0;
  int revision = 0;
  if (getApplicationPluginVersion(major, minor, revision) != 0)
    return 0;
  // Version 1.2.3 gives 10203. The number is unique only while minor and revision stay below 100:
  // 1.0.100 and 1.1.0 both give 10100.
  return major * 10000 + minor * 100 + revision;
}

bool isNetworkEnabled()
{
  // The preset is 1 here, so a request that is not served counts as enabled, the reverse of
  // foxCheck.
  return CatchAllRequest(PI_SERVERFUNC_COMMON_SERVERSTATUS).ints({SERVER_STATUS_NETWORK_ENABLED, 1}).send().ints[1] != 0;
}

int registerFoxVersion(int major, int minor)
{
  // The version fills ints[1] and ints[2], which moves the answer to ints[3]; its preset 1 means
  // refused.
  return CatchAllRequest(PI_SERVERFUNC_ENGINE_REGISTERVERSION).ints({FOX_REGISTER, major, minor, 1}).send().ints[3];
}

bool verifyFoxVersion()
{
  return foxCheck(FOX_VERIFY);
}

bool verifyFoxVersionDirectAccess()
{
  return foxCheck(FOX_VERIFY_DIRECT_ACCESS);
}

int registerDrawOnRefreshPriority(int priority)
{
  // The answer slot, preset to 1 for refused, comes before the priority here.
  return CatchAllRequest(PI_SERVERFUNC_COMMON_CONFIG).ints({0, 1, priority}).send().ints[1];
}

PIRecording_t startRecording(const std::string& filename, bool forceOverwrite, bool interval, double length,
                             bool organizeByDate, double autoStartTime, double autoHaltTime)
{
  // ints[1] is the answer slot, so the three flags start at ints[2]. The times pass unchanged,
  // including the default -1.
  return PIRecording_t(CatchAllRequest(PI_SERVERFUNC_COMMON_FILEDELEGATES)
                         .ints({RECORDING_START, PI_RECORDING_NO_SERVICE, forceOverwrite ? 1 : 0, interval ? 1 : 0,
                                organizeByDate ? 1 : 0})
                         .doubles({length, autoStartTime, autoHaltTime})
                         .strings({filename})
                         .send()
                         .ints[1]);
}

PIRecording_t stopRecording()
{
  return PIRecording_t(
    CatchAllRequest(PI_SERVERFUNC_COMMON_FILEDELEGATES).ints({RECORDING_STOP, PI_RECORDING_NO_SERVICE}).send().ints[1]);
}

int loadPrefsFile(const std::string& filename)
{
  return CatchAllRequest(PI_SERVERFUNC_COMMON_PREFSFILE).ints({PREFS_LOAD, 1}).strings({filename}).send().ints[1];
}

void savePrefsFile(const std::string& filename)
{
  CatchAllRequest(PI_SERVERFUNC_COMMON_PREFSFILE).ints({PREFS_SAVE}).strings({filename}).send();
}

int checkEarthEclipse(DOVeri::UniqueID_t beginID)
{
  bool eclipsed = false;
  // The status and the result travel apart: ints[1] starts at -1 and must come back 0 before
  // eclipsed means anything.
  if (CatchAllRequest(PI_SERVERFUNC_ORVANE_EARTHECLIPSE).ints({0, -1}).pointers({&beginID, &eclipsed}).send().ints[1] != 0)
    return -1;
  return eclipsed ? 1 : 0;
}

double rangeCalculateValue(DOVeri::UniqueID_t beginID, DOVeri::UniqueID_t endID, PIRangeCalculationType_t calcType,
                           PIEarthModelCalculations_t earthType)
{
  // Returned as it is when the host writes no value.
  double value = DOVeri::PI_INVALID_DOUBLE;
  // The calculation type goes by address because it has 64 bits: PI_RANGECALC_RFPROP_CNR is bit 32
  // and would be lost in a 32-bit int slot.
  CatchAllRequest(PI_SERVERFUNC_ORVANE_RANGECALCULATION)
    .ints({0, earthType})
    .pointers({&beginID, &endID, &calcType, &value})
    .send();
  return value;
}

}
