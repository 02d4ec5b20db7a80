// The handlers of the application calls for the RF propagation display and
// the antenna pattern of a beam. The beam id is read through pointers[0];
// RF quantities travel as doubles and are narrowed to the floats that the
// operations take, and their results are widened back into doubles[0].

#include "pluginserver/dispatch/Demarshall.h"

#include <map>
#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

// Turns the records of RF propagation and beam antenna calls into typed calls on api_. Each
// handler opens the record with catchAll_, lets checkSelector_ match it against a static table,
// and then uses the returned selector both as the index of the row and as the case of the switch.
// Table order and case numbers must therefore change together. Answers go back into the caller's
// record, in ints[1], doubles[0] or strings[0], or through a container the caller supplied, and
// the handlers themselves return nullptr.
void* Demarshall::orvaneRfProp(PluginClientData*, void* record)
{
  // The columns count the ints, doubles, pointers and strings of an operation, result slots
  // included. rfpropGetCNR has 3 doubles, for example: two inputs in slots 1 and 2, and the answer
  // in slot 0. The row without a name holds place 5, so that rfpropGetPOD stays at selector 6; the
  // switch has no case 5.
  static const SelectorCheck checks[] = {
    {2, 0, 0, 0, "rfpropRegister"},
    {3, 0, 1, 0, "rfpropSetModelType"},
    {4, 9, 1, 0, "rfpropSetRadarParams"},
    {2, 0, 2, 0, "rfpropSetPODLossThreshold"},
    {3, 0, 2, 0, "rfpropSetColorMap"},
    {0, 0, 0, 0, nullptr},
    {1, 4, 1, 0, "rfpropGetPOD"},
    {1, 4, 1, 0, "rfpropGetLoss"},
    {1, 4, 1, 0, "rfpropGetPPF"},
    {1, 8, 1, 0, "rfpropGetSNR"},
    {1, 3, 1, 0, "rfpropGetCNR"},
    {1, 7, 1, 0, "rfpropGetOneWayPower"},
    {1, 8, 1, 0, "rfpropGetReceivedPower"},
    {2, 0, 2, 0, "rfpropSetInputFiles"},
    {3, 0, 1, 0, "rfpropSetDisplay"},
    {3, 0, 1, 0, "rfpropSetPreCalc"},
    {3, 0, 1, 0, "rfpropSetRangeTool"},
    {3, 1, 1, 0, "rfpropSetAGLHeight"},
    {3, 0, 1, 0, "rfpropSetDrawSpace"},
    {2, 1, 1, 0, "rfpropSetHeight"},
    {3, 0, 1, 0, "rfpropSetThickness"},
    {3, 0, 1, 0, "rfpropSetHistory"},
    {3, 0, 1, 0, "rfpropSetTransparency"},
    {3, 0, 1, 0, "rfpropSetThresholdMode"},
    {3, 0, 1, 0, "rfpropSetThresholdType"},
    {3, 0, 1, 0, "rfpropSetThresholdValue"},
    {3, 0, 1, 0, "rfpropSetAboveColor"},
    {3, 0, 1, 0, "rfpropSetBelowColor"},
    {3, 0, 1, 0, "rfpropClearCache"},
    {2, 1, 1, 0, "rfpropSlotExists"},
    {2, 0, 2, 0, "rfpropSetSlotData"},
    {2, 0, 2, 0, "rfpropGetInputFiles"},
    {2, 0, 1, 0, "rfpropValid"},
    {2, 1, 2, 0, "rfpropGetSlotData"},
  };
  auto& r = catchAll_(record, "orvaneRfProp");
  const uint32_t selector = checkSelector_(r, "orvaneRfProp", checks);
  // Registration has to leave before the id is read: its row asks for no pointers, so pointers[0]
  // need not exist. The new id comes back in ints[1].
  if (selector == 0)
  {
    r.ints[1] = api_->rfpropRegister();
    return nullptr;
  }
  const FailureName name("orvaneRfProp", checks[selector].operation);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  auto& i = r.ints;
  auto& p = r.pointers;
  // Narrows at the moment of the call, since r is captured by reference. A double that float
  // cannot hold exactly, such as 0.1, reaches the operation rounded to float precision.
  const auto f = [&r](size_t index) { return float(r.doubles[index]); };
  switch (selector)
  {
  case 1:
    i[1] = api_->rfpropSetModelType(id, PIORVANE::PIRFPropModelType_t(i[2]));
    break;
  // The nine floats start at slot 0 here because the result goes to ints[1]. The getters further
  // down start at f(1), as their slot 0 is kept for the answer.
  case 2:
    i[1] = api_->rfpropSetRadarParams(id, f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8),
                                      PIORVANE::PIRFPropAntPatternType_t(i[2]), PIORVANE::PIRFPropAntPolarType_t(i[3]));
    break;
  // The vector is passed on by address and not copied here, so the operation works on the
  // plug-in's own object. Both sides must agree on the exact container type, because the record
  // carries just an untyped pointer.
  case 3:
    i[1] = api_->rfpropSetPODLossThreshold(id, &at_<std::vector<float>>(p[1], name));
    break;
  case 4:
    i[1] = api_->rfpropSetColorMap(id, PIORVANE::PIRFPropThresholdType_t(i[2]),
                                   &at_<std::map<float, unsigned int>>(p[1], name));
    break;
  case 6:
    r.doubles[0] = api_->rfpropGetPOD(id, f(1), f(2), f(3));
    break;
  case 7:
    r.doubles[0] = api_->rfpropGetLoss(id, f(1), f(2), f(3));
    break;
  case 8:
    r.doubles[0] = api_->rfpropGetPPF(id, f(1), f(2), f(3));
    break;
  case 9:
    r.doubles[0] = api_->rfpropGetSNR(id, f(1), f(2), f(3), f(4), f(5), f(6), f(7));
    break;
  case 10:
    r.doubles[0] = api_->rfpropGetCNR(id, f(1), f(2));
    break;
  case 11:
    r.doubles[0] = api_->rfpropGetOneWayPower(id, f(1), f(2), f(3), f(4), f(5), f(6));
    break;
  case 12:
    r.doubles[0] = api_->rfpropGetReceivedPower(id, f(1), f(2), f(3), f(4), f(5), f(6), f(7));
    break;
  case 13:
    i[1] = api_->rfpropSetInputFiles(id, &at_<std::vector<std::string>>(p[1], name));
    break;
  case 14:
    i[1] = api_->rfpropSetDisplay(id, i[2] != 0);
    break;
  case 15:
    i[1] = api_->rfpropSetPreCalc(id, i[2] != 0);
    break;
  case 16:
    i[1] = api_->rfpropSetRangeTool(id, i[2] != 0);
    break;
  // Heights skip the narrowing lambda and go on as full doubles. ints[2] is a flag for which any
  // nonzero value counts as true.
  case 17:
    i[1] = api_->rfpropSetAGLHeight(id, i[2] != 0, r.doubles[0]);
    break;
  case 18:
    i[1] = api_->rfpropSetDrawSpace(id, PIORVANE::PIRFPropDrawSpaceType_t(i[2]));
    break;
  case 19:
    i[1] = api_->rfpropSetHeight(id, r.doubles[0]);
    break;
  case 20:
    i[1] = api_->rfpropSetThickness(id, i[2]);
    break;
  case 21:
    i[1] = api_->rfpropSetHistory(id, i[2]);
    break;
  case 22:
    i[1] = api_->rfpropSetTransparency(id, i[2]);
    break;
  case 23:
    i[1] = api_->rfpropSetThresholdMode(id, PIORVANE::PIRFPropDisplayThresholdType_t(i[2]));
    break;
  case 24:
    i[1] = api_->rfpropSetThresholdType(id, PIORVANE::PIRFPropThresholdType_t(i[2]));
    break;
  case 25:
    i[1] = api_->rfpropSetThresholdValue(id, i[2]);
    break;
  // Colours travel in signed ints and are converted back with their bits unchanged: a stored
  // -16776961 becomes 0xFF0000FF.
  case 26:
    i[1] = api_->rfpropSetAboveColor(id, uint32_t(i[2]));
    break;
  case 27:
    i[1] = api_->rfpropSetBelowColor(id, uint32_t(i[2]));
    break;
  case 28:
    i[1] = api_->rfpropClearCache(id, i[2] != 0);
    break;
  case 29:
    i[1] = api_->rfpropSlotExists(id, r.doubles[0]) ? 1 : 0;
    break;
  // The setter expects a vector of pointers to slot data, while selector 33 expects a vector of
  // the slot objects themselves. Mixing them up compiles on the plug-in side but misreads memory
  // here.
  case 30:
    i[1] = api_->rfpropSetSlotData(id, &at_<std::vector<PIORVANE::PIRFPropSlotData*>>(p[1], name));
    break;
  case 31:
    i[1] = api_->rfpropGetInputFiles(id, &at_<std::vector<std::string>>(p[1], name));
    break;
  case 32:
    i[1] = api_->rfpropValid(id) ? 1 : 0;
    break;
  case 33:
    i[1] = api_->rfpropGetSlotData(id, &at_<std::vector<PIORVANE::PIRFPropSlotData>>(p[1], name), r.doubles[0]);
    break;
  }
  return nullptr;
}

