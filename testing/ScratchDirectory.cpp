#include "testing/ScratchDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace kelTest {

ScratchDirectory::ScratchDirectory()
{
  std::string pattern = (std::filesystem::temp_directory_path() / "orvaneTest.XXXXXX").string();
  if (::mkdtemp(pattern.data()) != nullptr)
    path_ = pattern;
  EXPECT_FALSE(path_.empty()) << "could not create a scratch directory";
}

ScratchDirectory::~ScratchDirectory()
{
  if (path_.empty())
    return;
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDirectory::file(const std::string& name) const
{
  return path_ + "/" + name;
}

std::string ScratchDirectory::write(const std::string& name, const std::string& contents) const
{
  const std::string target = file(name);
  std::ofstream(target, std::ios::binary) << contents;
  return target;
}

}
