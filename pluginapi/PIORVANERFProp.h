#pragma once

#include <map>
#include <string>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIRFPropSlotData.h"

/**
 * The calls that drive the host's RF propagation display of a beam: model,
 * radar parameters, thresholds, colours and drawing options, precomputed slot
 * data, and point values read back. Every call is one catch-all request of
 * code 433; the address of the stub's copy of the beam id travels first in
 * the pointers. Unanswered, the status calls return 1, the point values 1.0,
 * rfpropSlotExists false and rfpropValid true; out-lists stay untouched.
 */
namespace PIORVANE
{

enum PIRFPropModelType_t : int32_t
{
  PIRFP_MODEL_AREPS = 0,
  PIRFP_MODEL_FFACTOR = 1,
  PIRFP_MODEL_APMF = 2,
  PIRFP_MODEL_API = 3,
  PIRFP_MODEL_APMC = 4
};

enum PIRFPropThresholdType_t : int32_t
{
  PIRFP_THRESH_POD = 0,
  PIRFP_THRESH_LOSS = 1,
  PIRFP_THRESH_FACTOR = 2,
  PIRFP_THRESH_SNR = 3,
  PIRFP_THRESH_CNR = 4,
  PIRFP_THRESH_ONE = 5
};

enum PIRFPropDrawSpaceType_t : int32_t
{
  PIRFP_2D_HORZ = 0,
  PIRFP_2D_VERT = 1,
  PIRFP_2D_TEE = 2,
  PIRFP_3D = 3,
  PIRFP_RAE = 4
};

enum PIRFPropDisplayThresholdType_t : int32_t
{
  PIRFP_ABOVE_THRESH = 0,
  PIRFP_BELOW_THRESH = 1,
  PIRFP_ABOVE_BELOW_THRESH = 2,
  PIRFP_ENTIRE_SPECTRUM = 3
};

/// Antenna patterns; no pattern has the value 0.
enum PIRFPropAntPatternType_t : int32_t
{
  PIRFP_PAT_OMNI = 1,
  PIRFP_PAT_GAUSS = 2,
  PIRFP_PAT_SINCX = 3,
  PIRFP_PAT_COSEC2 = 4,
  PIRFP_PAT_HTFIND = 5,
  PIRFP_PAT_USERHTFIND = 6,
  PIRFP_PAT_USERDEFINED = 7,
  PIRFP_PAT_QWVD = 8
};

enum PIRFPropAntPolarType_t : int32_t
{
  PIRFP_POL_HORZ = 1,
  PIRFP_POL_VERT = 2,
  PIRFP_POL_CIRC = 3
};

/// Registers the calling plug-in with the propagation display; 0 on success.
int rfpropRegister();
/// Sets the beam's propagation model.
int rfpropSetModelType(DOVeri::UniqueID_t beamId, PIRFPropModelType_t propModel);
/// Sets the beam's radar parameters.
int rfpropSetRadarParams(DOVeri::UniqueID_t beamId, float vbw, float hbw, float antGain, float xmtPower, float freq,
  float prf, float pulseWidth, float systemLoss, float noiseFigure, PIRFPropAntPatternType_t antPattern,
  PIRFPropAntPolarType_t antPolarization);
/// Sets the probability-of-detection loss thresholds; the host reads the list during the call.
int rfpropSetPODLossThreshold(DOVeri::UniqueID_t beamId, const std::vector<float>* podLoss);
/// Sets the colour of each threshold of the map type; the host reads the map during the call.
int rfpropSetColorMap(DOVeri::UniqueID_t beamId, PIRFPropThresholdType_t mapType,
  const std::map<float, PIColor_t>* threshToColor);
/// Probability of detection at a point; 1.0 unanswered.
double rfpropGetPOD(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters, float hgtMeters);
/// Propagation loss at a point; 1.0 unanswered.
double rfpropGetLoss(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters, float hgtMeters);
/// Pattern propagation factor at a point; 1.0 unanswered.
double rfpropGetPPF(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters, float hgtMeters);
/// Signal-to-noise ratio at a point; 1.0 unanswered.
double rfpropGetSNR(DOVeri::UniqueID_t beamId, float azimRad, float slantRngMeters, float hgtMeters,
  float xmtGaindB, float rcvGaindB, float rcsSqm, float gndRngMeters);
/// Clutter-to-noise ratio at a ground range; 1.0 unanswered.
double rfpropGetCNR(DOVeri::UniqueID_t beamId, float azimRad, float gndRngMeters);
/// One-way power at a point; 1.0 unanswered.
double rfpropGetOneWayPower(DOVeri::UniqueID_t beamId, float azimRad, float slantRngMeters, float hgtMeters,
  float xmtGaindB, float gndRngMeters, float rcvGaindB = 0);
/// Received power at a point; 1.0 unanswered.
double rfpropGetReceivedPower(DOVeri::UniqueID_t beamId, float azimRad, float slantRngMeters, float hgtMeters,
  float xmtGaindB, float rcvGaindB, float rcsSqm, float gndRngMeters);
/// Sets the propagation input files; the host reads the list during the call.
int rfpropSetInputFiles(DOVeri::UniqueID_t beamId, const std::vector<std::string>* rfPropFiles);
/// Shows or hides the beam's propagation display.
int rfpropSetDisplay(DOVeri::UniqueID_t beamId, bool option);
/// Switches precalculation on or off.
int rfpropSetPreCalc(DOVeri::UniqueID_t beamId, bool option);
/// Switches the range-tool use of the data on or off.
int rfpropSetRangeTool(DOVeri::UniqueID_t beamId, bool option);
/// Switches height above ground level on or off, with its height.
int rfpropSetAGLHeight(DOVeri::UniqueID_t beamId, bool option, double height = 100);
/// Sets the drawing space.
int rfpropSetDrawSpace(DOVeri::UniqueID_t beamId, PIRFPropDrawSpaceType_t space);
/// Sets the display height.
int rfpropSetHeight(DOVeri::UniqueID_t beamId, double height);
/// Sets the display thickness.
int rfpropSetThickness(DOVeri::UniqueID_t beamId, int thickness);
/// Sets the history length.
int rfpropSetHistory(DOVeri::UniqueID_t beamId, int length);
/// Sets the display transparency.
int rfpropSetTransparency(DOVeri::UniqueID_t beamId, int transparency);
/// Sets which side of the threshold is drawn.
int rfpropSetThresholdMode(DOVeri::UniqueID_t beamId, PIRFPropDisplayThresholdType_t mode);
/// Sets the quantity the threshold applies to.
int rfpropSetThresholdType(DOVeri::UniqueID_t beamId, PIRFPropThresholdType_t type);
/// Sets the threshold value.
int rfpropSetThresholdValue(DOVeri::UniqueID_t beamId, int value);
/// Sets the colour above the threshold.
int rfpropSetAboveColor(DOVeri::UniqueID_t beamId, PIColor_t color);
/// Sets the colour below the threshold.
int rfpropSetBelowColor(DOVeri::UniqueID_t beamId, PIColor_t color);
/// Clears the beam's cached data, resetting it when reset is true.
int rfpropClearCache(DOVeri::UniqueID_t beamId, bool reset);
/// Whether the beam has a slot at the true azimuth; false unanswered.
bool rfpropSlotExists(DOVeri::UniqueID_t beamId, double trueAzimuth);
/// Hands slots to the host, which copies what it accepts during the call.
int rfpropSetSlotData(DOVeri::UniqueID_t beamId, const std::vector<PIRFPropSlotData*>* slots);
/// Fills files with the beam's propagation input files.
int rfpropGetInputFiles(DOVeri::UniqueID_t beamId, std::vector<std::string>* files);
/// Whether the beam's propagation data is valid; true unanswered.
bool rfpropValid(DOVeri::UniqueID_t beamId);
/// Fills slots with the beam's slot data at the true azimuth.
int rfpropGetSlotData(DOVeri::UniqueID_t beamId, std::vector<PIRFPropSlotData>* slots, double trueAzimuth);

}
