/*
 * Keeps the cast to Platform out of the sampled-child templates, whose header does not include it.
 */
#include "plugins/filewriter/streaming/Platform.h"
#include "plugins/filewriter/streaming/SampledChild.h"

namespace FileWriterLib
{

void askPlatformToMake(Entity& host, double time)
{
  if (Platform* platform = dynamic_cast<Platform*>(&host))
    platform->createIfPossible(time);
}

}
