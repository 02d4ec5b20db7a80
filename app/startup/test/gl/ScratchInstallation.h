#pragma once

// A copy of the staged installation in a scratch folder, for the tests that run the program over
// an installation they change: the program itself is linked in (the program finds its
// installation from its own location), every other file and folder of the staged tree is a
// symbolic link to the staged one, and the extensions' folder is the test's own, holding only the
// extensions it names. Files the test adds to the library folder, or puts among the defaults of a
// new home, stay in the scratch folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "testing/ScratchDirectory.h"

namespace startupTest {

class ScratchInstallation
{
public:
  /// The installation with the staged extensions of the file names given, and no other.
  explicit ScratchInstallation(const std::vector<std::string>& extensions)
    : staged_(std::filesystem::path(OrvaneProcess::executable()).parent_path().parent_path().parent_path()),
      root_(std::filesystem::path(scratch_.path()) / "ORVANE")
  {
    namespace fs = std::filesystem;
    const fs::path program = OrvaneProcess::executable();
    mirror_(staged_, root_, {"bin", "lib"});
    mirror_(staged_ / "bin", root_ / "bin", {"amd64-linux"});
    fs::create_directories(root_ / "bin/amd64-linux");
    executable_ = (root_ / "bin/amd64-linux" / program.filename()).string();
    std::error_code linkError;
    fs::create_hard_link(program, executable_, linkError);
    if (linkError)
      fs::copy_file(program, executable_);
    mirror_(staged_ / "lib/amd64-linux", root_ / "lib/amd64-linux", {"extensions"});
    libraryFolder_ = (root_ / "lib/amd64-linux").string();
    fs::create_directories(root_ / "lib/amd64-linux/extensions");
    for (const std::string& extension : extensions)
    {
      const fs::path file = staged_ / "lib/amd64-linux/extensions" / extension;
      EXPECT_TRUE(fs::exists(file)) << "no staged extension " << file;
      fs::create_symlink(file, root_ / "lib/amd64-linux/extensions" / extension);
    }
  }

  /// The program of the installation, for ORVANE_EXECUTABLE.
  const std::string& executable() const { return executable_; }
  /// The installation's library folder, beside the extensions' folder.
  const std::string& libraryFolder() const { return libraryFolder_; }

  /// Gives the installation a folder of its own for the defaults every new home starts from, linking
  /// every staged default but the one named, and returns the path of that one, which the test puts
  /// there itself.
  std::string ownDefault(const std::string& name)
  {
    namespace fs = std::filesystem;
    fs::remove(root_ / "config");
    mirror_(staged_ / "config", root_ / "config", {"ORVANE"});
    mirror_(staged_ / "config/ORVANE", root_ / "config/ORVANE", {name});
    return (root_ / "config/ORVANE" / name).string();
  }

private:
  /// Makes `to` a folder of links to every entry of `from` but those named, which are left out.
  static void mirror_(const std::filesystem::path& from, const std::filesystem::path& to,
    const std::vector<std::string>& leftOut)
  {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
    {
      const std::string name = entry.path().filename().string();
      if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
        std::filesystem::create_symlink(entry.path(), to / name);
    }
  }

  kelTest::ScratchDirectory scratch_;
  /// The staged installation and its copy.
  std::filesystem::path staged_;
  std::filesystem::path root_;
  std::string executable_;
  std::string libraryFolder_;
};

}
