// RF propagation of beams for plug-ins: radar parameters, detection thresholds, the way the coverage
// is drawn, input files and point queries of the beam's propagation facade.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/extensions/ServiceProvider.h"
#include "geodesy/RadarCalculations.h"
#include "kelData/DataStore.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/RFPropagationManager.h"
#include "kelVis/ColorUtils.h"
#include "pluginapi/PIORVANERFProp.h"
#include "time/FileSearch.h"
#include "time/FileUtils.h"
#include "time/TimeStamp.h"

namespace Orvane::Plugin {

namespace {

/// The answer of the RF point queries without data.
constexpr double NO_RF_VALUE = -300.0;
/// The number of values of a detection-probability threshold table.
constexpr size_t POD_THRESHOLD_VALUES = 100;

/// The report of an id without a propagation facade.
std::string noBeam(const char* operation)
{
  return std::string(operation) + "(): beamId does not specify a valid beam entity\n";
}

/// The report of an id without propagation data.
std::string noData(const char* operation)
{
  return std::string(operation) + "(): beamId does not specify a valid beam entity or the beam entity lacks "
                                  "propagation data\n";
}

/// The facade's draw mode of a plug-in draw space.
int drawMode(PIORVANE::PIRFPropDrawSpaceType_t space)
{
  constexpr int modes[] = {0, 1, 2, 3, 6};
  return space >= PIORVANE::PIRFP_2D_HORZ && space <= PIORVANE::PIRFP_RAE ? modes[space] : 0;
}

/// The facade's colour mode of a plug-in display threshold.
int colorMode(PIORVANE::PIRFPropDisplayThresholdType_t mode)
{
  constexpr int modes[] = {1, 0, 2, 3};
  return mode >= PIORVANE::PIRFP_ABOVE_THRESH && mode <= PIORVANE::PIRFP_ENTIRE_SPECTRUM ? modes[mode] : 1;
}

/// The facade's threshold type of a plug-in one: the same number for the known types, else the factor.
int thresholdType(PIORVANE::PIRFPropThresholdType_t type)
{
  return type >= PIORVANE::PIRFP_THRESH_POD && type <= PIORVANE::PIRFP_THRESH_ONE ? static_cast<int>(type)
                                                                                   : PIORVANE::PIRFP_THRESH_FACTOR;
}

}

kelRF::RFPropagationManager* PluginAdapter_Orvane::rfPropagationManager_() const
{
  return serviceProvider_ ? serviceProvider_->rfPropagationManager().get() : nullptr;
}

kelRF::RFPropagationFacade* PluginAdapter_Orvane::rfFacade_(uint64_t beamId, bool create) const
{
  kelRF::RFPropagationManager* manager = rfPropagationManager_();
  if (!manager)
    return nullptr;
  return create ? manager->getOrCreateRFPropagation(beamId) : manager->getRFPropagation(beamId);
}

template <typename Work>
int PluginAdapter_Orvane::rfSet_(const char* operation, uint64_t beamId, Work&& work)
{
  kelRF::RFPropagationFacade* facade = rfFacade_(beamId, true);
  if (!facade)
  {
    errorMsg_(noBeam(operation));
    return 1;
  }
  return work(*facade);
}

template <typename Work>
double PluginAdapter_Orvane::rfQuery_(const char* operation, uint64_t beamId, double noValue, Work&& work)
{
  const kelRF::RFPropagationFacade* facade = rfFacade_(beamId, false);
  if (!facade)
  {
    errorMsg_(noData(operation));
    return noValue;
  }
  return work(*facade);
}

int PluginAdapter_Orvane::rfpropRegister()
{
  return 0;
}

bool PluginAdapter_Orvane::rfpropValid(unsigned long beamId)
{
  const kelRF::RFPropagationFacade* facade = rfFacade_(beamId, true);
  if (!facade)
    errorMsg_(noBeam("rfpropValid"));
  return facade && facade->valid();
}

int PluginAdapter_Orvane::rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t model)
{
  if (model == PIORVANE::PIRFP_MODEL_AREPS || model == PIORVANE::PIRFP_MODEL_API)
    return 0;
  errorMsg_("rfpropSetModelType(): requested model type is not supported.\n");
  return 1;
}

