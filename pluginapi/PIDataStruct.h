#pragma once

#include <cstdint>
#include <string>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIDataRecords.h"

namespace DOVeri
{

/**
 * The record of the scenario data calls: entity ids, a name, three
 * coordinates, two caller-owned objects, two ints, a time and an entity kind.
 */
class PI_DATA_STRUCT : public PI_DATA_BASE_CLASS
{
public:
  UniqueID_t id = 0;                   ///< the entity; the new or found id on return from create and find calls
  UniqueID_t id2 = 0;                  ///< a second entity: a host entity or a target
  std::string text;                    ///< a name
  double value1 = PI_INVALID_DOUBLE;   ///< first coordinate of a point or offset
  double value2 = PI_INVALID_DOUBLE;   ///< second coordinate
  double value3 = PI_INVALID_DOUBLE;   ///< third coordinate
  void* pointer1 = nullptr;            ///< a caller-owned object: a header, a list to fill, a reference frame
  void* pointer2 = nullptr;            ///< a second caller-owned object: a data point, a list, an extra id
  int32_t int1 = 0;                    ///< an int argument or result
  int32_t int2 = 0;                    ///< a second int: a colour
  double time = 0.0;                   ///< a scenario time in seconds; -1.0 for all times
  int32_t objectType = 0;              ///< the entity kind as one scenario object type bit
};

}
