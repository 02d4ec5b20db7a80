#pragma once

#include <memory>

#include <fx.h>

#include "utils/units/Units.h"

class FUCalendar;

/// An integer spinner that can pad its value with zeros to its column count and show dashes in
/// place of a value for a time that is not defined. GUI thread only.
class FUTimeSpinner : public FX::FXSpinner
{
  FXDECLARE(FUTimeSpinner)

public:
  /// Pads the value on the left with "0" to the text field's column count.
  static constexpr FX::FXuint TIMESPINNER_ZERO_PAD = 0x00200000;
  /// Shows a dash in every column instead of the value.
  static constexpr FX::FXuint TIMESPINNER_INFINITE = 0x00400000;

  FUTimeSpinner(FX::FXComposite* parent, int columns, FX::FXObject* target = nullptr, FX::FXSelector message = 0,
    FX::FXuint options = FX::SPIN_NORMAL);

  /// Every value set goes through here, by FOX messages too: dashes while infinite, else the
  /// value clamped to the range.
  void setValue(FX::FXint value, FX::FXbool notify = false) override;
  /// Takes effect at the next value set.
  void setInfiniteFlag(bool infinite);
  bool dashesShown() const { return dashesShown_; }
  FX::FXString text() const { return textField->getText(); }

  /// Enter in the text field.
  long onCmdTextEntry(FX::FXObject*, FX::FXSelector, void*);

protected:
  FUTimeSpinner() = default;

private:
  FX::FXString valueText_(FX::FXint value) const;

  bool dashesShown_ = false;
};

/// One point in time entered as seconds since 00:00:00 on 1 January of a reference year, shown
/// as plain seconds, minutes and seconds, hours, minutes and seconds, day of year (Ordinal) or
/// month and day (MonthDay) with the time of day; in TALO mode as a signed offset from a TALO
/// reference time. Lower and upper limits may bound it; the infinite state shows dashes. Every
/// edit is reported to the target as SEL_COMMAND without data. GUI thread only.
class FUTimeFrame : public FX::FXPacker
{
  FXDECLARE(FUTimeFrame)

public:
  /// The offset from the TALO reference time is shown instead of the time.
  static constexpr FX::FXuint TIMEFRAME_TALO = 0x01000000;

  enum
  {
    ID_SECONDS = FX::FXPacker::ID_LAST,
    ID_SECONDS_AFTER_MINUTE,
    ID_WHOLE_MINUTES,
    ID_WHOLE_HOURS,
    ID_MINUTE_OF_HOUR,
    ID_HOUR_OF_DAY,
    ID_ORDINAL_DAY,
    ID_YEAR,
    ID_DAY_OF_MONTH,
    ID_MONTH,
    ID_MONTH_NONE,
    ID_MONTH_MENU,
    ID_WEEKDAY,
    ID_CALENDAR_BUTTON,
    ID_CALENDAR,
    ID_TALO_SECONDS,
    ID_TALO_WHOLE_MINUTES,
    ID_TALO_WHOLE_HOURS,
    ID_TALO_SECONDS_AFTER_MINUTE,
    ID_TALO_MINUTE_OF_HOUR,
    ID_TALO_MINUS,
    ID_TALO_PLUS,
    ID_TALO_NONE,
    ID_TALO_SIGN_MENU,
    ID_LAST
  };

  /// The text of a field without a value.
  static const char* const DASHES;

  FUTimeFrame(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector message = 0,
    FX::FXuint options = 0, FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0,
    FX::FXint padLeft = FX::DEFAULT_PAD, FX::FXint padRight = FX::DEFAULT_PAD, FX::FXint padTop = FX::DEFAULT_PAD,
    FX::FXint padBottom = FX::DEFAULT_PAD, FX::FXint hSpacing = FX::DEFAULT_SPACING,
    FX::FXint vSpacing = FX::DEFAULT_SPACING);
  ~FUTimeFrame() override;

  /// Sizes the weekday label and creates every page.
  void create() override;

  /// Whether the keyboard focus is inside the widget.
  virtual bool hasFocus() const;
  /// Years before 1900 are ignored. With `keepTime` the instant stays (unless the year shown is
  /// before the new reference year), else the seconds stay and the date shown moves.
  virtual void setReferenceYear(int year, bool keepTime, FX::FXuchar notify = false);
  /// Stores the value bounded by the limits and never below 0.
  virtual void setSeconds(double seconds, FX::FXuchar notify = false);
  virtual int getReferenceYear() const { return referenceYear_; }
  virtual double getSeconds() const { return value_; }
  /// Chooses the page of the format; the value is kept.
  virtual void setFormat(UTILS::UnitType_t format);
  /// The format of the page shown; the TALO pages report seconds, minutes and hours.
  virtual UTILS::UnitType_t getFormat() const;

