/*
 * Packs each propagation call into one host request and unpacks its single result. The public
 * functions are thin stubs that sort their arguments by kind: enums, flags and whole numbers go to
 * the ints, real numbers to the doubles, lists and maps to the pointers. Calls that yield a status
 * or a yes/no go through beamStatus, point values through pointValue; registration names no beam
 * and builds its request itself. No state is kept here between calls.
 */
#include "pluginapi/PIORVANERFProp.h"

#include <cstdint>
#include <utility>
#include "pluginapi/CatchAllRequest.h"

using PIBase::CatchAllRequest;
using PIBase::UNANSWERED_STATUS;

namespace PIORVANE
{

namespace
{

// The number travels in ints[0] and picks the operation on the host's side, so the values are a
// contract with it: they are spelled out, must not be renumbered, and skip 5.
enum RFPropSelector : int32_t
{
  RFPROP_REGISTER = 0,
  RFPROP_SET_MODEL_TYPE = 1,
  RFPROP_SET_RADAR_PARAMS = 2,
  RFPROP_SET_POD_LOSS_THRESHOLD = 3,
  RFPROP_SET_COLOR_MAP = 4,
  RFPROP_GET_POD = 6,
  RFPROP_GET_LOSS = 7,
  RFPROP_GET_PPF = 8,
  RFPROP_GET_SNR = 9,
  RFPROP_GET_CNR = 10,
  RFPROP_GET_ONE_WAY_POWER = 11,
  RFPROP_GET_RECEIVED_POWER = 12,
  RFPROP_SET_INPUT_FILES = 13,
  RFPROP_SET_DISPLAY = 14,
  RFPROP_SET_PRE_CALC = 15,
  RFPROP_SET_RANGE_TOOL = 16,
  RFPROP_SET_AGL_HEIGHT = 17,
  RFPROP_SET_DRAW_SPACE = 18,
  RFPROP_SET_HEIGHT = 19,
  RFPROP_SET_THICKNESS = 20,
  RFPROP_SET_HISTORY = 21,
  RFPROP_SET_TRANSPARENCY = 22,
  RFPROP_SET_THRESHOLD_MODE = 23,
  RFPROP_SET_THRESHOLD_TYPE = 24,
  RFPROP_SET_THRESHOLD_VALUE = 25,
  RFPROP_SET_ABOVE_COLOR = 26,
  RFPROP_SET_BELOW_COLOR = 27,
  RFPROP_CLEAR_CACHE = 28,
  RFPROP_SLOT_EXISTS = 29,
  RFPROP_SET_SLOT_DATA = 30,
  RFPROP_GET_INPUT_FILES = 31,
  RFPROP_VALID = 32,
  RFPROP_GET_SLOT_DATA = 33
};

/// The preset of the value slot doubles[0] of the point-value getters.
constexpr double UNANSWERED_POINT_VALUE = 1.0;

/**
 * A request about the beam answered in ints[1]: ints [selector, preset,
 * arguments...], the doubles as given, pointers [&beamId, objects...]. The
 * beam id is the calling stub's own copy, alive for the whole call.
 */
int32_t beamStatus(RFPropSelector selector, DOVeri::UniqueID_t& beamId, std::vector<int32_t> arguments = {},
  std::vector<double> doubles = {}, std::vector<const void*> objects = {}, int32_t preset = UNANSWERED_STATUS)
{
  // Objects start at pointers[1], behind the id. A null object is pushed like any other, so a null
  // list keeps its slot instead of shortening the frame.
  std::vector<void*> pointers{&beamId};
  // The request takes plain void pointers, so const is cast away even from lists a setter only
  // lends for reading. For the out-lists of the getters the cast merely restores the non-const
  // type the caller passed.
  for (const void* object : objects)
    pointers.push_back(const_cast<void*>(object));
  // The preset sits between selector and arguments, so the first argument is ints[2]:
  // rfpropSetThickness with 3 sends ints [20, 1, 3]. Unlike in pointValue, the doubles have no
  // reserved slot and begin with the first argument.
  return statusRequest(PI_SERVERFUNC_ORVANE_RFPROP, selector, std::move(arguments), std::move(doubles), {},
                       std::move(pointers), preset);
}

/// A point value of the beam: ints [selector], doubles [preset 1.0, arguments...], answered in doubles[0].
double pointValue(RFPropSelector selector, DOVeri::UniqueID_t& beamId, std::vector<double> arguments)
{
  // Slot 0 takes the preset out and the answer back, so arguments begin at doubles[1]:
  // rfpropGetCNR at azimuth 0.5 and range 2000 sends [1.0, 0.5, 2000.0]. A result of 1.0 can be a
  // real answer or the untouched preset.
  std::vector<double> doubles{UNANSWERED_POINT_VALUE};
  doubles.insert(doubles.end(), arguments.begin(), arguments.end());
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_RFPROP)
    .ints({selector})
    .doubles(std::move(doubles))
    .pointers({&beamId})
    .send()
    .doubles[0];
}

}

