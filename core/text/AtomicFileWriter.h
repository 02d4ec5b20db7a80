#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <sys/types.h>

namespace kelCore
{

class LockFile;

/**
 * Replaces a file as a whole or not at all. The contents go to a new file in the
 * target's folder, which is flushed to the disk and then renamed over the target;
 * when any step fails the new file is removed and the target keeps what it held.
 * A target that is a symbolic link has the file it points to replaced, and a
 * replaced file keeps its permissions. A target that is no regular file (a
 * device, a pipe) cannot be replaced and is written in place. A target that
 * refuses to be replaced by the rename (a file mounted over another, which the
 * system reports as busy) gets the complete new file written into it where it
 * stands, and the first such write of each file in the process says so. That
 * write takes the file's lock (LockFile) as Qt's settings writers do, so that
 * two processes writing the file at once leave one whole text, and reads the
 * file back; where it fails after the file was changed, the complete new file
 * is kept beside it and the error says where. A new file of a numbered name is
 * marked complete before it is written in place (COMPLETE), so that where the
 * writer ends during that write, what it left is told for what it is. A writer made for a caller that holds the file's lock for the whole
 * of its read, change and write takes no lock of its own for that file. A file that another writer put at the
 * target's name after the write began, where there was none or in the place of the one there then, is never replaced:
 * the commit fails and keeps the new file beside it under a name of its own (LaterFile). Nor is a file that another
 * writer holds while it writes it (WriterHold: a live log's, a video's), whichever LaterFile: the commit keeps the new
 * file beside it in the same way.
 */
class AtomicFileWriter
{
public:
  /// A writer that takes the lock of a file it writes in place.
  AtomicFileWriter() = default;
  /// A writer for a caller that holds `held`, the lock of the file it writes, while it writes.
  explicit AtomicFileWriter(const LockFile& held) : heldLock_(&held) {}
  /// The same writer, whose new file has the numbered name that the suffix makes (Replacement), which a user finds,
  /// and a look for files left tells, where the writer ends before its commit.
  AtomicFileWriter(const LockFile& held, std::string numberedSuffix)
    : heldLock_(&held), numberedSuffix_(std::move(numberedSuffix))
  {
  }

  /**
   * The text of the new file while it is produced: appended pieces gather in a
   * buffer that goes to the file each time it fills, so that a long text is never
   * held whole. Once a write has failed, or when the file could not be opened,
   * the output drops what is appended and the writer reports the first cause.
   */
  class Output
  {
  public:
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    /// Appends the text; inline because savers append many short pieces.
    Output& append(std::string_view text)
    {
      if (text.size() <= CAPACITY - size_)
      {
        std::memcpy(buffer_.get() + size_, text.data(), text.size());
        size_ += text.size();
        return *this;
      }
      return appendBeyondBuffer_(text);
    }

    /// Whether the file could not be opened or a write has failed: what is appended from then on is
    /// dropped, so a producer with long work to do may stop.
    bool failed() const { return error_ != 0; }

  private:
    friend class AtomicFileWriter;

    /// The size of the buffer: large enough that the file gets few writes, small enough to stay in the cache.
    static constexpr size_t CAPACITY = 64 * 1024;

    /// An output with its buffer and no file yet.
    Output();
    /// Takes the file that was opened as `fd`; for -1 (a failed open) keeps errno as the cause.
    void attach_(int fd);
    /// Writes out the buffer and then `text`, or keeps `text` in the buffer when it fits there.
    Output& appendBeyondBuffer_(std::string_view text);
    /// Writes out what the buffer holds, or drops it after a failure.
    void flush_();
    /// Writes out the buffer, syncs the file to the disk when asked and closes it; the first
    /// cause of failure, 0 when every step succeeded.
    int close_(bool sync);

    int fd_ = -1;
    int error_ = 0;
    std::unique_ptr<char[]> buffer_;
    size_t size_ = 0;
  };

  /**
   * A standard output stream into an output, for producers that write with the stream operators: what
   * the stream is given is appended to the output, which does the buffering.
   */
  class Stream : public std::ostream
  {
  public:
    explicit Stream(Output& out);

  private:
    class Buffer : public std::streambuf
    {
    public:
      explicit Buffer(Output& out) : out_(out) {}

    protected:
      int_type overflow(int_type c) override;
      std::streamsize xsputn(const char* text, std::streamsize count) override;

