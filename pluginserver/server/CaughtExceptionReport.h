#pragma once

#include "core/time/CaughtExceptionReport.h"

namespace PIServer
{

/// The server reports exceptions caught at its boundaries in the one form of the core library.
using kelCore::reportCaughtException;

}