int rfpropRegister()
{
  // With no beam there is no id to send, so beamStatus is bypassed and the pointers stay empty;
  // the preset still sits in ints[1], where the status is read.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_RFPROP).ints({RFPROP_REGISTER, UNANSWERED_STATUS}).send().ints[1];
}

int rfpropSetModelType(DOVeri::UniqueID_t beamId, PIRFPropModelType_t propModel)
{
  return beamStatus(RFPROP_SET_MODEL_TYPE, beamId, {propModel});
}

int rfpropSetRadarParams(DOVeri::UniqueID_t beamId, float vbw, float hbw, float antGain, float xmtPower, float freq,
  float prf, float pulseWidth, float systemLoss, float noiseFigure, PIRFPropAntPatternType_t antPattern,
  PIRFPropAntPolarType_t antPolarization)
{
  // The two enums end the parameter list but travel in the ints, at ints[2] and ints[3]; the nine
  // floats fill doubles[0] to doubles[8] in parameter order, widened without loss.
  return beamStatus(RFPROP_SET_RADAR_PARAMS, beamId, {antPattern, antPolarization},
    {vbw, hbw, antGain, xmtPower, freq, prf, pulseWidth, systemLoss, noiseFigure});
}

int rfpropSetPODLossThreshold(DOVeri::UniqueID_t beamId, const std::vector<float>* podLoss)
{
  return beamStatus(RFPROP_SET_POD_LOSS_THRESHOLD, beamId, {}, {}, {podLoss});
}

int rfpropSetColorMap(DOVeri::UniqueID_t beamId, PIRFPropThresholdType_t mapType,
  const std::map<float, PIColor_t>* threshToColor)
{
  return beamStatus(RFPROP_SET_COLOR_MAP, beamId, {mapType}, {}, {threshToColor});
}

double rfpropGetPOD(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters, float hgtMeters)
{
  return pointValue(RFPROP_GET_POD, beamId, {azimRad, gndRngMeters, hgtMeters});
}

double rfpropGetLoss(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters, float hgtMeters)
{
  return pointValue(RFPROP_GET_LOSS, beamId, {azimRad, gndRngMeters, hgtMeters});
}

double rfpropGetPPF(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters, float hgtMeters)
{
  return pointValue(RFPROP_GET_PPF, beamId, {azimRad, gndRngMeters, hgtMeters});
}

double rfpropGetSNR(DOVeri::UniqueID_t beamId, float azimRad, float slantRngMeters, float hgtMeters,
  float xmtGaindB, float rcvGaindB, float rcsSqm, float gndRngMeters)
{
  // The order inside the braces is the frame layout: ground range comes last here, after both
  // gains and the cross section.
  return pointValue(RFPROP_GET_SNR, beamId,
    {azimRad, slantRngMeters, hgtMeters, xmtGaindB, rcvGaindB, rcsSqm, gndRngMeters});
}

double rfpropGetCNR(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters)
{
  return pointValue(RFPROP_GET_CNR, beamId, {azimRad, gndRngMeters});
}

double rfpropGetOneWayPower(DOVeri::UniqueID_t beamId, float azimRad, float slantRngMeters, float hgtMeters,
  float xmtGaindB, float gndRngMeters, float rcvGaindB)
{
  // Ground range precedes the receive gain here, the reverse of the SNR and received-power frames,
  // so the argument lists cannot be swapped between these calls.
  return pointValue(RFPROP_GET_ONE_WAY_POWER, beamId,
    {azimRad, slantRngMeters, hgtMeters, xmtGaindB, gndRngMeters, rcvGaindB});
}

double rfpropGetReceivedPower(DOVeri::UniqueID_t beamId, float azimRad, float slantRngMeters, float hgtMeters,
  float xmtGaindB, float rcvGaindB, float rcsSqm, float gndRngMeters)
{
  return pointValue(RFPROP_GET_RECEIVED_POWER, beamId,
    {azimRad, slantRngMeters, hgtMeters, xmtGaindB, rcvGaindB, rcsSqm, gndRngMeters});
}

int rfpropSetInputFiles(DOVeri::UniqueID_t beamId, const std::vector<std::string>* rfPropFiles)
{
  return beamStatus(RFPROP_SET_INPUT_FILES, beamId, {}, {}, {rfPropFiles});
}

int rfpropSetDisplay(DOVeri::UniqueID_t beamId, bool option)
{
  return beamStatus(RFPROP_SET_DISPLAY, beamId, {option ? 1 : 0});
}

