#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sys/types.h>

namespace kelTest {

/**
 * A piece of work held on one thread while another makes a call that must wait for it: a caller that hands
 * work to a helper thread and must not return before it is done, or a thread that must not go on before
 * another hands something over. The piece stays on its thread until the caller's thread has either passed the
 * call under test or gone to sleep inside it, and records which came first: a call that waits for the piece
 * sleeps in its wait (a join, a condition, a thread's wait) while the piece is held, and one that does not wait
 * passes without sleeping for it. The order of those two events decides, however quickly or slowly either thread
 * runs: a caller held up on a busy machine is still running, not asleep. A sleep is taken for the wait only where
 * no thread but the piece's could end it: the caller sleeps in a call that another thread ends, not for a time of
 * its own (nanosleep, clock_nanosleep, pause), at a moment when every other thread sleeps too. A call that sleeps
 * for a time instead of waiting passes as not waiting, and so does one that sleeps a while on a lock that another
 * thread holds as it runs. Other threads asleep for a time, as the sanitizers' own and the pacing threads of tests
 * are, count as asleep: a call that waits for a lock held across such a sleep is not told from one that waits for
 * the piece. Ten seconds of neither end a hung test as failed.
 *
 * The caller's thread is the one that made the piece, unless another thread says it is the caller
 * (callerIsThisThread) before it makes the call. Its sleeps in the piece's own waits (waitUntilHeld,
 * passedWhileHeld) are not taken for the call's.
 *
 * Only the first run is held; later ones return at once. It is made before what runs the piece, so that a
 * thread that a faulty call left running still finds it.
 */
class HeldPiece
{
public:
  HeldPiece();
  HeldPiece(const HeldPiece&) = delete;
  HeldPiece& operator=(const HeldPiece&) = delete;

  /// On the thread that makes the call under test, before it: that thread is the caller's.
  void callerIsThisThread();
  /// On the piece's thread: holds the first run until the caller passes or sleeps in the call (ten seconds at most).
  void hold();
  /// Waits until the piece is held (ten seconds at most); whether it is.
  bool waitUntilHeld();
  /// On the caller's thread: tells the held piece that the call under test has returned.
  void pass();
  /// Waits until the held piece was let go (ten seconds at most); whether the caller had passed by then, or the
  /// piece is still held.
  bool passedWhileHeld();

private:
  /// Marks the caller's thread as inside one of the piece's own waits while it lives.
  class CallerInPiece;

  /// Whether the caller's thread sleeps now, outside the piece's own waits, in a call that another thread ends,
  /// while every thread but this one sleeps.
  bool callerWaits_() const;

  std::mutex mutex_;
  std::condition_variable changed_;
  /// The caller's thread; the holding thread waits for another one.
  std::atomic<pid_t> caller_;
  /// How many of the piece's own waits the caller's thread is in.
  std::atomic<int> callerInPiece_{0};
  /// Set before the piece's lock is taken, so that a caller that sleeps on the lock in pass has passed already.
  std::atomic<bool> passed_{false};
  bool held_ = false;
  bool released_ = false;
  bool passedWhileHeld_ = false;
};

}
