#include "core/text/AtomicFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include "core/text/LockFile.h"
#include "core/text/RegularFile.h"
#include "core/text/WriterHold.h"
#include "kelNotify/Notify.h"

namespace kelCore
{

namespace
{

/// The most links the system follows in one chain.
constexpr int MOST_LINKS_FOLLOWED = 40;
/// What the name of a trial file of whyNotWritableBeside adds to the name of the file it is made beside.
const char TRIAL_SUFFIX[] = ".writable-trial.";
/// The letters that make each new name new.
constexpr size_t NEW_NAME_LETTERS = 6;
/// The bytes copied at a time into a file written in place.
constexpr size_t COPY_BLOCK = 64 * 1024;
/// How long the in-place write of a file waits while another process holds its lock, in milliseconds. A writer holds
/// the lock for the copy of one file and a stale lock is taken over at once, so a live writer of this host lets go
/// well within it; saves run on the window's thread, which stays still for the wait, so it is kept short of the time
/// after which a window that does not answer is taken as hung, and a lock still held then fails the save with
/// "another process holds its lock file <name>".
constexpr int IN_PLACE_LOCK_WAIT = 2000;
/// The letters a new name is made of.
constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// The file that writing `path` replaces: the end of a chain of symbolic links, also one that leads to no file yet,
/// so that the user's link stays and the file is made where it leads; `path` itself for no link, or a chain that
/// loops.
std::string replacedFile(const std::string& path)
{
  std::string file = path;
  for (int followed = 0; followed <= MOST_LINKS_FOLLOWED; ++followed)
  {
    struct stat status;
    if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
      return file;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(file.c_str(), target, sizeof(target));
    if (length <= 0 || static_cast<size_t>(length) >= sizeof(target))
      return path;
    // A relative target is read from the link's folder.
    const size_t slash = file.rfind('/');
    file = target[0] == '/' || slash == std::string::npos ? std::string(target, static_cast<size_t>(length))
                                                          : file.substr(0, slash + 1) +
                                                              std::string(target, static_cast<size_t>(length));
  }
  return path;
}

/// The name of the mark beside a new file of a numbered name that says the file is complete and is being written into
/// its target in place (markComplete).
std::string markOf(const std::string& newFile)
{
  return newFile + AtomicFileWriter::COMPLETE;
}

/// Creates a file of a new name beside `target` ("<target><infix>XXXXXX") with the permissions `mode` leaves under
/// the file-creation mask; -1, with errno set, when none could be made. A numbered name is "<target><infix>", or
/// else "<target><infix>-2", "-3" and on, the first that is free; the marks of a free one (COMPLETE, OLDER) are of a
/// file that is gone and go before the name is taken, so that they never say anything of a new file of the name.
int createBeside(const std::string& target, mode_t mode, std::string& created, const std::string& infix = ".",
  bool numbered = false)
{
  thread_local std::mt19937 names{std::random_device()()};
  std::uniform_int_distribution<size_t> letter(0, sizeof(LETTERS) - 2);
  for (int attempt = 0; attempt < 100; ++attempt)
  {
    created = target + infix;
    if (numbered && attempt > 0)
      created += "-" + std::to_string(attempt + 1);
    for (size_t i = 0; !numbered && i < NEW_NAME_LETTERS; ++i)
      created += LETTERS[letter(names)];
    struct stat status;
    if (numbered && ::lstat(created.c_str(), &status) != 0 && errno == ENOENT)
      for (const char* mark : {AtomicFileWriter::COMPLETE, AtomicFileWriter::OLDER})
        ::unlink((created + mark).c_str());
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

/// Opens a file of a new name beside `target`, with the permissions of the file it replaces or else those a
/// new file gets; -1 when none could be made. A replacement is created readable by its owner only and given
/// the old file's permissions after, so that no one whom the old file keeps out can open the new one in
/// between. A new file is created 0666 and the kernel applies the file-creation mask, which the process
/// could only learn by changing it.
int openTemporary(const std::string& target, std::string& temporary, const std::string& numberedSuffix = {})
{
  struct stat status;
  const bool replaces = ::stat(target.c_str(), &status) == 0;
  const bool numbered = !numberedSuffix.empty();
  const int fd = createBeside(target, replaces ? 0600 : 0666, temporary, numbered ? numberedSuffix : ".", numbered);
  if (fd < 0)
    return -1;
  if (replaces && ::fchmod(fd, status.st_mode & 07777) != 0)
  {
    const int cause = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = cause;
    return -1;
  }
  return fd;
}

/// Whether there is a file (or a link, or anything else) of the name.
bool exists(const std::string& name)
{
  struct stat status;
  return ::lstat(name.c_str(), &status) == 0;
}

/// The name of the file that a new file of a numbered name replaces: its own up to the suffix; empty where the name
/// has no such suffix after a name of its own ("<name><suffix>", or "-2", "-3" and on after it).
std::string replacedBy(const std::string& name, const std::string& suffix)
{
  const size_t mark = name.rfind(suffix);
  if (mark == std::string::npos || mark == 0)
    return {};
  const std::string number = name.substr(mark + suffix.size());
  const bool numbered = number.size() > 1 && number[0] == '-' &&
    std::all_of(number.begin() + 1, number.end(), [](char c) { return c >= '0' && c <= '9'; });
  return number.empty() || numbered ? name.substr(0, mark) : std::string();
}

/// Calls `found` with each regular file in the folder of `name` whose name is numbered with the suffix, with the name
/// (in that folder) of the file it was to replace.
template <typename Found>
void forEachNumberedBeside(const std::string& name, const std::string& suffix, Found found)
{
  const std::filesystem::path folder = std::filesystem::path(name).parent_path();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error))
  {
    const std::string replaced = replacedBy(entry.path().filename().string(), suffix);
    std::error_code notFile;
    if (!replaced.empty() && entry.is_regular_file(notFile))
      found(entry.path().string(), (entry.path().parent_path() / replaced).string());
  }
}

/// Marks each complete new file left beside `target` (one of a numbered name with the suffix, with its mark COMPLETE,
/// that no writer holds) as an older copy: a commit has just put a newer file in the target's place, which is then
/// whole. The mark COMPLETE becomes OLDER; where that fails the copy stays told as the complete one, as before.
void markOlderCopies(const std::string& target, const std::string& suffix)
{
  const std::string targetName = std::filesystem::path(target).filename().string();
  forEachNumberedBeside(target, suffix, [&](const std::string& kept, const std::string& replaced) {
    if (std::filesystem::path(replaced).filename() == targetName && exists(markOf(kept)) && !WriterHold::isHeld(kept))
      ::rename(markOf(kept).c_str(), (kept + AtomicFileWriter::OLDER).c_str());
  });
}

/// Renames `from` to `to` unless a file of that name exists, which is then left as it is: 0, EEXIST where the name is
/// taken, or the cause. A file system that cannot make the rename depend on that (the system answers EINVAL) has the
/// name looked at first, which leaves a moment between the look and the rename.
int renameUnlessTaken(const std::string& from, const std::string& to)
{
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL)
    return errno;
  struct stat status;
  if (::lstat(to.c_str(), &status) == 0)
    return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// The identity of the file of the name; none where there is no file of it.
AtomicFileWriter::Replacement::FileIdentity identityOf(const std::string& name)
{
  struct stat status;
  if (::lstat(name.c_str(), &status) != 0)
    return {};
  return {true, status.st_dev, status.st_ino};
}

/// Renames `from` to `to` where `to` is still the file `atStart` says was there when the writer began, or where no
/// file is there: 0, EEXIST where another file has taken the name since (another writer's that ended first, also one
/// that replaced the file of the start), which is then left as it is, or the cause. The look at the name and the rename
/// of a file that was there at the start leave a moment between them.
int renameUnlessAnotherFileCame(const std::string& from, const std::string& to,
  const AtomicFileWriter::Replacement::FileIdentity& atStart)
{
  const AtomicFileWriter::Replacement::FileIdentity now = identityOf(to);
  if (!now.exists)
    return renameUnlessTaken(from, to);
  if (now != atStart)
    return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// Keeps the complete new file `newFile`, whose target's name another file took while it was written, under a name of
/// its own beside the target: "<stem>-2<extension>", "-3" and on, the first that is free. The name it is kept under;
/// `newFile` where no name of its own could be taken.
std::string keepUnderOwnName(const std::string& newFile, const std::string& target)
{
  const std::filesystem::path path(target);
  for (int number = 2; number < 100; ++number)
  {
    const std::string own =
      (path.parent_path() / (path.stem().string() + "-" + std::to_string(number) + path.extension().string())).string();
    const int cause = renameUnlessTaken(newFile, own);
    if (cause == 0)
      return own;
    if (cause != EEXIST)
      break;
  }
  return newFile;
}

/// Opens the new file that replaces `target`, as openTemporary does; -1 with errno EISDIR for a folder of the name,
/// which no file can replace, so that the writer is told before anything is written.
int openBeside(const std::string& target, std::string& temporary, const std::string& numberedSuffix)
{
  struct stat status;
  if (::stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
  {
    errno = EISDIR;
    return -1;
  }
  return openTemporary(target, temporary, numberedSuffix);
}

/// What `failure` writes before the system's text of the cause.
std::string failurePrefix(const std::string& path)
{
  return "Could not write " + path + ": ";
}

bool writeAll(int fd, const char* next, size_t left)
{
  while (left > 0)
  {
    const ssize_t written = ::write(fd, next, left);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
    {
      if (written == 0)
        errno = ENOSPC;
      return false;
    }
    next += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

/// Whether `name` is `prefix` followed by the letters of a new name, as createBeside makes it.
bool isNewNameOf(const std::string& name, const std::string& prefix)
{
  return name.size() == prefix.size() + NEW_NAME_LETTERS && name.compare(0, prefix.size(), prefix) == 0 &&
    name.find_first_not_of(LETTERS, prefix.size()) == std::string::npos;
}

/// Removes the trial files that whyNotWritableBeside left beside `target` in a process that ended during its trial:
/// the names of `target` with TRIAL_SUFFIX and the six letters of a new name.
void removeEarlierTrials(const std::string& target)
{
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + TRIAL_SUFFIX;
  DIR* const listing = ::opendir(folder.c_str());
  if (!listing)
    return;
  while (const dirent* entry = ::readdir(listing))
  {
    const std::string name = entry->d_name;
    if (isNewNameOf(name, prefix))
      ::unlinkat(::dirfd(listing), name.c_str(), 0);
  }
  ::closedir(listing);
}

/// Copies the complete new file `from` into `to` where it stands, for a target that refuses to be replaced by a
/// rename. The room for the new bytes is taken first where the file system can, so that a disk without it leaves the
/// target as it was; the target is then written from its start, cut to the new length and synced. 0 when every step
/// succeeded, else the first cause; `touched` tells whether the target was written at all, as a write that fails
/// after its first bytes leaves it incomplete.
int copyInPlace(const std::string& from, const std::string& to, bool& touched)
{
  touched = false;
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0)
    return errno;
  const int out = ::open(to.c_str(), O_WRONLY | O_CLOEXEC);
  int cause = out < 0 ? errno : 0;
  struct stat status;
  if (cause == 0 && ::fstat(in, &status) != 0)
    cause = errno;
  // A file system that cannot take the room ahead is written all the same, as a new file would be.
  if (cause == 0 && status.st_size > 0 && ::fallocate(out, FALLOC_FL_KEEP_SIZE, 0, status.st_size) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS)
    cause = errno;
  const std::unique_ptr<char[]> block(new char[COPY_BLOCK]);
  while (cause == 0)
  {
    const ssize_t got = ::read(in, block.get(), COPY_BLOCK);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
    {
      cause = got < 0 ? errno : 0;
      break;
    }
    touched = true;
    if (!writeAll(out, block.get(), static_cast<size_t>(got)))
      cause = errno;
  }
  touched = touched || (cause == 0 && status.st_size == 0);
  if (cause == 0 && (::ftruncate(out, status.st_size) != 0 || ::fsync(out) != 0))
    cause = errno;
  if (out >= 0 && ::close(out) != 0 && cause == 0)
    cause = errno;
  ::close(in);
  return cause;
}

/// Whether the two files hold the same bytes; false when either cannot be read.
bool sameContents(const std::string& first, const std::string& second)
{
  RegularFileStream one(first);
  RegularFileStream other(second);
  if (!one.is_open() || !other.is_open())
    return false;
  const std::unique_ptr<char[]> blocks(new char[2 * COPY_BLOCK]);
  char* const mine = blocks.get();
  char* const theirs = mine + COPY_BLOCK;
  while (true)
  {
    one.read(mine, COPY_BLOCK);
    other.read(theirs, COPY_BLOCK);
    if (one.gcount() != other.gcount() || std::memcmp(mine, theirs, static_cast<size_t>(one.gcount())) != 0)
      return false;
    if (one.gcount() < static_cast<std::streamsize>(COPY_BLOCK))
      return one.eof() && other.eof() && !one.bad() && !other.bad();
  }
}

/// Marks the new file `newFile` as complete and about to be written into its target in place, so that where the
/// writer ends before the target has the new contents, the next look for files left (leftBeside) tells the new file
/// as the complete one and the target as what may be cut short: an empty file of the mark's name (markOf), with its
/// folder synced, so that it outlasts a crash of the machine as the new file does. 0, or the cause.
int markComplete(const std::string& newFile)
{
  const std::string mark = markOf(newFile);
  const int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    return errno;
  int cause = ::close(fd) == 0 ? 0 : errno;
  const size_t slash = mark.rfind('/');
  const int folder = ::open(slash == std::string::npos ? "." : mark.substr(0, slash + 1).c_str(),
    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (cause == 0 && (folder < 0 || ::fsync(folder) != 0))
    cause = errno;
  if (folder >= 0)
    ::close(folder);
  if (cause != 0)
    ::unlink(mark.c_str());
  return cause;
}

/// Writes the complete new file `from` into the target `to` that refuses to be replaced, under the target's lock, so
/// that two processes that write it at once leave one whole text, and reads the target back. Empty when it holds the
/// new file's bytes, else the cause as text; `kept` is set when the target may have been changed without being
/// completed, and the new file is then its only complete copy. The lock is not taken where it is `held` already. A new
/// file that the next save tells where it is left (`marked`, one of a numbered name) is marked complete before the
/// target is written (markComplete); the target is left as it was where the mark cannot be made.
std::string writeInPlace(const std::string& from, const std::string& to, const LockFile* held, bool marked,
  bool& kept)
{
  kept = false;
  std::optional<LockFile> lock;
  if (!held || held->fileName() != to + ".lock")
    lock.emplace(to, IN_PLACE_LOCK_WAIT);
  if (lock && !lock->held())
    return lock->error();
  if (const int unmarked = marked ? markComplete(from) : 0; unmarked != 0)
    return std::strerror(unmarked);
  bool touched = false;
  const int cause = copyInPlace(from, to, touched);
  kept = touched;
  if (cause != 0)
    return std::strerror(cause);
  if (!sameContents(from, to))
    return "it does not hold the new contents when read back";
  kept = false;
  return {};
}

/// Says, the first time in the process that `target` is written in place, that it cannot be replaced and why.
void sayWrittenInPlace(const std::string& path, const std::string& target)
{
  static std::mutex guard;
  static std::set<std::string> said;
  {
    const std::lock_guard<std::mutex> lock(guard);
    if (!said.insert(target).second)
      return;
  }
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "The file " << path << " cannot be replaced by a new file ("
      << std::strerror(EBUSY) << "), as a file mounted over another cannot: it is written in place, where a write "
      "that fails part-way leaves it incomplete." << std::endl;
}

/// Whether the target exists as something other than a regular file or a folder (a device, a pipe),
/// which cannot be replaced by a new file and is written in place.
bool isWrittenInPlace(const std::string& target)
{
  struct stat status;
  return ::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

}

AtomicFileWriter::Output::Output()
  : buffer_(new char[CAPACITY])
{
}

AtomicFileWriter::Output::~Output()
{
  if (fd_ >= 0)
    ::close(fd_);
}

void AtomicFileWriter::Output::attach_(int fd)
{
  fd_ = fd;
  if (fd < 0)
    error_ = errno;
}

AtomicFileWriter::Output& AtomicFileWriter::Output::appendBeyondBuffer_(std::string_view text)
{
  flush_();
  if (text.size() < CAPACITY)
  {
    std::memcpy(buffer_.get(), text.data(), text.size());
    size_ = text.size();
  }
  else if (error_ == 0 && !writeAll(fd_, text.data(), text.size()))
    error_ = errno;
  return *this;
}

void AtomicFileWriter::Output::flush_()
{
  if (error_ == 0 && size_ > 0 && !writeAll(fd_, buffer_.get(), size_))
    error_ = errno;
  size_ = 0;
}

int AtomicFileWriter::Output::close_(bool sync)
{
  flush_();
  if (error_ == 0 && sync && ::fsync(fd_) != 0)
    error_ = errno;
  const int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && ::close(fd) != 0 && error_ == 0)
    error_ = errno;
  return error_;
}

AtomicFileWriter::Stream::Stream(Output& out)
  : std::ostream(nullptr),
    buffer_(out)
{
  rdbuf(&buffer_);
}

AtomicFileWriter::Stream::Buffer::int_type AtomicFileWriter::Stream::Buffer::overflow(int_type c)
{
  if (!traits_type::eq_int_type(c, traits_type::eof()))
  {
    const char character = traits_type::to_char_type(c);
    out_.append(std::string_view(&character, 1));
  }
  return traits_type::not_eof(c);
}

std::streamsize AtomicFileWriter::Stream::Buffer::xsputn(const char* text, std::streamsize count)
{
  out_.append(std::string_view(text, static_cast<size_t>(count)));
  return count;
}

std::string AtomicFileWriter::failure(const std::string& path, int cause)
{
  return failure(path, std::string(std::strerror(cause)));
}

std::string AtomicFileWriter::failure(const std::string& path, const std::string& cause)
{
  return failurePrefix(path) + cause;
}

std::string AtomicFileWriter::causeOf(const std::string& error, const std::string& path)
{
  const std::string prefix = failurePrefix(path);
  return error.compare(0, prefix.size(), prefix) == 0 ? error.substr(prefix.size()) : error;
}

std::string AtomicFileWriter::whyNotWritableBeside(const std::string& path, size_t bytes)
{
  const std::string target = replacedFile(path);
  removeEarlierTrials(target);
  std::string probe;
  const int fd = createBeside(target, 0600, probe, TRIAL_SUFFIX);
  if (fd < 0)
    return std::strerror(errno);
  // The file system takes the room for the bytes when they are written; a sync would only wait for the disk.
  const std::string block(std::min(bytes, Output::CAPACITY), '\0');
  bool written = true;
  for (size_t left = bytes; written && left > 0; left -= std::min(left, block.size()))
    written = writeAll(fd, block.data(), std::min(left, block.size()));
  const int cause = errno;
  const bool closed = ::close(fd) == 0;
  const int closeCause = errno;
  ::unlink(probe.c_str());
  if (!written)
    return std::strerror(cause);
  return closed ? std::string() : std::strerror(closeCause);
}

bool AtomicFileWriter::write(const std::string& path, std::string_view contents, std::string& error) const
{
  return write(path, [contents](Output& out) { out.append(contents); }, error);
}

bool AtomicFileWriter::write(const std::string& path, const std::function<void(Output&)>& produce,
  std::string& error) const
{
  // A producer that throws destroys the replacement uncommitted, which removes the new file.
  Replacement replacement(path, numberedSuffix_);
  replacement.heldLock_ = heldLock_;
  produce(replacement.output_);
  return replacement.commit(error);
}

AtomicFileWriter::Replacement::Replacement(const std::string& path, const std::string& numberedSuffix,
  LaterFile laterFile)
  : path_(path),
    target_(replacedFile(path)),
    inPlace_(isWrittenInPlace(target_)),
    numberedSuffix_(numberedSuffix),
    keepsLaterFile_(laterFile == LaterFile::KEPT),
    startFile_(identityOf(target_))
{
  std::string temporary;
  output_.attach_(inPlace_ ? ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)
                           : openBeside(target_, temporary, numberedSuffix));
  if (output_.fd_ >= 0)
    fileName_ = inPlace_ ? target_ : temporary;
  newFile_ = !inPlace_ && output_.fd_ >= 0;
  // Only another program's look for files left behind may hold the new file, shared and for a moment, which the
  // lock waits out rather than leave the file unlocked.
  if (newFile_ && !numberedSuffix_.empty())
    ::flock(output_.fd_, LOCK_EX);
}

std::string AtomicFileWriter::Replacement::Left::told() const
{
  if (superseded)
    return kept + " holds an older copy of " + replaced + ", which a later save has written since.";
  if (writtenInPlace)
    return "A save of " + replaced + " did not finish writing the complete new file into it in place, as " + replaced +
      " cannot be replaced by a new file: " + replaced + " may be cut short, and " + kept +
      " holds the complete new file.";
  return "A save of " + replaced + " ended before it was complete; what it wrote, cut short, is kept in " + kept + ".";
}

std::vector<AtomicFileWriter::Replacement::Left> AtomicFileWriter::Replacement::leftBeside(const std::string& name,
  const std::string& numberedSuffix)
{
  std::vector<Left> found;
  forEachNumberedBeside(name, numberedSuffix, [&found](const std::string& kept, const std::string& replaced) {
    if (!WriterHold::isHeld(kept))
      found.push_back({replaced, kept, exists(markOf(kept)), exists(kept + OLDER)});
  });
  std::sort(found.begin(), found.end(), [](const Left& one, const Left& other) {
    return std::tie(one.replaced, one.kept) < std::tie(other.replaced, other.kept);
  });
  return found;
}

bool AtomicFileWriter::Replacement::heldBeside(const std::string& name, const std::string& numberedSuffix)
{
  const std::filesystem::path named = std::filesystem::path(name).filename();
  bool held = false;
  forEachNumberedBeside(name, numberedSuffix, [&](const std::string& kept, const std::string& replaced) {
    held = held || (std::filesystem::path(replaced).filename() == named && WriterHold::isHeld(kept));
  });
  return held;
}

AtomicFileWriter::Replacement::~Replacement()
{
  if (newFile_)
    ::unlink(fileName_.c_str());
}

std::string AtomicFileWriter::Replacement::openFailure() const
{
  return openError() != 0 ? failure(path_, openError()) : std::string();
}

std::string AtomicFileWriter::Replacement::keep()
{
  if (!newFile_)
    return keptBesideLaterFile_ ? fileName_ : std::string();
  newFile_ = false;
  // The kept file is written no more: its lock goes, so that a reader may open it and a look for files left finds it.
  if (output_.fd_ >= 0)
    ::flock(output_.fd_, LOCK_UN);
  return fileName_;
}

bool AtomicFileWriter::Replacement::commit(std::string& error)
{
  const bool numbered = !numberedSuffix_.empty();
  // The lock of a new file of a numbered name is held on a second descriptor of the file until the target has the new
  // contents, so that a look for files left (leftBeside) meanwhile does not take the file for one left.
  const int lockHeld = numbered && newFile_ ? ::fcntl(output_.fd_, F_DUPFD_CLOEXEC, 0) : -1;
  int cause = output_.close_(!inPlace_);
  bool renamed = false;
  bool kept = false;
  std::string failedStep;
  if (cause == 0 && newFile_)
  {
    // A file that another writer holds while it writes it (a live log's, a video's) is not yet whole and is that
    // writer's: it is never replaced, also where a file there at the start would be.
    std::string leftAsItIs =
      WriterHold::isHeld(target_) ? std::string(WriterHold::HELD_BY_ANOTHER) + ", and it is left as it is" : "";
    int renameCause = 0;
    if (leftAsItIs.empty())
    {
      if (keepsLaterFile_)
        renameCause = renameUnlessAnotherFileCame(fileName_, target_, startFile_);
      else if (::rename(fileName_.c_str(), target_.c_str()) != 0)
        renameCause = errno;
      if (renameCause == EEXIST && keepsLaterFile_)
        leftAsItIs = "another file of that name came into being while it was written, and is left as it is";
    }
    renamed = leftAsItIs.empty() && renameCause == 0;
    // A file mounted over another (one file of a home kept elsewhere) refuses to be replaced as busy: the complete
    // new file is then written into it where it stands.
    if (renameCause == EBUSY)
    {
      sayWrittenInPlace(path_, target_);
      failedStep = writeInPlace(fileName_, target_, heldLock_, numbered, kept);
    }
    else if (!leftAsItIs.empty())
    {
      // Another writer's file holds the name: both files stay, each under a name of its own.
      fileName_ = keepUnderOwnName(fileName_, target_);
      failedStep = leftAsItIs;
      kept = true;
      keptBesideLaterFile_ = true;
    }
    else if (!renamed)
      cause = renameCause;
  }
  const bool committed = cause == 0 && failedStep.empty();
  // The copy written into the target in place has done its work, and then its mark: a mark left without its file says
  // nothing. A target that a failed write in place left as it was has the new file's mark go too.
  if (committed && newFile_ && !renamed)
    ::unlink(fileName_.c_str());
  if (numbered && !renamed && !kept)
    ::unlink(markOf(fileName_).c_str());
  if (lockHeld >= 0)
    ::close(lockHeld);
  // The target now holds a newer file than any copy left of it.
  if (committed && numbered)
    markOlderCopies(target_, numberedSuffix_);
  // A commit that failed leaves the new file to `keep`, or to the destructor, which removes it.
  if (committed || renamed || kept)
    newFile_ = false;
  if (committed)
    return true;
  error = failure(path_, failedStep.empty() ? std::string(std::strerror(cause)) : failedStep);
  // The new file is the one complete copy of what was written: beside a target written part-way, or beside another
  // writer's file.
  if (kept)
    error += ". The complete new file is kept as " + fileName_;
  return false;
}

}