// Serves the antenna settings of a beam. All rows of this table ask for a pointer, so the id can
// be read once ahead of the switch, with no early exit like the one for RF registration.
void* Demarshall::orvaneBeamAntenna(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {5, 3, 1, 1, "setAntennaInfo"},      {1, 0, 1, 0, "clearAntennaInfo"},    {2, 1, 1, 0, "setAntennaGain"},
    {2, 1, 1, 0, "setAntennaPower"},     {2, 1, 1, 0, "setAntennaFrequency"}, {2, 0, 1, 0, "getAntennaName"},
    {2, 0, 1, 0, "getAntennaAlgorithm"}, {1, 0, 1, 1, "getAntennaFilename"},  {1, 1, 1, 0, "getAntennaGain"},
    {1, 1, 1, 0, "getAntennaPower"},     {1, 1, 1, 0, "getAntennaFrequency"}, {1, 2, 1, 0, "getAntennaPatternGain"},
    {3, 0, 1, 0, "setAntennaPolarity"},  {2, 0, 1, 0, "getAntennaPolarity"},
  };
  auto& r = catchAll_(record, "orvaneBeamAntenna");
  const uint32_t selector = checkSelector_(r, "orvaneBeamAntenna", checks);
  const uint64_t id = at_<uint64_t>(r.pointers[0], FailureName("orvaneBeamAntenna", checks[selector].operation));
  auto& i = r.ints;
  auto& d = r.doubles;
  switch (selector)
  {
  case 0:
    i[1] = api_->setAntennaInfo(id, PIORVANE::PIAntennaName_t(i[2]), PIORVANE::PIAntennaAlgorithm_t(i[3]),
                                PIORVANE::PIAntennaPolarity_t(i[4]), r.strings[0], d[0], d[1], d[2]);
    break;
  // Nothing is reported back: ints[1] is left as the caller had it, and the row asks for one int.
  case 1:
    api_->clearAntennaInfo(id);
    break;
  case 2:
    i[1] = api_->setAntennaGain(id, d[0]);
    break;
  case 3:
    i[1] = api_->setAntennaPower(id, d[0]);
    break;
  case 4:
    i[1] = api_->setAntennaFrequency(id, d[0]);
    break;
  case 5:
    i[1] = api_->getAntennaName(id);
    break;
  case 6:
    i[1] = api_->getAntennaAlgorithm(id);
    break;
  case 7:
    r.strings[0] = api_->getAntennaFilename(id);
    break;
  case 8:
    d[0] = api_->getAntennaGain(id);
    break;
  case 9:
    d[0] = api_->getAntennaPower(id);
    break;
  case 10:
    d[0] = api_->getAntennaFrequency(id);
    break;
  // doubles[0] is both the first argument and the answer. The arguments are read before the
  // assignment, but the input is gone afterwards, so a caller that repeats the call with the same
  // record must fill slot 0 again.
  case 11:
    d[0] = api_->getAntennaPatternGain(id, d[0], d[1]);
    break;
  case 12:
    i[1] = api_->setAntennaPolarity(id, PIORVANE::PIAntennaPolarity_t(i[2]));
    break;
  case 13:
    i[1] = api_->getAntennaPolarity(id);
    break;
  }
  return nullptr;
}

}
