#include "testing/RefusedRenames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <fcntl.h>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

/// What is refused: shared by the objects of the process and the rename calls below.
struct Refusal
{
  std::mutex guard;
  std::vector<std::string> files;
  int cause = EBUSY;
  int refused = 0;
  std::function<void()> atRefusal;
};

Refusal& refusal()
{
  static Refusal state;
  return state;
}

/// Takes the files that the environment names, in a program that was started with the library preloaded.
__attribute__((constructor)) void readEnvironment()
{
  const char* named = std::getenv(kelTest::RefusedRenames::ENVIRONMENT_VARIABLE);
  if (!named)
    return;
  const std::string list = named;
  Refusal& state = refusal();
  for (size_t start = 0; start <= list.size();)
  {
    const size_t end = std::min(list.find(':', start), list.size());
    if (end > start)
      state.files.push_back(list.substr(start, end - start));
    start = end + 1;
  }
}

/// Whether a rename from `from` to `to` with the flags is refused; errno is set to the cause when it is.
bool refuses(const char* from, const char* to, unsigned int flags)
{
  Refusal& state = refusal();
  std::function<void()> atRefusal;
  int cause = 0;
  {
    const std::lock_guard<std::mutex> lock(state.guard);
    const auto named = [&state](const char* name) {
      return name && std::find(state.files.begin(), state.files.end(), name) != state.files.end();
    };
    if ((!named(from) && !named(to)) || (state.cause == EINVAL && (flags & RENAME_NOREPLACE) == 0))
      return false;
    ++state.refused;
    cause = state.cause;
    atRefusal = state.atRefusal;
  }
  // Outside the guard, so that what it runs may rename too.
  if (atRefusal)
    atRefusal();
  errno = cause;
  return true;
}

}

extern "C" {

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
  if (refuses(from, to, flags))
    return -1;
  return static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
  return renameat2(fromFolder, from, toFolder, to, 0);
}

int rename(const char* from, const char* to) noexcept
{
  return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0);
}

}

namespace kelTest {

RefusedRenames::RefusedRenames(std::vector<std::string> files, int cause, std::function<void()> atRefusal)
{
  Refusal& state = refusal();
  const std::lock_guard<std::mutex> lock(state.guard);
  state.files = std::move(files);
  state.cause = cause;
  state.refused = 0;
  state.atRefusal = std::move(atRefusal);
}

RefusedRenames::~RefusedRenames()
{
  Refusal& state = refusal();
  const std::lock_guard<std::mutex> lock(state.guard);
  state.files.clear();
  state.cause = EBUSY;
  state.atRefusal = nullptr;
}

int RefusedRenames::refused() const
{
  Refusal& state = refusal();
  const std::lock_guard<std::mutex> lock(state.guard);
  return state.refused;
}

std::string RefusedRenames::preloadedLibrary()
{
  Dl_info where{};
  return ::dladdr(reinterpret_cast<void*>(&RefusedRenames::preloadedLibrary), &where) != 0 && where.dli_fname
    ? where.dli_fname : std::string();
}

}
