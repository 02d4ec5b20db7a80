// RF propagation of beams for plug-ins: radar parameters, detection thresholds, the way the coverage
// is drawn, input files and point queries of the beam's propagation facade.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "core/time/Angle.h"
#include "pluginapi/ServiceProvider.h"
#include "core/geodesy/RadarCalculations.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"
#include "core/time/TimeStamp.h"
#include "kelData/DataStore.h"
#include "kelRF/LUT1ProfileDataProvider.h"
#include "kelRF/LUTProfileDataProvider.h"
#include "kelRF/OneWayPowerDataProvider.h"
#include "kelRF/PODProfileDataProvider.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/RFPropagationManager.h"
#include "kelRF/SNRDataProvider.h"
#include "kelRF/TwoWayPowerDataProvider.h"
#include "kelVis/ColorUtils.h"
#include "pluginapi/PIORVANERFProp.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Orvane::Plugin {

namespace {

/// The answer of the RF point queries without data.
constexpr double NO_RF_VALUE = -300.0;
/// The number of values of a detection-probability threshold table.
constexpr size_t POD_THRESHOLD_VALUES = 100;
/// The scale of the stored table values: tenths of a dB.
constexpr double TABLE_SCALE = 0.1;
/// Loss and factor values at or below this are no-data markers, stored unscaled.
constexpr double TABLE_MARKER = -32766.0;
/// The largest magnitude a stored table value can take.
constexpr double TABLE_LIMIT = 32767.0;

/// The report of an id without a propagation facade.
std::string noBeam(const char* operation)
{
  // rfFacade_ also returns null when there is no propagation manager at all, so this text is
  // reported in that case too.
  return std::string(operation) + "(): beamId does not specify a valid beam entity\n";
}

/// The report of an id without propagation data.
std::string noData(const char* operation)
{
  // A lookup that does not create a facade can come back null for a perfectly good beam that never
  // received propagation settings, so the text names both causes.
  return std::string(operation) + "(): beamId does not specify a valid beam entity or the beam entity lacks "
                                  "propagation data\n";
}

/// A slot's text followed by its azimuth in the stream's default format.
std::string atAzimuth(const std::string& text, float azimuth, const std::string& tail = "")
{
  // The default stream format keeps six significant digits and drops trailing zeros: 45.0 prints
  // as "45" and 123.4567 as "123.457". The operation name is fixed, so this helper fits the
  // slot-setting path alone.
  std::ostringstream out;
  out << "rfpropSetSlotData(): " << text << azimuth << tail << "\n";
  return out.str();
}

/// A value in dB as a stored table value of tenths of a dB, rounded half away from zero; with
/// `markers`, a no-data marker keeps its integer part. Values beyond the table's range are clamped.
short tableValue(float value, bool markers)
{
  // A reading of 12.34 dB becomes 123.4 tenths and is stored as 123, which reads back as 12.3 dB
  // once multiplied by TABLE_SCALE.
  const double v = value;
  double stored = std::trunc(v);
  // A marker such as -32767 skips the scaling and is stored as it is. Scaled like a reading,
  // -32766 would become -327660 and be clamped to -32767, so different markers would fall
  // together.
  if (!markers || v > TABLE_MARKER)
  {
    const double tenths = v / TABLE_SCALE;
    // Adding or subtracting one half by sign keeps the rounding symmetric: 0.25 dB gives 2.5 and
    // is stored as 3, and -0.25 dB is stored as -3.
    stored = tenths > 0.0 ? std::floor(tenths + 0.5) : std::ceil(tenths - 0.5);
  }
  // The clamp has to come before the cast, because converting a double outside the range of short
  // is undefined behaviour. A value of 4000 dB would need 40000 and is stored as 32767.
  return static_cast<short>(std::clamp(stored, -TABLE_LIMIT, TABLE_LIMIT));
}

/// An axis of `count` samples from `min` to `max`: its step, 0 with fewer than two samples or equal limits.
double axisStep(float min, float max, int count)
{
  // The divisor counts the gaps, not the samples: 11 samples from 0 to 1000 give 1000 / 10 = 100.
  // Testing the count first also keeps a single sample from dividing by zero.
  return count < 2 || min == max ? 0.0 : (static_cast<double>(max) - min) / (count - 1);
}

/// A two-axis table of a slot's loss or factor values, heights first.
std::unique_ptr<kelCore::LUT::LUT2<short>> heightRangeTable(const PIORVANE::PIRFPropSlotData& slot,
  const std::vector<float>& values)
{
  // The caller must pass exactly nzout * nrout values, because nothing is checked here;
  // testValidSlot_ verifies that size before a slot gets this far.
  auto table = std::make_unique<kelCore::LUT::LUT2<short>>();
  // A slot with a single height gets step 0 on the height axis, which is consistent because
  // testValidSlot_ accepts one height only when both height limits are equal.
  table->initialize(slot.min_height, slot.max_height, axisStep(slot.min_height, slot.max_height, slot.nzout),
    static_cast<unsigned int>(slot.nzout), slot.min_range, slot.max_range,
    axisStep(slot.min_range, slot.max_range, slot.nrout), static_cast<unsigned int>(slot.nrout));
  // Ranges vary fastest in the source vector: with nrout = 5, height 2 and range 3 read element 2
  // * 5 + 3 = 13. The index is widened to size_t before multiplying so that a large grid does not
  // overflow int.
  for (int i = 0; i < slot.nzout; ++i)
    for (int j = 0; j < slot.nrout; ++j)
      (*table)(i, j) = tableValue(values[static_cast<size_t>(i) * slot.nrout + j], true);
  return table;
}

/// The facade's draw mode of a plug-in draw space.
int drawMode(PIORVANE::PIRFPropDrawSpaceType_t space)
{
  // The array is indexed by the enumerator's number, so its entries must stay in the enumeration's
  // order. The last entry is 6, not 4, so a plain cast would not do. Values outside the range give
  // 0 without touching the array.
  constexpr int modes[] = {0, 1, 2, 3, 6};
  return space >= PIORVANE::PIRFP_2D_HORZ && space <= PIORVANE::PIRFP_RAE ? modes[space] : 0;
}

/// The facade's colour mode of a plug-in display threshold.
int colorMode(PIORVANE::PIRFPropDisplayThresholdType_t mode)
{
  // The first two entries are swapped relative to their index: 0 gives 1 and 1 gives 0. An unknown
  // mode gets 1, the same answer as index 0.
  constexpr int modes[] = {1, 0, 2, 3};
  return mode >= PIORVANE::PIRFP_ABOVE_THRESH && mode <= PIORVANE::PIRFP_ENTIRE_SPECTRUM ? modes[mode] : 1;
}

/// The facade's threshold type of a plug-in one: the same number for the known types, else the factor.
int thresholdType(PIORVANE::PIRFPropThresholdType_t type)
{
  // The number passes through unchanged, so the facade's threshold numbering has to agree with the
  // plug-in enumeration. The range test keeps a number outside it from reaching the facade.
  return type >= PIORVANE::PIRFP_THRESH_POD && type <= PIORVANE::PIRFP_THRESH_ONE ? static_cast<int>(type)
                                                                                   : PIORVANE::PIRFP_THRESH_FACTOR;
}

}

