#include "pluginapi/CatchAllRequest.h"

#include <utility>
#include "pluginapi/PIBase.h"

namespace PIBase
{

CatchAllRequest::CatchAllRequest(PIServerFunctions_t code)
  : code_(code)
{
}

CatchAllRequest& CatchAllRequest::ints(std::vector<int32_t> values)
{
  record_.ints = std::move(values);
  return *this;
}

CatchAllRequest& CatchAllRequest::doubles(std::vector<double> values)
{
  record_.doubles = std::move(values);
  return *this;
}

CatchAllRequest& CatchAllRequest::strings(std::vector<std::string> values)
{
  record_.strings = std::move(values);
  return *this;
}

CatchAllRequest& CatchAllRequest::pointers(std::vector<void*> values)
{
  record_.pointers = std::move(values);
  return *this;
}

const PI_DATA_CATCHALL& CatchAllRequest::send()
{
  handle(code_, &record_);
  return record_;
}

}
