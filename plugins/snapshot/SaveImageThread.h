#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <OpenThreads/Thread>

namespace UTILS {
struct OpenGLSnapShotInfo;
}

/// The work order of one saving thread: the picture read back and where and as what to write it.
struct SaveImageJob
{
  SaveImageJob(std::unique_ptr<UTILS::OpenGLSnapShotInfo> picture, const std::string& fileName,
    const std::string& extension);
  ~SaveImageJob();
  SaveImageJob(const SaveImageJob&) = delete;
  SaveImageJob& operator=(const SaveImageJob&) = delete;

  std::unique_ptr<UTILS::OpenGLSnapShotInfo> info;
  int width;
  int height;
  std::string fileName;
  /// The name of the intermediate in-memory dataset.
  std::string memDatasetName = "2";
  /// The file type as an extension with its leading dot.
  std::string extension;
};

/// Writes one snapshot's image file off the drawing thread. The snapshot engine starts it, polls
/// isRunning, then reads the success flag and the file name and deletes the thread.
class SaveImageThread : public OpenThreads::Thread
{
public:
  /// Writes the encoded picture to the file, or says why it could not; runs on the saving thread.
  using Write = std::function<bool(const std::string& fileName, std::string_view picture, std::string& error)>;

  /// The thread writes the job's picture with `write`.
  SaveImageThread(std::unique_ptr<SaveImageJob> job, const std::string& fileName, Write write = writeWhole);
  /// Waits for a started thread.
  ~SaveImageThread() override;
  SaveImageThread(const SaveImageThread&) = delete;
  SaveImageThread& operator=(const SaveImageThread&) = delete;

  /// Starts the thread; the destructor then waits for it.
  int start();
  void run() override;
  /// Replaces the file with the picture whole, or leaves it as it was.
  static bool writeWhole(const std::string& fileName, std::string_view picture, std::string& error);

  /// Whether the image was written; read once isRunning answered false. Written on the saving
  /// thread and read on the engine's, hence atomic.
  bool success() const { return success_; }
  /// Why the image was not written, naming the file where the write failed; read once isRunning answered false.
  const std::string& error() const { return error_; }
  const std::string& fileName() const { return fileName_; }

private:
  bool started_ = false;
  std::atomic<bool> success_{false};
  /// Written on the saving thread before it ends.
  std::string error_;
  /// Freed by the thread once the file is written.
  std::unique_ptr<SaveImageJob> job_;
  std::string fileName_;
  const Write write_;
};
