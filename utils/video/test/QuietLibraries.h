#pragma once

extern "C" {
#include <libavutil/log.h>
}

// The video libraries report errors only, so that the encoders' advice on
// quantisation stays out of the test log.

namespace videotest {

/// Set when the test program starts.
inline const int quietLibraries = (av_log_set_level(AV_LOG_ERROR), 0);

}
