#pragma once

#include <string>

namespace kelTest {

/**
 * A FIFO made at a path, whose writing end the test holds open, so that a reader's open of it finds
 * a writer and does not wait. A reader that goes on to wait for the FIFO's bytes or its end is let go
 * when the deadline passes: the FIFO's name is removed and its writing end closed, so the read ends
 * and a later open of the name fails, and `deadlinePassed()` tells the test, which fails instead of
 * hanging. One at a time: the alarm signal is the FIFO's while it lives, and is given back after.
 */
class HeldFifo
{
public:
  /// Makes the FIFO; a failure to make or open it fails the running test.
  explicit HeldFifo(const std::string& path, unsigned deadlineSeconds = 5);
  /// Closes the writing end and removes the FIFO, if the deadline did not.
  ~HeldFifo();
  HeldFifo(const HeldFifo&) = delete;
  HeldFifo& operator=(const HeldFifo&) = delete;

  /// Whether the deadline has passed, that is, whether something waited on the FIFO until then.
  bool deadlinePassed() const;
};

}
