#include "pluginapi/PIORVANECallFrame.h"

#include "pluginapi/ZADezuriApplication.h"

namespace PIORVANE
{

bool runningInORVANE()
{
  return ZADezuri::getApplicationId() == ZADezuri::PI_APPLICATIONHOST_ORVANE;
}

bool runningInORVANE10()
{
  return ZADezuri::getApplicationId() == ZADezuri::PI_APPLICATIONHOST_ORVANE10;
}

}
