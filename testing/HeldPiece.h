#pragma once

#include <condition_variable>
#include <mutex>

namespace kelTest {

/**
 * A piece of work held on one thread while another makes a call that must wait for it: a caller that hands
 * work to a helper thread and must not return before it is done, or a thread that must not go on before
 * another hands something over. The piece stays on its thread until the other thread says it has passed the
 * call under test, half a second at most, and records whether it had: a call that waits for the piece cannot
 * have passed while it is held, and one that does not wait passes at once, however quickly or slowly either
 * thread runs. The half second bounds only the wait of a sound call, never the verdict.
 *
 * Only the first run is held; later ones return at once. It is made before what runs the piece, so that a
 * thread that a faulty call left running still finds it.
 */
class HeldPiece
{
public:
  HeldPiece() = default;
  HeldPiece(const HeldPiece&) = delete;
  HeldPiece& operator=(const HeldPiece&) = delete;

  /// On the piece's thread: holds the first run until the other thread passes (half a second at most).
  void hold();
  /// Waits until the piece is held (ten seconds at most); whether it is.
  bool waitUntilHeld();
  /// On the other thread: tells the held piece that the call under test has returned.
  void pass();
  /// Waits until the held piece was let go (ten seconds at most); whether the other thread had passed by then,
  /// or the piece is still held.
  bool passedWhileHeld();

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool passed_ = false;
  bool released_ = false;
  bool passedWhileHeld_ = false;
};

}
