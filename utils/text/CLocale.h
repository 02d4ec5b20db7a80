#pragma once

#include <locale.h>

namespace UTILS
{

/// The "C" locale, for the C-library conversions (strtod_l, strftime_l, ...) that must not follow the process locale.
locale_t cLocale();

/// Makes the calling thread print and read numbers in the "C" locale (printf's decimal point, say) for as
/// long as it lives, then gives the thread back the locale it had; other threads are not affected.
class CLocaleScope
{
public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
  locale_t previous_;
};

}
