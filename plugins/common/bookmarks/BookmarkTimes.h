#pragma once

#include <string>
#include "core/time/TimeStamp.h"

namespace Ternelo2 {
namespace BookmarkEvents {

// The times of the bookmark files: written as ordinal dates with five
// decimals under the file's reference year, read in any form the time
// parser knows.

/// The time as the ordinal text "DDD YYYY HH:MM:SS.sssss" of its calendar date.
std::string bookmarkTimeText(const kelCore::TimeStamp& time, int referenceYear);

/// The seconds since the start of the reference year that a time text
/// names; a text the time parser refuses is reported as a warning and read
/// as its leading number.
double bookmarkTimeSeconds(const std::string& text, int referenceYear);

}
}