int PluginAdapter_Orvane::rfpropSetRadarParams(unsigned long beamId, float, float hbw, float antGain, float xmtPower,
  float freq, float, float pulseWidth, float systemLoss, float noiseFigure, PIORVANE::PIRFPropAntPatternType_t,
  PIORVANE::PIRFPropAntPolarType_t)
{
  kelCore::RadarParameters params;
  params.frequency = freq;
  params.antennaGain = antGain;
  params.noiseFigure = noiseFigure;
  params.pulseWidth = pulseWidth;
  params.systemLoss = systemLoss;
  params.transmitPower = xmtPower;
  params.horizontalBeamWidth = hbw;
  return rfSet_("rfpropSetRadarParams", beamId, [&](kelRF::RFPropagationFacade& f) { return f.setRadarParams(params); });
}

int PluginAdapter_Orvane::rfpropSetPODLossThreshold(unsigned long beamId, const std::vector<float>* podLoss)
{
  if (!podLoss)
  {
    errorMsg_("rfpropSetPODLossThreshold(): podLoss argument is NULL.\n");
    return 1;
  }
  if (podLoss->size() != POD_THRESHOLD_VALUES)
  {
    errorMsg_("rfpropSetPODLossThreshold(): podLoss vector does not have 100 elements.\n");
    return 1;
  }
  return rfSet_("rfpropSetPODLossThreshold", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setPODLossThreshold(*podLoss); });
}

int PluginAdapter_Orvane::rfpropSetColorMap(unsigned long beamId, PIORVANE::PIRFPropThresholdType_t type,
  const std::map<float, unsigned int>* colors)
{
  if (!colors)
  {
    errorMsg_("rfpropSetColorMap(): threshToColor argument is NULL.\n");
    return 1;
  }
  return rfSet_("rfpropSetColorMap", beamId, [&](kelRF::RFPropagationFacade& f) {
    kelRF::RFPropagationFacade::ColorMap map;
    for (const auto& [threshold, color] : *colors)
      map[threshold] = kelVis::ColorUtils::RgbaToVec4(color);
    return f.setColorMap(thresholdType(type), map);
  });
}

double PluginAdapter_Orvane::rfpropGetPOD(unsigned long beamId, float azimuth, float groundRange, float height)
{
  return rfQuery_("rfpropGetPOD", beamId, 0.0,
    [&](const kelRF::RFPropagationFacade& f) { return f.getPOD(azimuth, groundRange, height); });
}

double PluginAdapter_Orvane::rfpropGetLoss(unsigned long beamId, float azimuth, float groundRange, float height)
{
  return rfQuery_("rfpropGetLoss", beamId, NO_RF_VALUE,
    [&](const kelRF::RFPropagationFacade& f) { return f.getLoss(azimuth, groundRange, height); });
}

double PluginAdapter_Orvane::rfpropGetPPF(unsigned long beamId, float azimuth, float groundRange, float height)
{
  return rfQuery_("rfpropGetPPF", beamId, NO_RF_VALUE,
    [&](const kelRF::RFPropagationFacade& f) { return f.getPPF(azimuth, groundRange, height); });
}

double PluginAdapter_Orvane::rfpropGetCNR(unsigned long beamId, float azimuth, float groundRange)
{
  return rfQuery_("rfpropGetCNR", beamId, NO_RF_VALUE,
    [&](const kelRF::RFPropagationFacade& f) { return f.getCNR(azimuth, groundRange); });
}

int PluginAdapter_Orvane::rfpropSetInputFiles(unsigned long beamId, const std::vector<std::string>* files)
{
  if (!files)
  {
    errorMsg_("rfpropSetInputFiles(): filenames argument is NULL.\n");
    return 1;
  }
  if (!rfFacade_(beamId, true))
  {
    errorMsg_(noBeam("rfpropSetInputFiles"));
    return 1;
  }
  return guardedLabel_("rfpropSetInputFiles(): loading RfProp files", 1, [&] {
    std::vector<std::string> found;
    for (const std::string& file : *files)
    {
      const std::string path = fileSearch_().findFile(file, kelCore::FileSearch::FILE_RFPROP);
      if (path.empty())
        warningMsg_("rfpropSetInputFiles(): cannot find input file: " + kelCore::toNativeSeparators(file));
      else
        found.push_back(path);
    }
    return found.empty() ? 1 : rfPropagationManager_()->loadFiles(beamId, found);
  });
}

int PluginAdapter_Orvane::rfpropGetInputFiles(unsigned long beamId, std::vector<std::string>* files)
{
  if (!files)
  {
    errorMsg_("rfpropGetInputFiles(): filenames argument is NULL.\n");
    return 1;
  }
  const kelData::DataStore* store = dataStore_();
  if (!store || store->objectType(beamId) != kelData::BEAM)
  {
    errorMsg_("rfpropGetInputFiles(): id specified is not a beam id\n");
    return 1;
  }
  if (const kelRF::RFPropagationFacade* facade = rfFacade_(beamId, false))
    facade->getInputFiles(*files, kelCore::TimeStamp(store->referenceYear(), 0.0));
  return 0;
}

