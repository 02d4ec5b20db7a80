#include "testing/SkippedModeRows.h"

#include <utility>

#include "testing/FileModes.h"

namespace kelTest {

SkippedModeRows::SkippedModeRows(std::string action) : action_(std::move(action)) {}

bool SkippedModeRows::skips(const std::string& what, bool needsModeRefusal)
{
  if (!needsModeRefusal || !overridesFileModes())
    return false;
  names_ += " \"" + what + "\"";
  return true;
}

std::string SkippedModeRows::line() const
{
  return "the rows" + names_ + " need a mode that refuses the process, which " + action_ +
    " files whatever their modes say";
}

}
