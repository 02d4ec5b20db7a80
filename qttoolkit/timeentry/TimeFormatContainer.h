#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include "core/time/TimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "core/time/TimeZone.h"

class QAction;
class QPoint;
class QWidget;

namespace kelQt {

class SegmentedSpinBox;
class SegmentedTexts;

/// The usage text that ends every time format's tool tip.
extern const QString USAGE_STR;

/**
 * One time format of the time entry widget with its segmented spin box. The spin box is a
 * child of the widget given to the constructor; the container forwards the texts' signals and
 * the spin box's context-menu requests. Subclasses name the format and its texts. GUI thread only.
 */
class TimeFormatContainer : public QObject
{
  Q_OBJECT

public:
  ~TimeFormatContainer() override;

  kelCore::TimeFormat timeFormat() const { return format_; }
  /// Display name of the format ("Seconds").
  QString name() const { return name_; }
  /// The menu action that selects the format; null until setAction.
  QAction* action() const;
  /// Takes ownership of the action.
  void setAction(QAction* action);

  /// The spin box.
  virtual QWidget* widget() const;
  /// Whether the spin box has keyboard focus.
  virtual bool hasFocus() const;
  virtual kelCore::TimeStamp timeStamp() const;
  virtual void setTimeStamp(const kelCore::TimeStamp& value);
  virtual void setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start, const kelCore::TimeStamp& end);
  virtual void getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const;
  virtual void setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd);
  virtual bool colorCode() const;
  virtual void setColorCode(bool value);
  virtual void setPrecision(unsigned int digits);
  virtual unsigned int precision() const;
  virtual void setTimeZone(kelCore::TimeZone zone);
  virtual kelCore::TimeZone timeZone() const;
  /// Empties the spin box's tool tip.
  virtual void disableToolTip();
  /// The rich-text tool tip: the title "Time" and the format's description followed by USAGE_STR.
  virtual QString toolTipText() const;

signals:
  void timeEdited(const kelCore::TimeStamp& value);
  void timeChanged(const kelCore::TimeStamp& value);
  void customContextMenuRequested(const QPoint& point);

protected:
  /// A container of the format whose spin box (a child of `parent`) shows `texts`; `description` is the tool tip's
  /// first sentence.
  TimeFormatContainer(kelCore::TimeFormat format, const QString& name, const QString& description,
    SegmentedTexts* texts, QWidget* parent);

private:
  kelCore::TimeFormat format_;
  QString name_;
  QString description_;
  std::unique_ptr<QAction> action_;
  SegmentedSpinBox* spinBox_;
};

/// Seconds since the start of the reference year.
class SecondsContainer : public TimeFormatContainer
{
  Q_OBJECT
public:
  explicit SecondsContainer(QWidget* parent);
};

/// Minutes and seconds since the start of the reference year.
class MinutesContainer : public TimeFormatContainer
{
  Q_OBJECT
public:
  explicit MinutesContainer(QWidget* parent);
};

/// Hours, minutes and seconds since the start of the reference year.
class HoursContainer : public TimeFormatContainer
{
  Q_OBJECT
public:
  explicit HoursContainer(QWidget* parent);
};

/// Day of year, year and time of day.
class OrdinalContainer : public TimeFormatContainer
{
  Q_OBJECT
public:
  explicit OrdinalContainer(QWidget* parent);
};

/// Month, day, year and time of day.
class MonthContainer : public TimeFormatContainer
{
  Q_OBJECT
public:
  explicit MonthContainer(QWidget* parent);
};

}
