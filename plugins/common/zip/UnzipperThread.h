#pragma once

#include <OpenThreads/Thread>
#include <atomic>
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
  /// Does not start the thread; the unzipper (not owned) outlives the run.
  UnzipperThread(Unzipper* unzipper, const std::string& archive);
  ~UnzipperThread() override;

  void run() override;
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
  std::vector<std::string> extractedFiles_;
  std::atomic<bool> cancel_{false};
  int result_;
  std::string error_;
};

}
