#include "pluginapi/PIDataRecords.h"

PI_DATA_BASE_CLASS::PI_DATA_BASE_CLASS()
  : options(new PI_VISUAL_OPTIONS)
{
}

PI_DATA_BASE_CLASS::~PI_DATA_BASE_CLASS()
{
  delete options;
}
