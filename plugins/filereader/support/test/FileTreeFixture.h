#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A fresh directory below the system temporary directory, removed after the test.
class FileTreeFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvaneTreeXXXXXX").string();
    ASSERT_NE(nullptr, mkdtemp(pattern.data()));
    root_ = std::filesystem::canonical(pattern).string();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  /// Creates the file (and its directories) below the root and returns its path.
  std::string file(const std::string& relative, const std::string& content = "x") const
  {
    const std::filesystem::path path = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << content;
    return path.string();
  }
  /// Creates the directory below the root and returns its path.
  std::string directory(const std::string& relative) const
  {
    const std::filesystem::path path = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(path);
    return path.string();
  }

  std::string root_;
};
