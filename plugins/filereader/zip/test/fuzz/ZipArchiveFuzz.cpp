// Extracts arbitrary archives: raw bytes (truncated archives, wrong sizes and
// offsets), and archives written from member names and contents taken from
// the input ("..", absolute and backslashed names), possibly cut short or
// with a byte changed. Whatever the archive, nothing may be written outside
// the extraction folder.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "plugins/filereader/zip/Unzipper.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/common/zip/ozipfile.h"

namespace fs = std::filesystem;

namespace
{

/// Writes an archive whose members come from the input: lines of name, then content.
void writeMembers(const std::string& path, const std::string& text)
{
  zip::ozipfile archive(path);
  size_t start = 0;
  while (start < text.size())
  {
    size_t nameEnd = text.find('\n', start);
    if (nameEnd == std::string::npos)
      nameEnd = text.size();
    size_t contentEnd = text.find('\n', nameEnd + 1);
    if (contentEnd == std::string::npos)
      contentEnd = text.size();
    archive.openInZip(text.substr(start, nameEnd - start));
    if (contentEnd > nameEnd + 1)
      archive.write(text.data() + nameEnd + 1, static_cast<unsigned int>(contentEnd - nameEnd - 1));
    archive.closeInZip();
    start = contentEnd + 1;
  }
}

/// Cuts the file at the given fraction of its length, or changes one byte, as the control byte says.
void damage(const std::string& path, uint8_t control)
{
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  if (bytes.empty())
    return;
  const size_t at = bytes.size() * (control & 0x3f) / 64;
  if (control & 0x40)
    bytes.resize(at);
  else
    bytes[at] = static_cast<char>(bytes[at] ^ control);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 2)
    return 0;
  static const fs::path base = fs::temp_directory_path() / ("zipArchiveFuzz" + std::to_string(getpid()));
  fs::remove_all(base);
  const fs::path sandbox = base / "sandbox";
  const fs::path output = sandbox / "out";
  fs::create_directories(sandbox);
  const std::string archive = (base / "input.zip").string();

  const std::string rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (data[0] & 1)
  {
    std::ofstream(archive, std::ios::binary) << rest;
  }
  else
  {
    writeMembers(archive, rest);
    if (data[0] & 2)
      damage(archive, data[1]);
  }

  for (const std::string& name : UTILS::listFilesInZip(archive))
    UTILS::zipGetFileSize(archive, name);
  UTILS::Unzipper unzipper(nullptr, output.string(), 10);
  std::vector<std::string> written;
  std::string error;
  unzipper.unzipAll(archive, written, nullptr, &error);

  // Everything inside the sandbox must lie inside the extraction folder.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox))
  {
    const fs::path relative = fs::relative(entry.path(), output);
    if (relative.empty() || *relative.begin() == "..")
    {
      std::fprintf(stderr, "written outside the extraction folder: %s\n", entry.path().c_str());
      std::abort();
    }
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(base))
    if (entry.path() != sandbox && entry.path() != archive)
    {
      std::fprintf(stderr, "written beside the sandbox: %s\n", entry.path().c_str());
      std::abort();
    }
  fs::remove_all(base);
  return 0;
}
