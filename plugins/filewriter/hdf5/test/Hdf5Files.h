#pragma once

#include <gtest/gtest.h>
#include <hdf5.h>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "testing/KilledChild.h"

namespace hdf5test
{

/// What h5dump prints with the given arguments for the file; a failing run fails the test.
inline std::string h5dump(const std::string& arguments, const std::string& path)
{
  const std::string command = std::string(H5DUMP_PATH) + " " + arguments + " '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char chunk[4096];
  for (size_t read; (read = fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
    output.append(chunk, read);
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << output;
  return output;
}

/// The text of the named object's block (DATASET "name" { ... }, GROUP "name" { ... }) in h5dump's
/// output; empty when there is none.
inline std::string block(const std::string& dump, const std::string& kind, const std::string& name)
{
  const std::string opening = kind + " \"" + name + "\" {";
  const size_t start = dump.find(opening);
  if (start == std::string::npos)
    return {};
  int depth = 0;
  for (size_t i = start; i < dump.size(); ++i)
  {
    if (dump[i] == '{')
      ++depth;
    else if (dump[i] == '}' && --depth == 0)
      return dump.substr(start, i + 1 - start);
  }
  return dump.substr(start);
}

/// A file opened for reading, closed when the object goes.
class ReadFile
{
public:
  explicit ReadFile(const std::string& path) : id(H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT))
  {
    EXPECT_GE(id, 0) << path;
  }
  ~ReadFile() { H5Fclose(id); }
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;
  /// Opens the dataset; the caller (or the reader it is given to) closes it.
  hid_t open(const std::string& name) const { return H5Dopen2(id, name.c_str(), H5P_DEFAULT); }
  bool exists(const std::string& name) const { return H5Lexists(id, name.c_str(), H5P_DEFAULT) > 0; }

  hid_t id;
};

/// Runs the body in a child process (kelTest::inChildProcess, which kills a child that has not ended in time), which
/// ends through exit() with the body's result as its code, and gives the child's wait status. In the child the signal
/// of a file grown too large is ignored, so that such a write fails instead.
inline int inChildProcess(const std::function<int()>& body)
{
  return kelTest::inChildProcess([&](const kelTest::HoldUntilKilled&) {
    std::signal(SIGXFSZ, SIG_IGN);
    return body();
  }).status;
}

/// The file that a writer of the path writes until it closes complete: the new file beside it, "<name>.unfinished";
/// the path itself where there is no such file.
inline std::string writtenFileFor(const std::string& path)
{
  const std::string written = path + ".unfinished";
  return std::filesystem::exists(written) ? written : path;
}

/// The identifiers of the kinds (H5F_OBJ_FILE, H5F_OBJ_DATASET and the others) that are open in every file: a test
/// takes the count before a tree is made and again once it has closed, also after a failed write or close, when it must
/// be the same. A file whose own close failed on a full disk stays registered with the library, which frees it as
/// the program ends: a test of such a close counts the kinds without files.
inline ssize_t openIdentifiers(unsigned kinds = H5F_OBJ_ALL)
{
  return H5Fget_obj_count(H5F_OBJ_ALL, kinds);
}

/// Lets no file of the process grow beyond the present size of the file written for the path (writtenFileFor);
/// false when that could not be set.
inline bool limitFileSizesTo(const std::string& path)
{
  struct stat written = {};
  rlimit limit = {};
  if (stat(writtenFileFor(path).c_str(), &written) != 0 || getrlimit(RLIMIT_FSIZE, &limit) != 0)
    return false;
  limit.rlim_cur = static_cast<rlim_t>(written.st_size);
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

/// Lets the files of the process grow again, up to the hard limit.
inline bool liftFileSizeLimit()
{
  rlimit limit = {};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
    return false;
  limit.rlim_cur = limit.rlim_max;
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}
