#include "testing/UnreadableFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/text/RegularFile.h"
#include "core/text/SettingsFileSize.h"
#include "testing/ScratchDirectory.h"
#include "testing/SkippedModeRows.h"

namespace {

using kelTest::UnreadableFile;

// Each row puts the state it names: the bounded read of a regular file, as every settings reader
// reads, refuses it with the row's reason, or reads the row's bytes; and the check that the state
// was left as put fails once it is changed.
TEST(UnreadableFileTest, EachRowPutsTheStateWhoseReasonItNames)
{
  const kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("folder/settings.ini");
  const UnreadableFile cases[] = {UnreadableFile::OF_THE_BOUND, UnreadableFile::OVER_THE_BOUND,
    UnreadableFile::CLOSED_TO_EVERY_READER, UnreadableFile::OPEN_ONLY_FOR_WRITING, UnreadableFile::NO_REGULAR_FILE,
    UnreadableFile::LINK_TO_ITSELF, UnreadableFile::BELOW_A_REGULAR_FILE, UnreadableFile::NAME_TOO_LONG};
  kelTest::SkippedModeRows skipped("reads");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    if (skipped.skips(c.what, c.needsModeRefusal()))
      continue;
    const std::string bytes = c.put(path, "[General]\nkey=1\n");
    EXPECT_EQ(c.folder || c.link ? 0u : std::max<uintmax_t>(c.size, 16), bytes.size());
    std::string read;
    std::string error;
    EXPECT_EQ(c.isRead(), kelCore::readRegularFile(path, kelCore::MAX_SETTINGS_FILE_BYTES, read, error));
    EXPECT_EQ(c.reason, error);
    EXPECT_TRUE(read == (c.isRead() ? bytes : "")) << "read " << read.size() << " bytes";
    EXPECT_FALSE(kelCore::isMissing(path));
    UnreadableFile::openToOwner(path);
    EXPECT_TRUE(c.leftAsPut(path, bytes));

    std::filesystem::remove_all(path);
    std::ofstream(path) << "[General]\nkey=2\n";
    EXPECT_FALSE(c.leftAsPut(path, bytes)) << "another file in its place";
  }
  if (skipped.any())
    GTEST_SKIP() << skipped.line();
}

}