int rfpropSetPreCalc(DOVeri::UniqueID_t beamId, bool option)
{
  return beamStatus(RFPROP_SET_PRE_CALC, beamId, {option ? 1 : 0});
}

int rfpropSetRangeTool(DOVeri::UniqueID_t beamId, bool option)
{
  return beamStatus(RFPROP_SET_RANGE_TOOL, beamId, {option ? 1 : 0});
}

int rfpropSetAGLHeight(DOVeri::UniqueID_t beamId, bool option, double height)
{
  // The height is sent in doubles[0] even when option is false, so the frame has the same shape
  // either way.
  return beamStatus(RFPROP_SET_AGL_HEIGHT, beamId, {option ? 1 : 0}, {height});
}

int rfpropSetDrawSpace(DOVeri::UniqueID_t beamId, PIRFPropDrawSpaceType_t space)
{
  return beamStatus(RFPROP_SET_DRAW_SPACE, beamId, {space});
}

int rfpropSetHeight(DOVeri::UniqueID_t beamId, double height)
{
  return beamStatus(RFPROP_SET_HEIGHT, beamId, {}, {height});
}

int rfpropSetThickness(DOVeri::UniqueID_t beamId, int thickness)
{
  // The braces make a list holding this one value, not a list of that length.
  return beamStatus(RFPROP_SET_THICKNESS, beamId, {thickness});
}

int rfpropSetHistory(DOVeri::UniqueID_t beamId, int length)
{
  return beamStatus(RFPROP_SET_HISTORY, beamId, {length});
}

int rfpropSetTransparency(DOVeri::UniqueID_t beamId, int transparency)
{
  return beamStatus(RFPROP_SET_TRANSPARENCY, beamId, {transparency});
}

int rfpropSetThresholdMode(DOVeri::UniqueID_t beamId, PIRFPropDisplayThresholdType_t mode)
{
  return beamStatus(RFPROP_SET_THRESHOLD_MODE, beamId, {mode});
}

int rfpropSetThresholdType(DOVeri::UniqueID_t beamId, PIRFPropThresholdType_t type)
{
  return beamStatus(RFPROP_SET_THRESHOLD_TYPE, beamId, {type});
}

int rfpropSetThresholdValue(DOVeri::UniqueID_t beamId, int value)
{
  return beamStatus(RFPROP_SET_THRESHOLD_VALUE, beamId, {value});
}

int rfpropSetAboveColor(DOVeri::UniqueID_t beamId, PIColor_t color)
{
  // A colour has no slot kind of its own, so it travels as the int that toInt makes of it.
  return beamStatus(RFPROP_SET_ABOVE_COLOR, beamId, {toInt(color)});
}

int rfpropSetBelowColor(DOVeri::UniqueID_t beamId, PIColor_t color)
{
  return beamStatus(RFPROP_SET_BELOW_COLOR, beamId, {toInt(color)});
}

int rfpropClearCache(DOVeri::UniqueID_t beamId, bool reset)
{
  return beamStatus(RFPROP_CLEAR_CACHE, beamId, {reset ? 1 : 0});
}

bool rfpropSlotExists(DOVeri::UniqueID_t beamId, double trueAzimuth)
{
  // The preset is 0 instead of the usual status, so silence from the host reads as no slot; with
  // the default preset it would read as an existing one.
  return beamStatus(RFPROP_SLOT_EXISTS, beamId, {}, {trueAzimuth}, {}, 0) != 0;
}

int rfpropSetSlotData(DOVeri::UniqueID_t beamId, const std::vector<PIRFPropSlotData*>* slots)
{
  return beamStatus(RFPROP_SET_SLOT_DATA, beamId, {}, {}, {slots});
}

int rfpropGetInputFiles(DOVeri::UniqueID_t beamId, std::vector<std::string>* files)
{
  // The caller's own list travels at pointers[1] for the host to fill; the return value is only
  // the status.
  return beamStatus(RFPROP_GET_INPUT_FILES, beamId, {}, {}, {files});
}

bool rfpropValid(DOVeri::UniqueID_t beamId)
{
  // The default preset is kept on purpose of the result: its nonzero value turns an unanswered
  // call into true, the opposite of rfpropSlotExists.
  return beamStatus(RFPROP_VALID, beamId) != 0;
}

int rfpropGetSlotData(DOVeri::UniqueID_t beamId, std::vector<PIRFPropSlotData>* slots, double trueAzimuth)
{
  // The azimuth goes to doubles[0] and the list to pointers[1], whatever their order in the
  // signature.
  return beamStatus(RFPROP_GET_SLOT_DATA, beamId, {}, {trueAzimuth}, {slots});
}

}
