#pragma once

#include <memory>
#include <vector>
#include <QWidget>
#include "core/time/TimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeZone.h"

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;

namespace kelQt {

class TimeFormatContainer;

/**
 * The time entry field: a label ("Time:") and a segmented spin box in one of five time
 * formats. One format container is kept per format; only the current one's spin box is shown,
 * and switching the format carries the time over. Range, limits, precision, time zone and
 * colour coding reach every container. A right click on the spin box offers the formats and
 * the colour coding. GUI thread only.
 */
class TimeWidget : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QString Label READ label WRITE setLabel)
  Q_PROPERTY(QString LabelToolTip READ labelToolTip WRITE setLabelToolTip)
  Q_PROPERTY(bool ColorCodeText READ colorCodeText WRITE setColorCodeText)

public:
  explicit TimeWidget(QWidget* parent = nullptr);
  ~TimeWidget() override;

  QString label() const;
  /// An empty text hides the label.
  void setLabel(const QString& value);
  QString labelToolTip() const;
  /// A non-empty tool tip stays across format switches; an empty one lets the next switch show the format's.
  void setLabelToolTip(const QString& value);

  kelCore::TimeStamp timeStamp() const;
  /// Sets the time of every format and emits timeChanged when it differs; ignored while the user types.
  void setTimeStamp(const kelCore::TimeStamp& value);
  int scenarioReferenceYear() const { return scenarioReferenceYear_; }
  kelCore::TimeStamp timeRangeStart() const { return timeRangeStart_; }
  kelCore::TimeStamp timeRangeEnd() const { return timeRangeEnd_; }
  /// Sets the range of every format and emits timeRangeChanged, unless nothing changed.
  void setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start, const kelCore::TimeStamp& end);
  virtual void getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const;
  virtual void setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd);
  kelCore::TimeFormat timeFormat() const;
  unsigned int precision() const;
  kelCore::TimeZone timeZone() const;
  bool colorCodeText() const;
  void setColorCodeText(bool value);
  bool timeEnabled() const { return timeEnabled_; }
  /// Empties the tool tips of every format's spin box.
  void disableControlToolTips();

public slots:
  /// Shows the format (the date-time group as month-day-year) with the current time; an unknown format changes nothing.
  void setTimeFormat(kelCore::TimeFormat newFormat);
  void setPrecision(unsigned int digits);
  void setTimeZone(kelCore::TimeZone newZone);
  /// Shows the spin box (true) or a disabled row of hyphens in its place (false).
  void setTimeEnabled(bool value);

signals:
  void timeEdited(const kelCore::TimeStamp& time);
  void timeChanged(const kelCore::TimeStamp& time);
  void timeRangeChanged();

private slots:
  void showRightMouseClickMenu_(const QPoint& pos);
  void setSeconds_();
  void setMinutes_();
  void setHours_();
  void setOrdinal_();
  void setMonth_();
  void setColorCode_();

private:
  void addContainer_(std::unique_ptr<TimeFormatContainer> container, void (TimeWidget::*slot)());

  QLabel* label_;
  std::vector<std::unique_ptr<TimeFormatContainer>> containers_;
  TimeFormatContainer* current_ = nullptr;
  QHBoxLayout* layout_;
  QMenu* rightMouseClickMenu_;
  std::unique_ptr<QAction> colorCodeAction_;
  int scenarioReferenceYear_ = 1970;
  kelCore::TimeStamp timeRangeStart_;
  kelCore::TimeStamp timeRangeEnd_;
  QLineEdit* disabledLineEdit_ = nullptr;
  bool timeEnabled_ = true;
  bool labelToolTipSet_ = false;
};

}
