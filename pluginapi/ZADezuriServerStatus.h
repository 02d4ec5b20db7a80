#pragma once

#include <cstdint>
#include "pluginapi/PIColor.h"

/**
 * The host's data-server status indicator: one status and one colour for the
 * whole host, shared by all plug-ins. Each change reaches every started
 * plug-in as the application event PI_APPEVENT_SERVERSTATUS.
 */
namespace ZADezuri
{

/// Server states; setting one also sets the indicator colour red, yellow, green or grey.
enum PIServerStatus_t : int32_t
{
  PI_SERVERSTATUS_DEAD = 0,    ///< 0xFF0000FF; also for negative statuses
  PI_SERVERSTATUS_PROBLEM = 1, ///< 0xFFFF00FF
  PI_SERVERSTATUS_GOOD = 2,    ///< 0x00FF00FF
  PI_SERVERSTATUS_UNKNOWN = 3  ///< 0x808080FF; also for statuses above 3
};

/// Sets the status and its colour; nothing happens when it does not change.
void setServerStatus(PIServerStatus_t newStatus);
/// The current status; PI_SERVERSTATUS_UNKNOWN when not served.
PIServerStatus_t getServerStatus();
/// Overrides the indicator colour; nothing happens when it does not change.
void setServerStatusColor(PIColor_t color);
/// The current indicator colour; 0 when not served.
PIColor_t getServerStatusColor();

}
