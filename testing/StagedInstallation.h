#pragma once

// The staged installation, build/ORVANE, as the tests that start a staged program leave it: every
// file as its manifest lists it, none missing and none added. The build stages no file again whose
// copy is newer than its source, so a file that a faulty run wrote there would be every later run's
// from then on.

#include <gtest/gtest.h>

namespace kelTest {

/// Whether the staged installation holds the files of its manifest unchanged and no other; otherwise
/// a failure that names each changed, missing and added file. The changed and added files are
/// removed, so that the next build stages the installation as it was.
::testing::AssertionResult stagedInstallationAsBuilt();

}
