#pragma once

#include "utils/CaughtExceptionReport.h"

namespace PIServer
{

/// The server reports exceptions caught at its boundaries in the one form of UTILS.
using UTILS::reportCaughtException;

}
