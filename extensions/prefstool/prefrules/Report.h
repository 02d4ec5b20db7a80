#pragma once

#include "kelNotify/Notify.h"

namespace Orvane::PrefRules
{

/// Writes the parts and a line feed as one message of the severity, built only when the severity is shown.
template <typename... Parts>
void report(kelNotify::NotifySeverity severity, const Parts&... parts)
{
  if (kelNotify::isNotifyEnabled(severity))
    (kelNotify::notify(severity) << ... << parts) << '\n';
}

}
