#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include "core/text/AtomicFileWriter.h"
#include "core/text/WriterHold.h"
#include "plugins/common/zip/ozipfile.h"
#include "plugins/common/zip/ozipstream.h"
#include "plugins/filewriter/asiwriter/CauseKeepingBuffer.h"

namespace FileWriterLib
{

/**
 * Where the ASI writer writes a scenario: a plain file, or for a name ending in ".zip" (in any letter case)
 * the single member "<name>.asi" of a new zip archive. Every file begins with the mode line and an empty
 * line. Failures to open or write a file are reported, naming the file and the cause where the system gives
 * one, as errors on the host's console for a save and on the plug-in's debug output for a live log (whose
 * caller reports its file by name), and by the results of `open` and `close`.
 */
class AsiOutputFile
{
public:
  /// How the output reaches its file. A save writes a new file beside the old one, "<name>.unfinished" (or "-2",
  /// "-3" and on), and puts it in the old one's place when it closes complete, so that a failed save leaves the
  /// old file as it was; a save first tells of each such file that an earlier save into the folder left when the
  /// program ended before it was complete (tellUnfinishedSaves). A live log
  /// writes into the named file itself as data arrives, so that a long session keeps what it logged on the
  /// disk even when it ends abruptly; it holds the file while it writes (kelCore::WriterHold), and a file that
  /// another log holds is not opened, and left as it is; a save into the name of a file that a writer holds keeps its
  /// complete new file beside it under a name of its own (kelCore::AtomicFileWriter).
  enum class Writing
  {
    SAVE,
    LIVE_LOG
  };

  explicit AsiOutputFile(Writing writing);
  /// Closes an output still attached.
  ~AsiOutputFile();
  AsiOutputFile(const AsiOutputFile&) = delete;
  AsiOutputFile& operator=(const AsiOutputFile&) = delete;

  /// 0 when the output is open; −1 while an output is still attached; −2 when the file or member cannot be
  /// opened, and the unusable output then stays attached until `close`.
  int open(const std::string& fileName);
  /// 0 when everything written reached the file (for a save: and replaced the old one); −1 without an
  /// attached output; −2 when the file, the archive member or the archive's directory could not be written
  /// completely (a full disk), and a save then leaves the old file as it was.
  int close();
  /// Releases an attached output without committing it: a save's new file is removed and the old file stays
  /// as it was; a live log's file keeps what was written into it.
  void abandon();

  /// Whether an output is attached, even one that failed to open.
  bool isAttached() const;
  /// Whether a write into the attached output failed: nothing written after it reaches the file.
  bool writeFailed() const;
  /// Marks the start of what is written at the scenario time, where it differs from the last mark's: once the buffer
  /// passed on what followed a mark, the lines of every time before that mark's have reached the file.
  void markTime(double time);
  /// The latest scenario time all of whose lines reached the file; −1 while none did.
  double keptThrough() const { return keptThrough_; }
  /// The attached output; only valid while `isAttached`.
  std::ostream& stream();
  /// Flushes a live log's output where the system time (kelCore::getCoarseSystemTime) lies LIVE_LOG_FLUSH_INTERVAL, less
  /// that clock's tick, or more after its last flush, or before it, or where it was not flushed since it opened: a kill
  /// ends a log at a moment of the wall clock, so what it loses is bounded by wall-clock time however fast the scenario
  /// time runs, and a clock set back does not stop the flushes. A save is not flushed before its close.
  void flushWhenDue();
  /// Flushes a live log's output now, whatever the time since its last flush; a save's not.
  void flush();
  /// The directory part of the name last opened, with '/' separators.
  const std::string& directory() const;

private:
  /// Reports a failure: an error on the console for a save, the debug output for a live log.
  void reportFailure_(const std::string& text) const;
  /// Closes the plain file or the archive member and then the archive; whether each step succeeded.
  bool closeFile_();

  const Writing writing_;
  /// The system's cause of the first write or close of the output that failed; 0 while none did.
  int writeCause_ = 0;
  /// The new file of a save, which outlives the archive and the buffers that write it by its name.
  std::unique_ptr<kelCore::AtomicFileWriter::Replacement> replacement_;
  /// A live log's hold on its file while it writes it, so that another program's log does not write into it too.
  std::unique_ptr<kelCore::WriterHold> hold_;
  std::unique_ptr<zip::ozipfile> archive_;
  /// The archive member's buffer, destroyed before the archive it writes into; or the plain file's.
  std::unique_ptr<CauseKeepingBuffer<zip::ozipbuf>> member_;
  std::unique_ptr<CauseKeepingBuffer<std::filebuf>> file_;
  /// The stream over the member's or the file's buffer.
  std::unique_ptr<std::ostream> stream_;
  /// The name last opened, which a failure names.
  std::string fileName_;
  std::string directory_;
  /// Whether the attached output failed to open, which `open` reported.
  bool failedToOpen_ = false;
  /// The buffer's count of what it passed on (CauseKeepingBuffer::passedOn) when last marked, the time of that mark,
  /// and the time of the mark before which everything written reached the file.
  unsigned long passedOnAtMark_ = 0;
  double markedTime_ = -1.0;
  /// The time of the mark before the last one: all its lines were written before the last mark.
  double timeBeforeMark_ = -1.0;
  double keptThrough_ = -1.0;
  /// The system time of a live log's last flush; none since the output opened.
  std::optional<double> lastFlush_;
};

}