    private:
      Output& out_;
    };

    Buffer buffer_;
  };

  /**
   * What a commit does with a file that came into being at the target's name after the writer began, where there was
   * none then or in the place of the one there then: another writer's save or log that ended first. KEPT leaves that
   * file as it is and fails the commit, which keeps the complete new file beside it under a name of its own,
   * "<stem>-2<extension>" ("-3" and on, the first that is free), and ends its error ". The complete new file is kept
   * as <name>": what a save does, and a log without Force Overwrite. REPLACED puts the new file in its place, as over
   * a file that was there from the start: a log with Force Overwrite. A file that was there at the start and is there
   * still is replaced either way, unless another writer holds it while it writes it.
   */
  enum class LaterFile
  {
    KEPT,
    REPLACED
  };

  /**
   * A replacement written by a library that writes a file by its name over many calls (an archive writer, a
   * file stream): made, it opens the new file (or, for a target written in place, the target), which the
   * library then writes and closes under `fileName`; `commit` puts the new file in the target's place.
   * Destroyed without a commit, it removes the new file and the target keeps what it held.
   */
  class Replacement
  {
  public:
    /// The new file has a name of new letters beside the target, or with a suffix the name the suffix makes, which a
    /// user can find where the writer ends before its commit: "<target><suffix>", else "<target><suffix>-2", "-3"
    /// and on, the first that is free. A file of a numbered name is locked until the commit has put its contents in
    /// the target, so that one left by a writer that ended before that is told from one being written (leftBeside).
    explicit Replacement(const std::string& path, const std::string& numberedSuffix = {},
      LaterFile laterFile = LaterFile::KEPT);

    /// Which file a name stands for: whether there is one of the name, and its device and inode.
    struct FileIdentity
    {
      bool exists = false;
      dev_t device = 0;
      ino_t inode = 0;

      bool operator==(const FileIdentity& other) const
      {
        return exists == other.exists && device == other.device && inode == other.inode;
      }
      bool operator!=(const FileIdentity& other) const { return !(*this == other); }
    };

    /// A new file of a numbered name that a writer which ended before its commit was done left beside its target.
    struct Left
    {
      /// The file it was to replace.
      std::string replaced;
      /// The new file.
      std::string kept;
      /// Whether the new file is complete and was being written into the target in place, as the target refuses to
      /// be replaced by a rename (its mark, COMPLETE, says so): the target may then be cut short, and the new file
      /// is its one complete copy. Otherwise the new file holds what its writer wrote, cut short, and the target what
      /// it held before.
      bool writtenInPlace = false;
      /// Whether the new file was complete (as `writtenInPlace` tells) and a later commit has put a newer file in the
      /// place of the one it was to replace (its mark, OLDER, says so, and COMPLETE is gone): the target is then whole
      /// and newer, and the new file is an older copy of it.
      bool superseded = false;

      /// What a later save tells of it: that it holds an older copy (`superseded`), the complete new file of a target
      /// that may be cut short (`writtenInPlace`), or what its writer wrote, cut short, beside a target as it was.
      std::string told() const;
    };
    /// The new files of numbered names with the suffix beside `name`, in its folder, that no writer holds, sorted by
    /// the file each was to replace and then by name.
    static std::vector<Left> leftBeside(const std::string& name, const std::string& numberedSuffix);
    /// Whether a writer, of this program or another, holds a new file of a numbered name with the suffix that is to
    /// replace `name`: a save or a log into that name is under way. A file left by a writer that ended is not held.
    static bool heldBeside(const std::string& name, const std::string& numberedSuffix);
    /// Removes the new file when it was not committed.
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    /// The name under which the new file is written; empty when it could not be opened.
    const std::string& fileName() const { return fileName_; }
    /// When the new file could not be opened: the error that names the file and the cause, as `commit` gives
    /// it; empty when it was opened.
    std::string openFailure() const;
    /// When the new file could not be opened: the cause (an errno value); 0 when it was opened.
    int openError() const { return fileName_.empty() ? output_.error_ : 0; }
    /// Syncs what was written under `fileName` to the disk and renames the new file over the target, or copies it
    /// into a target that refuses the rename; false, with `error` naming the file and the cause, when any step
    /// failed. A commit that failed (the sync, the rename) leaves the new file for `keep`, and the destructor
    /// removes it; where a copy into a target written in place failed part-way, it is kept at once, and the error
    /// ends ". The complete new file is kept as <name>". Called once, after the library closed the file.
    bool commit(std::string& error);
    /// Leaves the new file where it stands, uncommitted or of a commit that failed, for a writer that keeps what
    /// it wrote: the target keeps what it held. The name of the kept file, also of one that the commit kept beside a
    /// later file at the target's name (LaterFile::KEPT); empty where there is no new file (none was opened, it was
    /// committed or kept already, or the target is written in place).
    std::string keep();
    /// Whether the commit kept the complete new file under a name of its own beside another writer's file at the
    /// target's name, which it left as it is.
    bool keptBesideAnotherFile() const { return keptBesideLaterFile_; }

