#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIColor.h"
#include "pluginapi/PIServerFunctions.h"

/**
 * The client calls through which a plug-in reaches the main program's own
 * functions. Every call is a stub without state: it builds its request on
 * its stack (as a rule a PIBase::CatchAllRequest), sends it through handle
 * and returns what the host wrote into the result slot it preset, or the
 * preset itself when no host answered.
 *
 * How a stub lays out a catch-all request:
 * - ints[0] is the selector within the code, except for the codes that carry
 *   none (403, 404, 405, 408, 419, 420);
 * - each argument goes into the list of its kind, in the order of the call's
 *   parameters; a bool goes in as 0 or 1, an enumeration as its value, a
 *   colour or other unsigned 32-bit value as the int of the same bits
 *   (toInt), a float as a double;
 * - an entity identifier goes in as the address of the stub's own copy (the
 *   stub takes it by value), so that 64-bit identifiers reach the host whole;
 * - strings go in as copies; the caller's objects (streams, vectors to fill,
 *   settings, output variables, observers) and host handles go in as
 *   pointers; an address of the caller's stays in use only for the call,
 *   except for observers and callbacks registered with the host;
 * - the result slot follows the arguments in its list, preset to the value
 *   the call returns when unanswered:
 *
 *   bool getUseAlias(DOVeri::UniqueID_t entityId)
 *   {
 *     return CatchAllRequest(PI_SERVERFUNC_ORVANE_ALIAS).ints({0, 0}).pointers({&entityId}).send().ints[1] != 0;
 *   }
 */
namespace PIORVANE
{

/// Handle of one loaded GOG overlay, issued by the host; never dereferenced by the plug-in.
typedef struct PIGOGObject__* PIGOGObject_t;
/// Handle of one bookmark event, issued by the host.
typedef struct PIBookmark__* PIBookmarkID_t;
/// Handle of one entity-status callback registration, issued by the host.
typedef struct PICBStatusRegistration__* PICBStatusRegistrationPtr_t;
/// Identifier of a preference rule.
typedef uint32_t PIPrefRuleID_t;
/// Identifier of a screen text.
typedef uint32_t PIScreenTextID_t;

/// Sends a status call of code: ints [selector, preset, args...], the other lists as given; gives ints[1], the host's status or the preset.
int32_t statusRequest(PIServerFunctions_t code, int32_t selector, std::vector<int32_t> args,
                      std::vector<double> doubles = {}, std::vector<std::string> strings = {},
                      std::vector<void*> pointers = {}, int32_t preset = 1);

/// True when the host identifies itself as the first-generation main program (application id 1).
bool runningInORVANE();
/// True when the host identifies itself as this main program (application id 5).
bool runningInORVANE10();

/// An unsigned 32-bit value (a colour, an identifier) as the int of the same bits, as it travels in ints.
constexpr int32_t toInt(uint32_t value)
{
  return static_cast<int32_t>(value);
}
/// The unsigned 32-bit value whose bits an int of a record holds.
constexpr uint32_t fromInt(int32_t value)
{
  return static_cast<uint32_t>(value);
}

}
