#pragma once

#include "pluginapi/PIDialogBox.h"
#include "plugins/filewriter/livelogging/DialogParts.h"

class PIObject;

namespace PIGUI
{
class PIButton;
class PICheckButton;
class PISpinner;
}

namespace FileWriterLib
{

/**
 * "Live Logging Auto Start/Halt": the UTC instants at which the live-logging dialog starts and halts a
 * recording by itself, entered as year, ordinal day (1 is January 1), hour, minute and second, or set from
 * the present moment, a time to launch or a duration. Its fields count from the beginning of the current
 * UTC year; it hands out seconds since the beginning of the scenario's reference year. It schedules nothing.
 */
class AutoStartDialog : public PIGUI::PIDialogBox
{
public:
  AutoStartDialog();
  ~AutoStartDialog() override;

  /// The start instant in seconds since the beginning of the scenario's reference year; -1.0 while off.
  double getStartTime() const;
  /// The halt instant as getStartTime; -1.0 while off.
  double getHaltTime() const;
  bool startEnabled() const { return startEnabled_; }
  bool haltEnabled() const { return haltEnabled_; }
  /// Shows the instant that many seconds after the beginning of the current UTC year (negative as 0).
  void setStart(double offset);
  void setHalt(double offset);
  /// Fills the time to launch with the seconds (negative as 0).
  void setTtl(double seconds);
  void setDuration(double seconds);
  /// Enables or disables every field, switch and button.
  void setEnabled(bool enabled);

  long onCmdCheckStart(PIObject* sender, void* data);
  long onCmdCheckHalt(PIObject* sender, void* data);
  /// The start becomes the present moment and the time to launch 0.
  long onCmdNowStart(PIObject* sender, void* data);
  /// The start becomes the present moment plus the time to launch.
  long onCmdGoTtl(PIObject* sender, void* data);
  long onCmdNowHalt(PIObject* sender, void* data);
  /// The halt becomes the start fields' instant plus the duration, whether the start is on or not.
  long onCmdGoDuration(PIObject* sender, void* data);

private:
  /// The day, year, hour, minute and second fields of one instant.
  struct Instant
  {
    PIGUI::PISpinner* day = nullptr;
    PIGUI::PISpinner* year = nullptr;
    PIGUI::PISpinner* hour = nullptr;
    PIGUI::PISpinner* minute = nullptr;
    PIGUI::PISpinner* second = nullptr;
  };
  /// The hour, minute and second fields of one span.
  struct Span
  {
    PIGUI::PISpinner* hours = nullptr;
    PIGUI::PISpinner* minutes = nullptr;
    PIGUI::PISpinner* seconds = nullptr;
  };

  void enableStart_(bool enabled);
  void enableHalt_(bool enabled);
  double getStart_() const;
  double getHalt_() const;
  double getTtl_() const;
  double getDuration_() const;
  static int getHours_(double seconds);
  static int getMinutes_(double seconds);
  static int getSeconds_(double seconds);

  /// Makes a row's label and the frame of its fields in the matrix.
  PIGUI::PICanvas* buildRow_(PIGUI::PICanvas* matrix, const char* label, int labelOptions);
  /// Makes a row's action button in the matrix.
  PIGUI::PIButton* buildButton_(PIGUI::PICanvas* matrix, const char* text,
    long (AutoStartDialog::*handler)(PIObject*, void*));
  /// Makes the day, year, hour, minute and second fields of an instant in the frame.
  Instant buildInstant_(PIGUI::PICanvas* frame, int year, const char* const unitTips[3]);
  /// Makes the hour, minute and second fields, each with its unit label, in the frame.
  Span buildSpan_(PIGUI::PICanvas* frame, int maxHours, const char* const unitTips[3]);
  static void showInstant_(const Instant& fields, double offset);
  static double readInstant_(const Instant& fields);
  static void showSpan_(const Span& fields, double seconds);
  static double readSpan_(const Span& fields);
  /// The instant offset seconds after the beginning of the current UTC year, on the scenario's scale.
  static double onScenarioScale_(double offset);

  bool startEnabled_ = false;
  bool haltEnabled_ = false;
  DialogParts parts_;
  Instant start_;
  Span ttl_;
  Instant halt_;
  Span duration_;
  PIGUI::PICheckButton* startCheck_ = nullptr;
  PIGUI::PICheckButton* haltCheck_ = nullptr;
  PIGUI::PIButton* nowStartButton_ = nullptr;
  PIGUI::PIButton* goTtlButton_ = nullptr;
  PIGUI::PIButton* nowHaltButton_ = nullptr;
  PIGUI::PIButton* goDurationButton_ = nullptr;
};

}
