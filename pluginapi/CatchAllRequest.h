#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIServerFunctions.h"

namespace PIBase
{

/// The usual preset of a request's status slot: what the call returns when the request is not processed.
inline constexpr int32_t UNANSWERED_STATUS = 1;

/**
 * One catch-all request as a client call makes it: the record lives on the
 * calling stub's stack, is filled with the selector, the arguments and the
 * preset result slots, goes to the host through handle, and is read back.
 * Written as one statement per call:
 *
 *   return CatchAllRequest(code).ints({5, 0, index}).strings({name}).send().ints[1];
 *
 * A slot that the host leaves untouched keeps its preset, which is what the
 * call returns when the request is not processed.
 */
class CatchAllRequest
{
public:
  /// A request of the code with four empty lists.
  explicit CatchAllRequest(PIServerFunctions_t code);
  CatchAllRequest(const CatchAllRequest&) = delete;
  CatchAllRequest& operator=(const CatchAllRequest&) = delete;

  /// Sets the int list: the selector first where the code has sub-functions, then arguments and presets.
  CatchAllRequest& ints(std::vector<int32_t> values);
  /// Sets the double list.
  CatchAllRequest& doubles(std::vector<double> values);
  /// Sets the string list.
  CatchAllRequest& strings(std::vector<std::string> values);
  /// Sets the pointer list: host handles, call-back objects and addresses of the caller's variables.
  CatchAllRequest& pointers(std::vector<void*> values);

  /// Sends the request through handle and gives the record, now holding whatever the host wrote.
  const PI_DATA_CATCHALL& send();

private:
  PIServerFunctions_t code_;
  PI_DATA_CATCHALL record_;
};

}
