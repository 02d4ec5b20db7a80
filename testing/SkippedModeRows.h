#pragma once

#include <string>

namespace kelTest {

/**
 * The rows of a test's table that it passes over because they need a file's or folder's mode to
 * refuse the process while the process passes by file modes (`overridesFileModes`). The test runs
 * every other row and, at its end, skips itself with the line that names the rows passed over:
 *
 *     if (skipped.skips(row.what, row.needsModeRefusal())) continue;
 *     ...
 *     if (skipped.any()) GTEST_SKIP() << skipped.line();
 */
class SkippedModeRows
{
public:
  /// `action` is what the process does to files whatever their modes say ("reads", "writes").
  explicit SkippedModeRows(std::string action);

  /// Whether the row `what` is passed over: it needs a mode that refuses the process, and the process
  /// passes by file modes. The row is noted for `line()` then.
  bool skips(const std::string& what, bool needsModeRefusal);
  /// Whether any row was passed over.
  bool any() const { return !names_.empty(); }
  /// The line that names the rows passed over, for the test's skip.
  std::string line() const;

private:
  /// What the process does to files whatever their modes say.
  std::string action_;
  /// The names of the rows passed over, each quoted after a space.
  std::string names_;
};

}
