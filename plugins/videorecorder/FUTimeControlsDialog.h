#pragma once

#include <fx.h>

#include "pluginapi/FUDialogBox.h"

class FUTimeFrame;

/// "Auto Record/Halt Settings": the time at which recording starts by itself (directly, now or as
/// a count-down) and the time at which it halts (directly or as a duration after the start), all
/// in seconds since the start of the current UTC year. The dialog only collects and commits the
/// values; the recorder window reads the committed ones. The dialog base keeps its size and
/// position in the application's registry. GUI thread only.
class FUTimeControlsDialog : public FUDialogBox
{
  FXDECLARE(FUTimeControlsDialog)

public:
  enum
  {
    ID_CHECK_START = FUDialogBox::ID_LAST,
    ID_CHECK_END,
    ID_CHECK_DURATION,
    ID_GO_START,
    ID_GO_END,
    ID_GO_DURATION,
    ID_GO_TTL,
    ID_NOW_START,
    ID_NOW_END,
    ID_START_TIME,
    ID_END_TIME,
    ID_LAST
  };

  /// The hours, minutes and seconds spinners of a span, in that order.
  enum SpanUnit
  {
    HOURS,
    MINUTES,
    SECONDS
  };

  explicit FUTimeControlsDialog(FX::FXApp* application);

  void create() override;
  /// Shows the dialog and gives it the keyboard focus.
  void show() override;
  void show(FX::FXuint placement) override;

  double getStartTime() const { return startTime_; }
  /// The halt instant in both halt modes.
  double getEndTime() const { return endTime_; }
  bool startEnabled() const { return startEnabled_; }
  bool endEnabled() const { return endEnabled_; }
  bool durationEnabled() const { return durationEnabled_; }

  /// Commits the start (as bounded by its field) with automatic start on, and moves the halt time.
  void setStart(double seconds);
  /// Commits the duration, shows it and halts by duration.
  void setDuration(double seconds);

  FUTimeFrame* startTimeFrame() const { return startField_; }
  FUTimeFrame* endTimeFrame() const { return endField_; }
  FX::FXSpinner* durationSpinner(SpanUnit unit) const { return duration_[unit]; }
  FX::FXSpinner* ttlSpinner(SpanUnit unit) const { return ttl_[unit]; }

  long onCmdCheck(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGoStart(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGoEnd(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGoDuration(FX::FXObject*, FX::FXSelector, void*);
  long onCmdGoTtl(FX::FXObject*, FX::FXSelector, void*);
  long onCmdNow(FX::FXObject*, FX::FXSelector, void*);
  long onUpdCheckEnd(FX::FXObject*, FX::FXSelector, void*);
  long onUpdCheckDuration(FX::FXObject*, FX::FXSelector, void*);
  long onUpdGoStart(FX::FXObject*, FX::FXSelector, void*);
  long onUpdGoEnd(FX::FXObject*, FX::FXSelector, void*);
  long onUpdGoDuration(FX::FXObject*, FX::FXSelector, void*);
  long onCmdTimeFrames(FX::FXObject*, FX::FXSelector, void*);

protected:
  FUTimeControlsDialog() = default;

private:
  /// Three spinners with their labels in the row; the tips name what they set.
  static void buildSpan_(FX::FXComposite* row, FX::FXSpinner* spinners[3], int hourLimit, const char* const tips[3]);
  /// Sets the halt field to the whole seconds of the start plus the duration and commits it.
  void moveHaltTime_();
  /// Shows a span in the spinners, cut to whole hours, minutes and seconds.
  static void splitIntoSpinners_(double seconds, FX::FXSpinner* const spinners[3]);
  double spinnersDuration_() const;
  /// Shows the time from now until `time` in the TTL spinners, 0 when past.
  void setTtlValues_(double time);

  FUTimeFrame* startField_ = nullptr;
  FUTimeFrame* endField_ = nullptr;
  FX::FXSpinner* duration_[3] = {};
  FX::FXSpinner* ttl_[3] = {};
  FX::FXCheckButton* startCheck_ = nullptr;
  bool startEnabled_ = false;
  bool endEnabled_ = false;
  bool durationEnabled_ = false;
  double startTime_ = 0.0;
  double endTime_ = 0.0;
  double durationSeconds_ = 0.0;
};
