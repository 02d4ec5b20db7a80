#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

/// Keys of the parameter record of host-to-plug-in calls.
enum PIParameterName_t : int
{
  PI_PARAMNAME_RETURNVALUE = 0,
  PI_PARAMNAME_TIME = 1,
  PI_PARAMNAME_ID = 2,
  PI_PARAMNAME_NAME = 3,
  PI_PARAMNAME_STATUS = 4,
  PI_PARAMNAME_LOCATION = 5,
  PI_PARAMNAME_PORT = 6,
  PI_PARAMNAME_PROTOCOL = 7,
  PI_PARAMNAME_TAG = 8,
  PI_PARAMNAME_DATA = 9,
  PI_PARAMNAME_TAGDATAPAIRS = 10,
  PI_PARAMNAME_EVENTTYPE = 11,
  PI_PARAMNAME_EVENTDATA = 12,
  PI_PARAMNAME_WIDTH = 13,
  PI_PARAMNAME_HEIGHT = 14,
  PI_PARAMNAME_ARGS = 15,
  PI_PARAMNAME_INITIALIZETERRAINRASTERSET = 16,
  PI_PARAMNAME_PARSETERRAINRASTERSETTOKEN = 17,
  PI_PARAMNAME_GETTERRAINRASTERSETTOKENSTRING = 18,
  PI_PARAMNAME_GETTERRAINRASTERNODE = 19,
  PI_PARAMNAME_DEREFERENCETERRAINRASTERSET = 20,
  PI_PARAMNAME_GETTERRAINRASTERSETINFO = 21,
  PI_PARAMNAME_ARGSREGISTER = 22,
  PI_PARAMNAME_ARGSQUERY = 23
};

/**
 * The parameter record with which the host calls into a plug-in: four
 * independent maps keyed by parameter name. The host owns it; the plug-in's
 * adaptors read entries and insert or overwrite result entries. Ints travel
 * as 64-bit values: adaptors use the low 32 bits and store results
 * sign-extended.
 */
struct PIFunctionParams_t
{
  std::map<PIParameterName_t, std::string> strMap;
  std::map<PIParameterName_t, uint64_t> intMap;
  std::map<PIParameterName_t, double> dblMap;
  std::map<PIParameterName_t, void*> ptrMap;

  /// The number of entries in all four maps together.
  size_t size() const { return strMap.size() + intMap.size() + dblMap.size() + ptrMap.size(); }
  /// Empties all four maps.
  void clear()
  {
    strMap.clear();
    intMap.clear();
    dblMap.clear();
    ptrMap.clear();
  }
};