  private:
    /// The producer form of `write` appends to the output.
    friend class AtomicFileWriter;

    /// The path as the caller named it, for the error.
    const std::string path_;
    /// The file that the replacement replaces: the end of a chain of links, or the path.
    const std::string target_;
    const bool inPlace_;
    /// The suffix of the new file's numbered name, which a look for files left tells; empty for a name of new letters.
    const std::string numberedSuffix_;
    /// Whether a file that comes into being at the target's name before the commit is left as it is: the caller does
    /// not have it replaced (LaterFile).
    const bool keepsLaterFile_;
    /// The file at the target's name when the replacement was made: the one file there that the commit replaces.
    const FileIdentity startFile_;
    /// The lock of the target that the caller holds; none when the in-place write takes it.
    const LockFile* heldLock_ = nullptr;
    /// The new file opened, which the producer form writes through and the commit syncs.
    Output output_;
    std::string fileName_;
    /// Whether a new file beside the target is still to be renamed or removed.
    bool newFile_;
    /// Whether the commit kept the new file under a name of its own beside a later file at the target's name.
    bool keptBesideLaterFile_ = false;
  };

  /// The suffix of the new file of a replacement that a user may find where the program ends before its commit,
  /// which says what the file is.
  static constexpr const char* UNFINISHED = ".unfinished";
  /// What the name of the mark of a complete new file of a numbered name adds to the file's ("<name>.complete"): an
  /// empty file made before the new file is written into its target in place and removed once the target holds it.
  static constexpr const char* COMPLETE = ".complete";
  /// What the name of the mark of an older copy adds to the name of a new file of a numbered name ("<name>.older"):
  /// the mark COMPLETE of a new file left beside its target, renamed by a later commit into that target.
  static constexpr const char* OLDER = ".older";

  /// The error of a file that could not be written: "Could not write <path>: <the system's text of the cause>".
  static std::string failure(const std::string& path, int cause);
  /// The same error with a cause given as text, where a library tells it rather than the system.
  static std::string failure(const std::string& path, const std::string& cause);
  /// The system's text of the cause in an error that `failure` made for `path`, for a caller that names the file
  /// itself; the error as it stands when it is not of that form.
  static std::string causeOf(const std::string& error, const std::string& path);

  /// Why no file of `bytes` bytes can be written beside `path` now, for a writer that failed and was not told why
  /// (a library's): a trial file "<file>.writable-trial.XXXXXX" (six letters that make the name new; <file> is what a
  /// write of `path` replaces) is made beside it, written as `write` writes one and removed. It is not synced, as
  /// the room is taken when the bytes are written. The trial files that a process ending during its trial left
  /// there are removed first. The system's text of the first cause ("No space left on device"); empty when one can
  /// be written.
  static std::string whyNotWritableBeside(const std::string& path, size_t bytes);

  /// Replaces `path` with `contents`; false, with `error` naming the file and the cause, when it could not.
  bool write(const std::string& path, std::string_view contents, std::string& error) const;
  /// Replaces `path` with the text that `produce` appends to the output, as the form above does.
  /// `produce` runs even when the file cannot be opened or written, so that it reports what it
  /// reports in any case; its text is then dropped. When `produce` throws, the new file is removed,
  /// the target keeps what it held and the exception passes on.
  bool write(const std::string& path, const std::function<void(Output&)>& produce, std::string& error) const;

private:
  const LockFile* heldLock_ = nullptr;
  /// The suffix of the new file's numbered name; empty for a name of new letters.
  std::string numberedSuffix_;
};

}
