#pragma once

// The checks of the tests that another scene (a read-back of what a road wrote or copied) draws what the scene drew:
// the differences of testing/DrawnScene.h told as failures of the test. Header-only; the program links the plug-in API
// and kelCore.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "testing/DrawnScene.h"

namespace kelTest
{

/// Tells each difference as a failure of the test, the first with `shown`.
inline void expectNoDifference(const std::vector<std::string>& differences, const std::string& shown)
{
  for (size_t k = 0; k < differences.size(); ++k)
    ADD_FAILURE() << differences[k] << (k == 0 && !shown.empty() ? "\n" + shown : "");
}

/// Checks that the scene now draws the platform at each time of `before` as it was drawn there: the heading and pitch
/// drawn at the time or a hair after, within the tolerance; `what` names the road and the platform, and `shown` is
/// printed with the first failure (the file read back, say).
inline void expectDrawnAsBefore(const std::map<double, DrawnHeading>& before, uint64_t platform,
  const std::string& what, const std::string& shown = "")
{
  expectNoDifference(differencesFromBefore(before, platform, what), shown);
}

/// Checks that the scene now draws every platform of `before`, found by its name, as it was drawn (see above).
inline void expectDrawnAsBefore(const DrawnHeadings& before, const std::string& what, const std::string& shown = "")
{
  expectNoDifference(differencesFromBefore(before, what), shown);
}

}
