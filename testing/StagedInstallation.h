#pragma once

// The staged installation, build/ORVANE, as the tests that start a staged program leave it: every
// file as its manifest lists it, with the mode the build gave it, none missing and none added. The
// build stages no file again whose copy is newer than its source, so a file that a faulty run wrote
// there would be every later run's from then on.

#include <string>

#include <gtest/gtest.h>

namespace kelTest {

/// Whether the installation `tree` holds the files of its manifest unchanged, each with the mode that
/// the list `<tree>.modes` beside it gives ("<octal mode>  <path>" a line, as the build writes it), and
/// no other file, hidden, special or dangling link included; otherwise a failure that names each
/// changed, missing and added file and each changed mode, or says which of the two lists cannot be
/// read. The changed and added files are removed, so that the next build stages the installation as
/// it was, and each changed mode is set back.
::testing::AssertionResult installationAsBuilt(const std::string& tree);

/// `installationAsBuilt` of the staged installation.
::testing::AssertionResult stagedInstallationAsBuilt();

}
