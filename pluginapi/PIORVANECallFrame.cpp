/*
 * Provides the general status request, which assembles its lists and returns ints[1], and two
 * checks that compare the host's application id.
 */
#include "pluginapi/PIORVANECallFrame.h"

#include <utility>
#include "pluginapi/ZADezuriApplication.h"

namespace PIORVANE
{

int32_t statusRequest(PIServerFunctions_t code, int32_t selector, std::vector<int32_t> args,
                      std::vector<double> doubles, std::vector<std::string> strings, std::vector<void*> pointers,
                      int32_t preset)
{
  // The arguments start at ints[2]: selector 3, preset 1 and args {7} give [3, 1, 7].
  std::vector<int32_t> ints{selector, preset};
  ints.insert(ints.end(), args.begin(), args.end());
  return PIBase::CatchAllRequest(code)
    .ints(std::move(ints))
    .doubles(std::move(doubles))
    .strings(std::move(strings))
    .pointers(std::move(pointers))
    .send()
    .ints[1];
}

bool runningInORVANE()
{
  // An exact comparison, so the id tested by runningInORVANE10 gives false here.
  return ZADezuri::getApplicationId() == ZADezuri::PI_APPLICATIONHOST_ORVANE;
}

bool runningInORVANE10()
{
  return ZADezuri::getApplicationId() == ZADezuri::PI_APPLICATIONHOST_ORVANE10;
}

}
