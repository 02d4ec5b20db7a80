#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelTest {

/**
 * Makes the system refuse every rename of the process whose old or new name is one of the named files, with the
 * cause a file mounted over another gets ("Device or resource busy") or another one, for tests that cannot mount a
 * file: the atomic writer's rename and the settings class's fail alike. The names are compared as the writers give
 * them (the end of a chain of links, from the root). The library that does it takes the place of the C library's
 * rename calls in every program that links it, and in a program started with it preloaded (`preloadedLibrary`),
 * where the variable `ENVIRONMENT_VARIABLE` names the files, separated by ':', and the cause is always busy. The cause
 * EINVAL refuses only the renames that must leave a file at the new name (RENAME_NOREPLACE), as a file system that
 * cannot make a rename depend on that answers them; the plain renames go through.
 */
class RefusedRenames
{
public:
  /// The variable that names the refused files for a program started with the library preloaded.
  static constexpr const char* ENVIRONMENT_VARIABLE = "ORVANE_TEST_REFUSED_RENAMES";

  /// Refuses the renames of the files with `cause` (an errno value) until destroyed; `atRefusal`, where given, runs at
  /// each refusal before the rename returns, for a test that looks at what the renaming writer holds at that moment.
  explicit RefusedRenames(std::vector<std::string> files, int cause, std::function<void()> atRefusal = {});
  /// Lets the renames through again.
  ~RefusedRenames();
  RefusedRenames(const RefusedRenames&) = delete;
  RefusedRenames& operator=(const RefusedRenames&) = delete;

  /// How many renames were refused since the object was made.
  int refused() const;

  /// The library's file, for LD_PRELOAD.
  static std::string preloadedLibrary();
};

}