kelRF::RFPropagationManager* PluginAdapter_Orvane::rfPropagationManager_() const
{
  // The pointer is borrowed from the service provider's smart pointer; the methods here use it
  // within one call and must not delete it.
  return serviceProvider_ ? serviceProvider_->rfPropagationManager().get() : nullptr;
}

// Setters pass create = true, so the first setting for a beam brings its facade into being. Point
// queries and slot reads pass false, so that asking about a beam does not leave an empty facade
// behind.
kelRF::RFPropagationFacade* PluginAdapter_Orvane::rfFacade_(uint64_t beamId, bool create) const
{
  kelRF::RFPropagationManager* manager = rfPropagationManager_();
  if (!manager)
    return nullptr;
  return create ? manager->getOrCreateRFPropagation(beamId) : manager->getRFPropagation(beamId);
}

// The work runs only with a facade that exists, so the lambdas passed in can use their reference
// without a test. Whatever the work returns becomes the plug-in's result code, and 1 stands for a
// missing facade.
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

// The caller chooses noValue because the neutral answer differs by quantity: 0 for a probability,
// NO_RF_VALUE for values in dB. The facade is taken as const, so a query cannot change the beam's
// settings.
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
  // Registration needs no setup, since facades are obtained per beam on demand, so it reports
  // success at once.
  return 0;
}

bool PluginAdapter_Orvane::rfpropValid(unsigned long beamId)
{
  // The lookup creates the facade when the beam has none, so even this check can add one. A new
  // beam is then judged by the facade's own valid() and not reported as an unknown id.
  const kelRF::RFPropagationFacade* facade = rfFacade_(beamId, true);
  if (!facade)
    errorMsg_(noBeam("rfpropValid"));
  return facade && facade->valid();
}