  /// A negative limit is no limit; a minimum above the maximum is lowered to it.
  void setTimeRange(double minimum, double maximum);
  double getMinimumTime() const { return minimum_; }
  double getMaximumTime() const { return maximum_; }
  void setInfiniteTime(bool infinite);
  bool getInfiniteTime() const { return infinite_; }
  void setTALOEnabled(bool enabled);
  bool getTALOEnabled() const { return (options & TIMEFRAME_TALO) != 0; }
  /// Ignored unless a non-negative number.
  void setTALOReference(double reference);
  double getTALOReference() const { return taloReference_; }
  /// Whether the time is shown after the TALO reference ("+").
  bool taloAfterReference() const { return taloPositive_; }
  FUCalendar* calendar() const { return calendar_; }
  FX::FXOptionMenu* monthMenu() const { return monthMenu_; }
  FX::FXOptionMenu* signMenu(int page) const { return signMenus_[page]; }

  /// Zero-filled to wholeDigits + decimals + 1 characters with `decimals` decimals; with
  /// `stripZeros` the zeros ending the decimals are dropped, and then a decimal point left last.
  static FX::FXString formatDouble(double value, int wholeDigits, int decimals, bool stripZeros);

  long onUpdField(FX::FXObject*, FX::FXSelector, void*);
  long onVerifyNoNegative(FX::FXObject*, FX::FXSelector, void*);
  long onCmdField(FX::FXObject*, FX::FXSelector, void*);
  long onChgCalendar(FX::FXObject*, FX::FXSelector, void*);
  long onUpdTaloField(FX::FXObject*, FX::FXSelector, void*);
  long onCmdTaloField(FX::FXObject*, FX::FXSelector, void*);
  long onGetDoubleVal(FX::FXObject*, FX::FXSelector, void*);
  long onSetDoubleVal(FX::FXObject*, FX::FXSelector, void*);
  long onGetRealRange(FX::FXObject*, FX::FXSelector, void*);
  long onSetRealRange(FX::FXObject*, FX::FXSelector, void*);
  long onGetIntRange(FX::FXObject*, FX::FXSelector, void*);
  long onSetIntRange(FX::FXObject*, FX::FXSelector, void*);

protected:
  FUTimeFrame() = default;

private:
  void buildPages_();
  /// The hour, minute and seconds children of the day pages.
  void buildTimeOfDay_(FX::FXComposite* page);
  FX::FXOptionMenu* buildSignMenu_(FX::FXComposite* page);
  double boundTimeRange_(double value) const;
  void calculateTimeParts_();
  /// The value of the year, month and day of month at the time of day shown.
  void processWeekdayFrameChanges_();
  /// Lowers the day of month to the length of the month, then takes the value from the date.
  void processMonthOrYearChange_();
  void setBoundedValue_(double value);
  /// Clears the infinite state and tells the target.
  void finishEdit_();
  void notify_();
  /// Whether the lower or upper end of a spinner stops at the part shown.
  bool atLowerLimit_() const;
  bool atUpperLimit_() const;
  void updateSpinner_(FX::FXObject* sender, int low, int high, int part, bool stopLow, bool stopHigh);
  bool topWindowShown_() const;

  double value_ = 0.0;
  int referenceYear_ = 0;
  bool infinite_ = false;
  double minimum_ = -1.0;
  double maximum_ = -1.0;

  int weekday_ = 0;
  int month_ = 0;
  int dayOfMonth_ = 1;
  int year_ = 0;
  int ordinalDay_ = 1;
  int hourOfDay_ = 0;
  int minuteOfHour_ = 0;
  double secondsAfterMinute_ = 0.0;
  int wholeMinutes_ = 0;
  int wholeHours_ = 0;
  int daysInMonthPlus1_ = 32;
  int daysInYearPlus1_ = 366;

  double taloReference_ = 0.0;
  double taloMagnitude_ = 0.0;
  double taloSecondsAfterMinute_ = 0.0;
  int taloWholeMinutes_ = 0;
  int taloMinuteOfHour_ = 0;
  int taloWholeHours_ = 0;
  bool taloPositive_ = true;

  FX::FXSwitcher* switcher_ = nullptr;
  std::unique_ptr<FX::FXPopup> calendarPopup_;
  std::unique_ptr<FX::FXPopup> monthPopup_;
  std::unique_ptr<FX::FXPopup> signPopup_;
  FX::FXMenuButton* calendarButtons_[2] = {};
  FX::FXLabel* weekdayLabel_ = nullptr;
  FX::FXOptionMenu* monthMenu_ = nullptr;
  FX::FXOption* monthNone_ = nullptr;
  FX::FXOptionMenu* signMenus_[3] = {};
  FX::FXOption* taloNone_ = nullptr;
  FUCalendar* calendar_ = nullptr;
};

/// Shows a time that may be undefined next to its label, unless the user is typing in the widget:
/// the format, reference year and value are set without notification, and an invalid time turns
/// on the infinite state; the label takes the font of the state when both are given.
void UpdateTimeFrame(FUTimeFrame* frame, FX::FXLabel* label, bool valid, int referenceYear, double seconds,
  UTILS::UnitType_t format, FX::FXFont* validFont = nullptr, FX::FXFont* invalidFont = nullptr);
/// The same, with the widget disabled or enabled first.
void UpdateTimeFrame(FUTimeFrame* frame, FX::FXLabel* label, bool disabled, bool valid, int referenceYear,
  double seconds, UTILS::UnitType_t format, FX::FXFont* validFont = nullptr, FX::FXFont* invalidFont = nullptr);
