#include "testing/FailedSaves.h"

#include <algorithm>
#include <filesystem>
#include <vector>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "testing/FileCreationMaskWatch.h"
#include "testing/FullFileSystem.h"
#include "testing/ScopedFileCreationMask.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScratchDirectory.h"

namespace kelTest {

namespace {

namespace fs = std::filesystem;

/// The old contents, long enough to be told from any first bytes of a new file.
const std::string OLD_CONTENTS = "the old contents, which a failed save keeps\n";

/// The names in the folder, sorted.
std::vector<std::string> namesIn(const std::string& folder)
{
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}

void expectSaveFailingPartWayKeepsTheOldFile(const std::string& name, const Save& save, size_t limit)
{
  ScratchDirectory scratch;
  const std::string path = scratch.write(name, OLD_CONTENTS);
  bool saved = true;
  {
    const ScopedFileSizeLimit sizeLimit(limit);
    saved = save(path);
  }
  EXPECT_FALSE(saved) << "a save that could not write its file reported success";
  EXPECT_EQ(OLD_CONTENTS, readFile(path));
  EXPECT_EQ(std::vector<std::string>{name}, namesIn(scratch.path())) << "a partial new file was left";
}

void expectSaveIntoAClosedFolderKeepsTheOldFile(const std::string& name, const Save& save)
{
  ScratchDirectory scratch;
  const std::string path = scratch.write(name, OLD_CONTENTS);
  ASSERT_EQ(0, ::chmod(scratch.path().c_str(), 0555));
  const bool saved = save(path);
  ::chmod(scratch.path().c_str(), 0755);
  EXPECT_FALSE(saved) << "a save into a closed folder reported success";
  EXPECT_EQ(OLD_CONTENTS, readFile(path));
  EXPECT_EQ(std::vector<std::string>{name}, namesIn(scratch.path()));
}

void expectSavedFilePermissions(const std::string& name, const Save& save)
{
  const struct
  {
    mode_t mask;
    mode_t existing; ///< 0 for a new file
    mode_t expected;
  } cases[] = {
    {022, 0, 0644},
    {077, 0, 0600},
    {022, 0604, 0604},
    {077, 0640, 0640},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "mask 0" << std::oct << c.mask << ", old file 0" << c.existing);
    ScratchDirectory scratch;
    const std::string path = scratch.file(name);
    if (c.existing != 0)
    {
      scratch.write(name, OLD_CONTENTS);
      ASSERT_EQ(0, ::chmod(path.c_str(), c.existing));
    }
    {
      const ScopedFileCreationMask mask(c.mask);
      const FileCreationMaskWatch watch;
      ASSERT_TRUE(save(path));
      EXPECT_EQ(0, watch.changes()) << "the save changed the file-creation mask";
    }
    EXPECT_NE(OLD_CONTENTS, readFile(path));
    EXPECT_EQ(c.expected, permissionsOf(path)) << std::oct << permissionsOf(path);
  }
}

}