int PluginAdapter_Orvane::rfpropSetModelType(unsigned long, PIORVANE::PIRFPropModelType_t model)
{
  // The model is not stored and the beam id is ignored; the call only tells the plug-in whether
  // its model is one of the two accepted here.
  if (model == PIORVANE::PIRFP_MODEL_AREPS || model == PIORVANE::PIRFP_MODEL_API)
    return 0;
  errorMsg_("rfpropSetModelType(): requested model type is not supported.\n");
  return 1;
}

int PluginAdapter_Orvane::rfpropSetRadarParams(unsigned long beamId, float, float hbw, float antGain, float xmtPower,
  float freq, float, float pulseWidth, float systemLoss, float noiseFigure, PIORVANE::PIRFPropAntPatternType_t,
  PIORVANE::PIRFPropAntPolarType_t)
{
  // Four arguments are unnamed and have no effect: the first float, the float after the frequency,
  // the antenna pattern and the polarisation. Set the parameters before sending slots, because
  // rfpropSetSlotData refuses a facade that is not valid() and fromPIRFPropSlotData_ reads the
  // beam width and the radar values from it.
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
  // The argument is checked before the facade is looked up, so a bad call neither creates a facade
  // nor changes an existing table.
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
  // fromPIRFPropSlotData_ reads this table back from the facade when it builds the
  // detection-probability provider on top of a slot's loss.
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
    // The facade's map holds colour vectors, so the packed colours are converted one by one under
    // their unchanged thresholds. An unknown threshold type stores the map under the factor, as
    // thresholdType decides. An empty input hands over an empty map.
    kelRF::RFPropagationFacade::ColorMap map;
    for (const auto& [threshold, color] : *colors)
      map[threshold] = kelVis::ColorUtils::RgbaToVec4(color);
    return f.setColorMap(thresholdType(type), map);
  });
}

