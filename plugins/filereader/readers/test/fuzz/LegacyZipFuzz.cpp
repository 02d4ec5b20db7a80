// Arbitrary bytes as a zip archive handed to the reader of the older formats: whether it can read
// it, the members of the supported formats it lists, and their extraction into a private folder of
// the temporary directory. Whatever the archive, nothing faults, every path an extraction gives is
// an extracted regular file inside the temporary directory, and that extraction is found again for
// the unchanged archive.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>
#include "plugins/filereader/readers/LegacyReader.h"
#include "plugins/filereader/zip/Unzip.h"
#include "testing/SilentPluginHost.h"

namespace fs = std::filesystem;

namespace
{

void require(bool condition, const char* what, const std::string& path)
{
  if (condition)
    return;
  std::fprintf(stderr, "%s: %s\n", what, path.c_str());
  std::abort();
}

/// The process's own temporary directory and home data, so that extractions and their registry stay
/// apart; removed as the process ends.
const fs::path& sandbox()
{
  static const fs::path base = fs::temp_directory_path() / ("legacyZipFuzz" + std::to_string(getpid()));
  static const bool made = [] {
    fs::create_directories(base / "tmp");
    fs::create_directories(base / "home");
    setenv("TMPDIR", (base / "tmp").c_str(), 1);
    setenv("ORVANE_HOME", (base / "home").c_str(), 1);
    kelTest::SilentPluginHost::install();
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(base, ignored);
    });
    return true;
  }();
  (void)made;
  return base;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const fs::path temporary = sandbox() / "tmp";
  const std::string archive = (sandbox() / "input.zip").string();
  std::ofstream(archive, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
    static_cast<std::streamsize>(size));
  {
    PUUnzip::Unzip unzip;
    FileReaderPlugin::LegacyReader reader(unzip);
    const int readable = reader.canReadFile(archive);
    const std::set<std::string> wanted{".csv", ".tle", ".gpx", ".otg", ".pet", ".kp", ".wam"};
    std::vector<std::string> members;
    const int kinds = unzip.getSupportedFile(archive, wanted, members);
    require((kinds < 0) == members.empty(), "members listed but none supported", archive);
    require((readable == FileReaderPlugin::FileReader::OTHER_FORMAT) == (kinds < 0), "readable without members",
      archive);
    std::vector<std::string> paths;
    if (kinds == 0 && unzip.unzipFile(archive, wanted, paths) == 0)
    {
      for (const std::string& path : paths)
      {
        require(fs::is_regular_file(path), "an extracted path is no extracted file", path);
        const fs::path relative = fs::relative(fs::weakly_canonical(path), fs::canonical(temporary));
        require(!relative.empty() && *relative.begin() != "..", "extracted outside the temporary directory", path);
      }
      require(paths.empty() || unzip.hasCurrentExtraction(archive), "the extraction is not found again", archive);
    }
  }
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  return 0;
}
