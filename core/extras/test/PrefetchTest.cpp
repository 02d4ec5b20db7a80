#include <gtest/gtest.h>

#include <vector>
#include "core/extras/Prefetch.h"

namespace
{

// Callers ask for null items and for the place past a vector's end: asking must never fault nor
// change the memory asked for.
TEST(PrefetchTest, AskingNeverFaultsNorChangesMemory)
{
  const std::vector<double> values{1.0, 2.0, 3.0};
  const std::vector<double> empty;
  kelCore::prefetch(static_cast<const double*>(nullptr));
  kelCore::prefetch(empty.data());
  kelCore::prefetch(values.data() + values.size());
  kelCore::prefetchBytes(values.data() + 1, 1000);
  kelCore::prefetchLines<3>(nullptr, true);
  kelCore::prefetchLines<2>(values.data());
  EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), values);
}

}
