#pragma once

#include <condition_variable>
#include <mutex>

namespace kelTest {

/**
 * A piece of work that a caller hands to a helper thread and that the caller must wait for. The piece,
 * run on the helper's thread, stays there until the caller's thread says it has passed the call under
 * test, half a second at most, and records whether it had: a call that waits for the piece cannot have
 * passed while it is held, and one that does not wait passes at once, however quickly or slowly either
 * thread runs. The half second bounds only the wait of a sound call, never the verdict.
 *
 * Only the first run is held; later ones return at once. The caller makes it before what runs the piece,
 * so that a helper that a faulty call left running still finds it.
 */
class HeldPiece
{
public:
  HeldPiece() = default;
  HeldPiece(const HeldPiece&) = delete;
  HeldPiece& operator=(const HeldPiece&) = delete;

  /// On the helper's thread: holds the first run until the caller passes (half a second at most).
  void hold();
  /// On the caller's thread: waits until the helper holds the piece (ten seconds at most); whether it does.
  bool waitUntilHeld();
  /// On the caller's thread: tells the held piece that the call under test has returned.
  void pass();
  /// Waits until the held piece was let go (ten seconds at most); whether the caller had passed by then, or
  /// the piece is still held.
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
