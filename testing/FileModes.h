#pragma once

namespace kelTest {

/**
 * Whether this process reads, writes and removes files whatever their modes say: it holds one of
 * the capabilities that override them (root does, unless the run dropped them). A test that needs
 * a file's or folder's mode to refuse it skips itself while they are held; `scripts/test` runs the
 * tests without them, so those tests run in every run of it, as root too.
 */
bool overridesFileModes();

}
