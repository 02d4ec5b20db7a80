#pragma once

#include "core/time/TimeStamp.h"

namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace BookmarkEvents {

/// The begin of the scenario clock's span as the host's plug-in API reports it, in seconds of the
/// scenario's reference year, asked under the caller's API name; the start of that year while the
/// clock has no begin, and a default time stamp while no plug-in API is attached.
kelCore::TimeStamp scenarioBeginTime(const Orvane::Extensions::ServiceProvider& services, const char* caller);

} }
