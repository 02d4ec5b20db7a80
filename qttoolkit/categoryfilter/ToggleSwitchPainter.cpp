/*
 * Draws a toggle switch from the style option it is given and keeps nothing between calls.
 * Painting splits the option's rectangle into track, thumb and label, chooses one look, where
 * locked wins over on and off, and then draws track, label and thumb in that order. The size hint
 * is worked out from the same option's font, labels and rectangle height.
 */
#include "qttoolkit/categoryfilter/ToggleSwitchPainter.h"

#include <algorithm>
#include <QFontMetrics>
#include <QObject>
#include <QPainter>

namespace kelQt {

StyleOptionToggleSwitch::StyleOptionToggleSwitch()
{
  on.track = QBrush(QColor(0, 150, 136));
  on.thumb = on.track;
  on.text = QObject::tr("Exclude");
  on.textColor = Qt::black;

  off.track = QBrush(Qt::black);
  off.thumb = QBrush(QColor(200, 200, 200));
  off.text = QObject::tr("Match");
  off.textColor = Qt::white;

  lock.track = QBrush(QColor(100, 100, 100));
  lock.thumb = QBrush(lock.track.color().lighter(150));
  lock.text = QObject::tr("Locked");
  lock.textColor = Qt::black;
}

void ToggleSwitchPainter::calculateRects_(const StyleOptionToggleSwitch& option, ChildRects& rects) const
{
  const QRect& r = option.rect;
  rects.track = r.adjusted(0, option.space, 0, -option.space);
  // One pixel stays free above and below: a rectangle 20 high gives a thumb 18 wide and high.
  const int side = r.height() - 2;
  rects.thumb = QRect(r.left(), r.top() + 1, side, side);
  // The thumb sits at the right only while switched on and not locked; the label takes the other side.
  if (option.value && !option.locked)
  {
    rects.thumb.moveLeft(r.left() + r.width() - side);
    rects.text = QRect(QPoint(r.left() + 1, r.top()), QPoint(rects.thumb.left() + 1, r.bottom()));
  }
  else
    rects.text = QRect(QPoint(rects.thumb.right() - 1, r.top()), QPoint(r.right() - 1, r.bottom()));
}

QSize ToggleSwitchPainter::sizeHint(const StyleOptionToggleSwitch& option) const
{
  const QFontMetrics metrics(option.font);
  int textWidth = 0;
  if (!option.on.text.isEmpty() || !option.off.text.isEmpty())
  {
    // All three labels are measured, so the width stays the same when the state changes.
    textWidth = std::max({metrics.horizontalAdvance(option.on.text), metrics.horizontalAdvance(option.off.text),
      metrics.horizontalAdvance(option.lock.text)});
  }
  const int height = option.rect.height();
  // A default option's rectangle has height 0; the font then decides the height.
  if (height == 0)
    return QSize(textWidth, metrics.height());
  // A height of 20 and a widest label of 40 give 70 by 20.
  return QSize(static_cast<int>(1.5 * height) + textWidth, height);
}

void ToggleSwitchPainter::paint(const StyleOptionToggleSwitch& option, QPainter* painter) const
{
  painter->save();
  ChildRects rects;
  calculateRects_(option, rects);
  const StyleOptionToggleSwitch::StateStyle& style = option.locked ? option.lock : (option.value ? option.on : option.off);

  painter->setPen(Qt::NoPen);
  painter->setBrush(style.track);
  // Only the track is translucent; the opacity goes back to 1 before label and thumb.
  painter->setOpacity(0.45);
  painter->setRenderHint(QPainter::Antialiasing, true);
  const qreal radius = 0.49 * rects.track.height();
  painter->drawRoundedRect(QRectF(rects.track), radius, radius, Qt::AbsoluteSize);

  painter->setOpacity(1.0);
  painter->setPen(style.textColor);
  painter->setFont(option.font);
  painter->drawText(rects.text, Qt::AlignCenter, style.text);

  painter->setPen(Qt::NoPen);
  painter->setBrush(style.thumb);
  painter->drawEllipse(rects.thumb);
  painter->restore();
}

}