int PluginAdapter_Orvane::rfpropSetDisplay(unsigned long beamId, bool option)
{
  return rfSet_("rfpropSetDisplay", beamId, [&](kelRF::RFPropagationFacade& f) { return f.setDisplay(option); });
}

int PluginAdapter_Orvane::rfpropSetPreCalc(unsigned long, bool)
{
  errorMsg_("rfpropSetPreCalc(): deprecated method.\n");
  return 1;
}

int PluginAdapter_Orvane::rfpropSetRangeTool(unsigned long, bool)
{
  errorMsg_("rfpropSetRangeTool(): currently is not supported.\n");
  return 1;
}

int PluginAdapter_Orvane::rfpropSetAGLHeight(unsigned long beamId, bool option, double height)
{
  return rfSet_("rfpropSetAGLHeight", beamId, [&](kelRF::RFPropagationFacade& f) {
    const int active = f.setAglActive(option);
    return active + f.setHeight(height);
  });
}

int PluginAdapter_Orvane::rfpropSetDrawSpace(unsigned long beamId, PIORVANE::PIRFPropDrawSpaceType_t space)
{
  return rfSet_("rfpropSetDrawSpace", beamId, [&](kelRF::RFPropagationFacade& f) { return f.setDrawMode(drawMode(space)); });
}

int PluginAdapter_Orvane::rfpropSetHeight(unsigned long beamId, double height)
{
  return rfSet_("rfpropSetHeight", beamId, [&](kelRF::RFPropagationFacade& f) { return f.setHeight(height); });
}

int PluginAdapter_Orvane::rfpropSetThickness(unsigned long beamId, int thickness)
{
  return rfSet_("rfpropSetThickness", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setThickness(static_cast<unsigned int>(thickness)); });
}

int PluginAdapter_Orvane::rfpropSetHistory(unsigned long beamId, int length)
{
  return rfSet_("rfpropSetHistory", beamId, [&](kelRF::RFPropagationFacade& f) { return f.setHistory(length); });
}

int PluginAdapter_Orvane::rfpropSetTransparency(unsigned long beamId, int transparency)
{
  return rfSet_("rfpropSetTransparency", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setTransparency(transparency); });
}

int PluginAdapter_Orvane::rfpropSetThresholdMode(unsigned long beamId, PIORVANE::PIRFPropDisplayThresholdType_t mode)
{
  return rfSet_("rfpropSetThresholdMode", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setThresholdMode(colorMode(mode)); });
}

int PluginAdapter_Orvane::rfpropSetThresholdType(unsigned long beamId, PIORVANE::PIRFPropThresholdType_t type)
{
  return rfSet_("rfpropSetThresholdType", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setThresholdType(thresholdType(type)); });
}

int PluginAdapter_Orvane::rfpropSetThresholdValue(unsigned long beamId, int value)
{
  return rfSet_("rfpropSetThresholdValue", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setThresholdValue(value); });
}

int PluginAdapter_Orvane::rfpropSetAboveColor(unsigned long beamId, unsigned int color)
{
  return rfSet_("rfpropSetAboveColor", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setAboveColor(kelVis::ColorUtils::RgbaToVec4(color)); });
}

int PluginAdapter_Orvane::rfpropSetBelowColor(unsigned long beamId, unsigned int color)
{
  return rfSet_("rfpropSetBelowColor", beamId,
    [&](kelRF::RFPropagationFacade& f) { return f.setBelowColor(kelVis::ColorUtils::RgbaToVec4(color)); });
}

int PluginAdapter_Orvane::rfpropClearCache(unsigned long beamId, bool reset)
{
  kelRF::RFPropagationFacade* facade = rfFacade_(beamId, false);
  if (!facade)
  {
    errorMsg_(noData("rfpropClearCache"));
    return 1;
  }
  return facade->clearCache(reset);
}

bool PluginAdapter_Orvane::rfpropSlotExists(unsigned long beamId, double trueAzimuth)
{
  const kelRF::RFPropagationFacade* facade = rfFacade_(beamId, false);
  if (!facade)
  {
    errorMsg_(noBeam("rfpropSlotExists"));
    return false;
  }
  return facade->getSlotData(trueAzimuth * 0.017453292519943295) != nullptr;
}

}
