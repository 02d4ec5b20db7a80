#pragma once

#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

namespace kelTest {

/// A scratch directory that is both the temporary directory (TMPDIR) and the user's home of the program
/// (ORVANE_HOME) while it lives; both variables get their values back before the directory goes.
class ScratchHome : public ScratchDirectory
{
public:
  ScratchHome()
  {
    environment_.set("TMPDIR", path());
    environment_.set("ORVANE_HOME", path());
  }

private:
  EnvironmentGuard environment_;
};

}
