#pragma once

#include "pluginapi/DOVeriTypes.h"

// Values that the data calls of the plug-in server share.

namespace PIServer
{

/// The plug-in interface's invalid double: a value that is not set.
inline constexpr double INVALID = DOVeri::PI_INVALID_DOUBLE;
/// The time of the one point of a static platform.
inline constexpr double STATIC_TIME = -1.0;
/// How far past the end of a walk or range a row's time may lie and still be read, so that a row stamped at the end is.
inline constexpr double END_SLACK = 0.0000005;

}
