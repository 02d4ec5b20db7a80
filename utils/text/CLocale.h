#pragma once

#include <locale.h>

namespace UTILS
{

/// The "C" locale, for the C-library conversions (strtod_l, strftime_l, ...) that must not follow the process locale.
locale_t cLocale();

}
