#include "utils/text/CLocale.h"

namespace UTILS
{

locale_t cLocale()
{
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

CLocaleScope::CLocaleScope()
  : previous_(uselocale(cLocale()))
{
}

CLocaleScope::~CLocaleScope()
{
  uselocale(previous_);
}

}