double PluginAdapter_Orvane::rfpropGetPOD(unsigned long beamId, float azimuth, float groundRange, float height)
{
  // Without a facade the answer is 0.0, a probability of no detection, and not the -300 that the
  // dB queries return.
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
  // There is no height argument because clutter data runs along range alone, matching the one-axis
  // table that fromPIRFPropSlotData_ builds from cnr_db.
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
  // The lookup is made for its side effect as well as its result: the beam has its facade before
  // loading starts, and an unknown id is reported before the file search begins.
  if (!rfFacade_(beamId, true))
  {
    errorMsg_(noBeam("rfpropSetInputFiles"));
    return 1;
  }
  return guardedLabel_("rfpropSetInputFiles(): loading RfProp files", 1, [&] {
    std::vector<std::string> found;
    for (const std::string& file : *files)
    {
      const std::string path = foundOrWarn_(file, kelCore::FileSearch::FILE_RFPROP,
        "rfpropSetInputFiles(): cannot find input file: " + kelCore::toNativeSeparators(file));
      // A file that cannot be found is left out while the others still load, so one missing name
      // among three leaves two to be read.
      if (!path.empty())
        found.push_back(path);
    }
    // With nothing found the result is 1 and the loader is not called. The manager can be used
    // without a test here because the facade lookup above has already succeeded through it.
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
  // The id is checked against the data store and not by its facade, so a real beam that has no
  // propagation data is not treated as an error.
  if (!store || store->objectType(beamId) != kelData::BEAM)
  {
    errorMsg_("rfpropGetInputFiles(): id specified is not a beam id\n");
    return 1;
  }
  // A beam without a facade leaves the caller's vector untouched and still returns 0. The time
  // stamp marks the start of the scenario's reference year.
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
  // The arguments are ignored and the call fails each time, so a plug-in must not depend on it
  // having an effect.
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
    // The first result is kept in a variable to fix the order: C++ does not specify which operand
    // of + is evaluated first, and the AGL switch should be set before the height. Both calls run
    // even if the first reports a failure, and their codes are added.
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
  // This is the same facade height that rfpropSetAGLHeight writes, so whichever of the two is
  // called last decides it.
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
  // No facade is created just to be cleared, so a beam without one is reported and gives 1.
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
  // The plug-in gives degrees and the facade looks up in radians. A beam that has a facade but no
  // slot at this bearing gives false without an error message.
  return facade->getSlotData(trueAzimuth * kelCore::DEG2RAD) != nullptr;
}

double PluginAdapter_Orvane::rfpropGetSNR(unsigned long beamId, float azimuth, float slantRange, float height,
  float xmtGain, float rcvGain, float rcs, float groundRange)
{
  // The ground range comes last here, after the gains and the cross-section.
  return rfQuery_("rfpropGetSNR", beamId, NO_RF_VALUE, [&](const kelRF::RFPropagationFacade& f) {
    return f.getSNR(azimuth, slantRange, height, xmtGain, rcvGain, rcs, groundRange);
  });
}

double PluginAdapter_Orvane::rfpropGetOneWayPower(unsigned long beamId, float azimuth, float slantRange, float height,
  float xmtGain, float groundRange, float rcvGain)
{
  // Here the ground range comes before the receiver gain, unlike in the SNR and received-power
  // queries. All of them are floats, so the compiler would not notice two swapped arguments.
  return rfQuery_("rfpropGetOneWayPower", beamId, NO_RF_VALUE, [&](const kelRF::RFPropagationFacade& f) {
    return f.getOneWayPower(azimuth, slantRange, height, xmtGain, groundRange, rcvGain);
  });
}

double PluginAdapter_Orvane::rfpropGetReceivedPower(unsigned long beamId, float azimuth, float slantRange,
  float height, float xmtGain, float rcvGain, float rcs, float groundRange)
{
  return rfQuery_("rfpropGetReceivedPower", beamId, NO_RF_VALUE, [&](const kelRF::RFPropagationFacade& f) {
    return f.getReceivedPower(azimuth, slantRange, height, xmtGain, rcvGain, rcs, groundRange);
  });
}

int PluginAdapter_Orvane::testValidSlot_(const PIORVANE::PIRFPropSlotData& slot) const
{
  // Reporting and returning 1 are joined here so that a refusal cannot leave without a message; 0
  // means the slot can be converted.
  const auto refuse = [this](const std::string& message) {
    errorMsg_(message);
    return 1;
  };
  const float az = slot.az;
  if (slot.cnr_db.empty() && slot.ploss.empty() && slot.ppf.empty())
    return refuse(atAzimuth("no valid slot data at azimuth ", az));
  // One range sample cannot span distinct limits, and reversed limits make no axis.
  if (slot.nrout < 2 || slot.min_range >= slot.max_range)
    return refuse(atAzimuth("range limits are not valid for slot data at azimuth ", az));
  // Clutter data has one value per range sample and no height axis, so its size is compared with
  // nrout alone.
  if (!slot.cnr_db.empty() && slot.cnr_db.size() != static_cast<size_t>(slot.nrout))
    return refuse(atAzimuth("Clutter-to-Noise Ratio data at azimuth ", az, " is not valid"));
  // A slot with clutter data only is accepted at this point, before the height checks, so its
  // height fields may hold anything.
  if (slot.ploss.empty() && slot.ppf.empty())
    return 0;
  // One height is allowed only as a flat axis: nzout = 1 with limits 50 and 50 passes, while 0 and
  // 100 is refused because one sample cannot span them.
  if (slot.nzout < 1 || slot.min_height > slot.max_height || (slot.nzout == 1 && slot.min_height != slot.max_height))
    return refuse(atAzimuth("invalid height data for slot at azimuth ", az));
  // Both counts are known to be positive by now, so the conversion to size_t cannot wrap. With 200
  // ranges and 50 heights, a loss or factor vector must hold 10000 values, or heightRangeTable
  // would read past its end.
  const size_t gridSize = static_cast<size_t>(slot.nrout) * static_cast<size_t>(slot.nzout);
  if (!slot.ploss.empty() && slot.ploss.size() != gridSize)
    return refuse(atAzimuth("Propagation Loss data at azimuth ", az, " is not valid"));
  if (!slot.ppf.empty() && slot.ppf.size() != gridSize)
    return refuse(atAzimuth("Pattern Propagation Factor data at azimuth ", az, " is not valid"));
  return 0;
}

int PluginAdapter_Orvane::fromPIRFPropSlotData_(const PIORVANE::PIRFPropSlotData& slot,
  const kelRF::RFPropagationFacade& facade, kelRF::Profile& profile) const
{
  // The slot must have passed testValidSlot_, since the loops below trust its counts and sizes.
  // Several providers may come from one input vector, because detection probability, power and SNR
  // are derived from loss or factor.
  kelRF::CompositeProfileProvider& providers = profile.dataProvider();
  if (!slot.cnr_db.empty())
  {
    auto table = std::make_unique<kelCore::LUT::LUT1<short>>();
    table->initialize(slot.min_range, slot.max_range, axisStep(slot.min_range, slot.max_range, slot.nrout),
      static_cast<unsigned int>(slot.nrout));
    // Clutter values are all scaled, with no marker handling, unlike loss and factor values.
    for (int j = 0; j < slot.nrout; ++j)
      (*table)(j) = tableValue(slot.cnr_db[j], false);
    providers.addProvider(
      std::make_shared<kelRF::LUT1ProfileDataProvider>(std::move(table), kelRF::THRESHOLD_CNR, TABLE_SCALE));
  }
  if (!slot.ploss.empty())
  {
    // The loss provider is shared: it is added in its own right and also feeds the
    // detection-probability provider, so the table is built once for both.
    auto loss = std::make_shared<kelRF::LUTProfileDataProvider>(heightRangeTable(slot, slot.ploss),
      kelRF::THRESHOLD_LOSS, TABLE_SCALE);
    providers.addProvider(loss);
    providers.addProvider(std::make_shared<kelRF::PODProfileDataProvider>(loss, facade.getPODLossThreshold()));
  }
  if (!slot.ppf.empty())
  {
    // The factor is the root of a chain: one-way and two-way power are computed from it, and SNR
    // from the two-way power. The radar parameters enter the last three, which is why the facade
    // needs them beforehand.
    const kelCore::RadarParameters& radar = facade.radarParams();
    auto factor = std::make_shared<kelRF::LUTProfileDataProvider>(heightRangeTable(slot, slot.ppf),
      kelRF::THRESHOLD_PPF, TABLE_SCALE);
    providers.addProvider(factor);
    providers.addProvider(std::make_shared<kelRF::OneWayPowerDataProvider>(factor, radar));
    auto twoWay = std::make_shared<kelRF::TwoWayPowerDataProvider>(factor, radar);
    providers.addProvider(twoWay);
    providers.addProvider(std::make_shared<kelRF::SNRDataProvider>(twoWay, radar));
  }
  // Slots carry degrees while the profile takes radians, here and for the beam width. A 2 degree
  // beam gives a half width of 1 degree, about 0.01745 radians.
  profile.setBearing(slot.az * kelCore::DEG2RAD);
  profile.setHalfBeamWidth(0.5 * facade.radarParams().horizontalBeamWidth * kelCore::DEG2RAD);
  return 0;
}

void PluginAdapter_Orvane::transferLossOrPpfData_(const kelRF::ProfileDataProvider& provider,
  PIORVANE::PIRFPropSlotData& slot, std::vector<float>& values) const
{
  // The axes are written even if no values follow, so the slot's counts and limits describe the
  // provider that was read last.
  slot.nrout = static_cast<int32_t>(provider.numRanges());
  slot.min_range = static_cast<float>(provider.minRange());
  slot.max_range = static_cast<float>(provider.maxRange());
  slot.nzout = static_cast<int32_t>(provider.numHeights());
  slot.min_height = static_cast<float>(provider.minHeight());
  slot.max_height = static_cast<float>(provider.maxHeight());
  if (provider.numRanges() == 0)
    return;
  // Heights form the outer loop so that the vector has the layout heightRangeTable reads: value
  // (i, j) lands at i * nrout + j. The values are appended, so the vector must be empty on entry.
  for (unsigned int i = 0; i < provider.numHeights(); ++i)
    for (unsigned int j = 0; j < provider.numRanges(); ++j)
      values.push_back(static_cast<float>(provider.value(i, j)));
}

void PluginAdapter_Orvane::toPIRFPropSlotData_(const kelRF::Profile& profile, PIORVANE::PIRFPropSlotData& slot) const
{
  // The profile has no counterpart for these three fields, so they get fixed values and do not
  // return what a plug-in once sent.
  slot.time = -1.0;
  slot.in_use = false;
  slot.f_water_slot = true;
  const kelRF::CompositeProfileProvider& providers = profile.dataProvider();
  // Absent kinds of data leave their vector empty. For a slot built by fromPIRFPropSlotData_ the
  // kinds share one range axis, so it does not matter which of them writes the range fields last.
  if (const kelRF::ProfileDataProvider* cnr = providers.getProvider(kelRF::THRESHOLD_CNR))
  {
    slot.nrout = static_cast<int32_t>(cnr->numRanges());
    slot.min_range = static_cast<float>(cnr->minRange());
    slot.max_range = static_cast<float>(cnr->maxRange());
    // Clutter data has no height axis, so row 0 is the whole of it.
    for (unsigned int j = 0; j < cnr->numRanges(); ++j)
      slot.cnr_db.push_back(static_cast<float>(cnr->value(0, j)));
  }
  if (const kelRF::ProfileDataProvider* factor = providers.getProvider(kelRF::THRESHOLD_PPF))
    transferLossOrPpfData_(*factor, slot, slot.ppf);
  if (const kelRF::ProfileDataProvider* loss = providers.getProvider(kelRF::THRESHOLD_LOSS))
    transferLossOrPpfData_(*loss, slot, slot.ploss);
  slot.az = static_cast<float>(profile.bearing() * kelCore::RAD2DEG);
}

int PluginAdapter_Orvane::rfpropSetSlotData(unsigned long beamId, const std::vector<PIORVANE::PIRFPropSlotData*>* records)
{
  // Empty input has its own code, 2; the other failures return 1.
  if (!records || records->empty())
  {
    errorMsg_("rfpropSetSlotData(): Slot data is empty\n");
    return 2;
  }
  kelRF::RFPropagationFacade* facade = rfFacade_(beamId, true);
  if (!facade)
  {
    errorMsg_(noBeam("rfpropSetSlotData"));
    return 1;
  }
  // Radar parameters must be in place first, because each converted profile takes its beam width,
  // and its power providers their inputs, from the facade.
  if (!facade->valid())
  {
    errorMsg_("rfpropSetSlotData(): beam handler does not have valid parameter data\n");
    return 1;
  }
  // The antenna height belongs to the whole beam, so the first record supplies it and the heights
  // in later records are not used. It is set before the slots are checked, and a null first record
  // leaves it as it was.
  const PIORVANE::PIRFPropSlotData* first = records->front();
  if (first)
    facade->setAntennaHeight(first->ant_height);
  bool handedOver = false;
  for (const PIORVANE::PIRFPropSlotData* slot : *records)
  {
    // A null or refused slot does not stop the rest. testValidSlot_ has already reported a refused
    // one, while a null one passes silently.
    if (!slot || testValidSlot_(*slot) != 0)
      continue;
    auto profile = std::make_shared<kelRF::Profile>();
    fromPIRFPropSlotData_(*slot, *facade, *profile);
    // The call stands left of || on purpose: written the other way round, the first success would
    // short-circuit and later profiles would never be handed over.
    handedOver = facade->setSlotData(profile) == 0 || handedOver;
  }
  // One stored slot is enough for success: if two of five are refused, the result is still 0 and
  // the messages tell which ones failed.
  return handedOver ? 0 : 1;
}

int PluginAdapter_Orvane::rfpropGetSlotData(unsigned long beamId, std::vector<PIORVANE::PIRFPropSlotData>* records,
  double trueAzimuth)
{
  if (!records)
  {
    errorMsg_("rfpropGetSlotData(): records argument is NULL.\n");
    return 1;
  }
  const kelRF::RFPropagationFacade* facade = rfFacade_(beamId, false);
  if (!facade)
  {
    errorMsg_(noData("rfpropGetSlotData"));
    return 1;
  }
  std::vector<const kelRF::Profile*> profiles;
  // Exactly -1.0 asks for all profiles. Another negative value, or a NaN, matches neither branch
  // and leaves the list empty, which ends in the error below.
  if (trueAzimuth == -1.0)
  {
    for (size_t index = 0; index < facade->numProfiles(); ++index)
      profiles.push_back(facade->getProfile(index));
  }
  else if (trueAzimuth >= 0.0)
    profiles.push_back(facade->getSlotData(trueAzimuth * kelCore::DEG2RAD));
  size_t appended = 0;
  for (const kelRF::Profile* profile : profiles)
  {
    // getSlotData may have put a null in the list when no slot lies at the bearing. Profiles
    // without providers are passed over too, as they would give records without data.
    if (!profile || profile->dataProvider().numProviders() == 0)
      continue;
    PIORVANE::PIRFPropSlotData slot;
    toPIRFPropSlotData_(*profile, slot);
    // The antenna height is kept by the facade and not by the profile, so all records returned for
    // a beam carry the same one.
    slot.ant_height = static_cast<float>(facade->antennaHeight());
    // Records are added behind whatever the caller's vector already holds; success is therefore
    // judged by the count of this call and not by the vector's size.
    records->push_back(std::move(slot));
    ++appended;
  }
  if (appended > 0)
    return 0;
  std::ostringstream message;
  message << "rfpropGetSlotData(): could not retrieve any slot data at requested azimuth " << trueAzimuth << "\n";
  errorMsg_(message.str());
  return 1;
}

}
