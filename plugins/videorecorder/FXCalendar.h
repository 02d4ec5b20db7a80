#pragma once

#include <array>
#include <memory>

#include <fx.h>

#include "plugins/videorecorder/FXJulianDate.h"

namespace FXEX {

/// A month view: the month and year as title, a grid of day buttons under the weekday headings
/// from Sunday, and buttons for the previous and next month and year and for today. The target
/// receives SEL_CHANGED after a move by month, year or to today, and SEL_COMMAND after a day is
/// picked or the date is set with notification; the data is the calendar's date. GUI thread only.
class FXCalendar : public FX::FXVerticalFrame
{
  FXDECLARE(FXCalendar)

public:
  enum
  {
    ID_NEXT_MONTH = FX::FXVerticalFrame::ID_LAST,
    ID_PREV_MONTH,
    ID_NEXT_YEAR,
    ID_PREV_YEAR,
    ID_DAY,
    ID_TODAY,
    ID_LAST
  };

  /// Six rows of seven days.
  static constexpr int DAY_CELLS = 42;

  FXCalendar(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector message = 0,
    FX::FXuint options = FX::FRAME_NORMAL, FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0,
    FX::FXint padLeft = FX::DEFAULT_SPACING, FX::FXint padRight = FX::DEFAULT_SPACING,
    FX::FXint padTop = FX::DEFAULT_SPACING, FX::FXint padBottom = FX::DEFAULT_SPACING,
    FX::FXint hSpacing = FX::DEFAULT_SPACING, FX::FXint vSpacing = FX::DEFAULT_SPACING);
  ~FXCalendar() override;

  /// Shows the month of the date (months and days out of range roll over) with the day marked.
  /// A date already shown by a created calendar is left as it is, without notification.
  virtual void setDate(int year, int month, int day, FX::FXuchar notify = false);
  /// The month is 1 to 12.
  void getDate(int& year, int& month, int& day) const;
  const FXJulianDate& date() const { return date_; }

  void enable() override;
  void disable() override;
  /// The frame's own state, the highlight colour and the date; loading leaves the grid as it was.
  void save(FX::FXStream& store) const override;
  void load(FX::FXStream& store) override;

  FX::FXString title() const { return title_->getText(); }
  FX::FXButton* dayButton(int cell) const { return days_[cell]; }
  FX::FXButton* todayButton() const { return today_; }

  long onNextMonth(FX::FXObject*, FX::FXSelector, void*);
  long onPrevMonth(FX::FXObject*, FX::FXSelector, void*);
  long onNextYear(FX::FXObject*, FX::FXSelector, void*);
  long onPrevYear(FX::FXObject*, FX::FXSelector, void*);
  long onToday(FX::FXObject*, FX::FXSelector, void*);
  long onCmdDay(FX::FXObject*, FX::FXSelector, void*);

protected:
  FXCalendar() = default;

private:
  /// Moves by the months and years given, then tells the target.
  long move_(int years, int months);
  void notify_(FX::FXSelType type);

  FXJulianDate date_;
  FX::FXColor highlight_ = FXRGB(255, 0, 0);
  FX::FXLabel* title_ = nullptr;
  FX::FXButton* days_[DAY_CELLS] = {};
  FX::FXButton* today_ = nullptr;
  FX::FXButton* navigation_[4] = {};
  /// The calendar's own; the buttons showing them go with the frame's children.
  std::array<std::unique_ptr<FX::FXIcon>, 4> icons_;
};

}

/// A calendar that never shows a year before its earliest year, 1900 unless changed.
class FUCalendar : public FXEX::FXCalendar
{
  FXDECLARE(FUCalendar)

public:
  FUCalendar(FX::FXComposite* parent, FX::FXObject* target = nullptr, FX::FXSelector message = 0,
    FX::FXuint options = FX::FRAME_NORMAL, FX::FXint x = 0, FX::FXint y = 0, FX::FXint width = 0, FX::FXint height = 0,
    FX::FXint padLeft = FX::DEFAULT_SPACING, FX::FXint padRight = FX::DEFAULT_SPACING,
    FX::FXint padTop = FX::DEFAULT_SPACING, FX::FXint padBottom = FX::DEFAULT_SPACING,
    FX::FXint hSpacing = FX::DEFAULT_SPACING, FX::FXint vSpacing = FX::DEFAULT_SPACING);

  /// Also raises the date shown to that year when it is earlier.
  void setEarliestYear(int year);
  int earliestYear() const { return earliestYear_; }
  /// The base's, with the year raised to the earliest year.
  void setDate(int year, int month, int day, FX::FXuchar notify = false) override;

protected:
  FUCalendar() = default;

private:
  int earliestYear_ = 1900;
};
