#pragma once

/// The cutting of a long recording into files of a fixed number of minutes: the recorder window
/// looks every CHECK_MILLISECONDS and, once the current interval has run out, closes the file and
/// starts the next. A change of the length while recording counts from the current interval's start.
class IntervalSaving
{
public:
  /// What a look finds.
  enum Check
  {
    /// Cutting is off: no further look.
    IDLE,
    /// The interval has run out: close the file and start the next.
    CUT,
    /// Look again later.
    WAIT
  };

  static constexpr int CHECK_MILLISECONDS = 30000;
  static constexpr int MINIMUM_MINUTES = 1;
  static constexpr int MAXIMUM_MINUTES = 1440;

  int minutes() const { return minutes_; }
  /// Values below MINIMUM_MINUTES keep the current length.
  void setMinutes(int minutes);

  /// A file of the recording was started at wall time `now` (seconds since 1970).
  void begin(double now) { intervalStart_ = now; }
  double intervalStart() const { return intervalStart_; }

  /// The look at wall time `now`, with cutting switched on or off, while the window's recording does
  /// or does not run.
  Check check(bool enabled, bool recording, double now) const;

private:
  int minutes_ = 60;
  double intervalStart_ = -1.0;
};
