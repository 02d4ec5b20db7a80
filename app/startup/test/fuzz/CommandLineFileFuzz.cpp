// Feeds arbitrary bytes to the command-line file reader, both as a stream and as
// a command-line file named after "--scl" among arguments made of the same bytes.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "app/startup/CommandLineFileExpansion.h"
#include "core/text/StringUtils.h"

namespace
{
/// The command-line file every "--scl" names; removed when the fuzzer ends.
char commandLineFile[] = "/tmp/CommandLineFileFuzz.XXXXXX";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  const int fd = mkstemp(commandLineFile);
  if (fd < 0)
    std::abort();
  close(fd);
  std::atexit([] { unlink(commandLineFile); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::istringstream in(text);
  std::vector<std::string> tokens;
  Orvane::readCommandLineFile(in, tokens);

  std::ofstream(commandLineFile, std::ios::binary | std::ios::trunc) << text;
  // The arguments are the input split at NUL bytes; every file name after "--scl" names the file written
  // above, so that no other file is read.
  std::vector<std::string> arguments;
  kelCore::stringTokenizer(arguments, text, std::string(1, '\0'), false, false);
  for (size_t i = 0; i + 1 < arguments.size(); ++i)
  {
    const std::string lower = kelCore::lowerCase(arguments[i]);
    if (lower == "-scl" || lower == "--scl")
      arguments[++i] = commandLineFile;
  }
  std::vector<std::string> expanded;
  std::vector<std::string> errors;
  Orvane::expandCommandLineFiles(arguments, expanded, errors);
  for (const std::string& error : errors)
  {
    if (error.empty() || error.back() != '\n')
      std::abort();
  }
  return 0;
}
