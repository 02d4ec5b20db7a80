#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace kelQt {

/// What a toggle switch shows: its place, state and the look of each state.
struct StyleOptionToggleSwitch
{
  /// The look of one state.
  struct StateStyle
  {
    QBrush track;
    QBrush thumb;
    QString text;
    QColor textColor;
  };

  StyleOptionToggleSwitch();

  QRect rect;
  /// Vertical inset of the track.
  int space = 0;
  QFont font;
  /// Whether the switch is on.
  bool value = false;
  bool locked = false;
  /// Used when on.
  StateStyle on;
  /// Used when off.
  StateStyle off;
  /// Used when locked, whatever the value.
  StateStyle lock;
};

/// Draws a toggle switch: a rounded track, a round thumb at one end and the state's label on the other side.
class ToggleSwitchPainter
{
public:
  /// Draws the switch; the painter is left as it was.
  virtual void paint(const StyleOptionToggleSwitch& option, QPainter* painter) const;
  /// The size the switch needs for its rectangle's height and the widest of its labels.
  virtual QSize sizeHint(const StyleOptionToggleSwitch& option) const;

private:
  struct ChildRects
  {
    QRect track;
    QRect thumb;
    QRect text;
  };

  void calculateRects_(const StyleOptionToggleSwitch& option, ChildRects& rects) const;
};

}
