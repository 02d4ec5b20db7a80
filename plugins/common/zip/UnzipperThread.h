#pragma once

#include <OpenThreads/Thread>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace UTILS
{

class Unzipper;

/**
 * Runs one extraction of an unzipper on a worker thread, with its callbacks
 * switched off. A cancel is cooperative: requestCancel sets a flag that the
 * extraction tests between members and pieces; the creator then joins.
 */
class UnzipperThread : public OpenThreads::Thread
{
public:
  /// Extracts the archive with the unzipper as Unzipper::unzipAll does; runs on the worker thread.
  using Extract = std::function<int(const Unzipper& unzipper, const std::string& archive,
    std::vector<std::string>& written, const std::atomic<bool>* cancel, std::string* error)>;

  /// Does not start the thread; the unzipper (not owned) outlives the run, which extracts with `extract`.
  UnzipperThread(Unzipper* unzipper, const std::string& archive, Extract extract = unzipAll);
  ~UnzipperThread() override;

  void run() override;
  /// The whole extraction of Unzipper::unzipAll.
  static int unzipAll(const Unzipper& unzipper, const std::string& archive, std::vector<std::string>& written,
    const std::atomic<bool>* cancel, std::string* error);
  /// Asks the extraction to stop at its next test; from any thread.
  void requestCancel();
  /// The paths written; once the thread has ended (empty after a failure).
  std::vector<std::string> extractedFiles() const;
  /// The extraction's result (Unzipper::Result); once the thread has ended.
  int result() const;
  /// What failed, when the result is a failure.
  std::string error() const;

private:
  Unzipper* unzipper_;
  std::string zipFile_;
  const Extract extract_;
  std::vector<std::string> extractedFiles_;
  std::atomic<bool> cancel_{false};
  int result_;
  std::string error_;
};

}
