#pragma once

#include <limits>
#include <memory>
#include <QColor>
#include <QObject>
#include <QString>
#include "kelUtil/MouseManipulatorAdapter.h"

class QWidget;
namespace kelUtil { class MouseDispatcher; }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

class Ui_ScreenTextFrame;

/**
 * The editor of a screen-text bookmark: text, duration, wall clock, position in percent of the
 * view, the two anchors and the font. The position can also be taken from the mouse: while the
 * mouse button is checked the frame's manipulator, exclusive in the host's mouse dispatcher,
 * follows the pointer over the view; a left click keeps the position, leaving any other way
 * restores the one from before. The frame is the editor widget's Qt child and is found again
 * through the widget's dynamic property "ui".
 */
class ScreenTextFrame : public QObject
{
  Q_OBJECT

public:
  class Manipulator;

  ScreenTextFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider,
    kelUtil::MouseDispatcher& dispatcher);
  ~ScreenTextFrame() override;

  QString text() const;
  void setText(const QString& text);
  double duration() const;
  void setDuration(double seconds);
  bool useWallClock() const;
  void setUseWallClock(bool useWallClock);
  double xPosition() const;
  /// Rounds to whole percent (half up) within 0-100.
  void setXposition(double x);
  double yPosition() const;
  /// Rounds to whole percent (half up) within 0-100.
  void setYposition(double y);
  /// The font file name without directory.
  QString fontName() const;
  void setFontName(const QString& fontName);
  int fontSize() const;
  void setFontSize(int size);
  QColor fontColor() const;
  void setFontColor(const QColor& color);
  int horizontalAlignment() const;
  /// Selects the item of that alignment; an unknown value keeps the selection.
  void setHorizontalAlignment(int alignment);
  int verticalAlignment() const;
  /// Selects the item of that alignment; an unknown value keeps the selection.
  void setVerticalAlignment(int alignment);

signals:
  void isValidChanged(bool isValid);

private slots:
  void toggleByMouse_(bool state);
  void validateText_();

private:
  /// Keeps the position the mouse gave and ends the placement.
  void setPositionByMouse_();

  std::unique_ptr<Ui_ScreenTextFrame> form_;
  kelUtil::MouseDispatcher& dispatcher_;
  std::shared_ptr<Manipulator> manipulator_;
  /// The position before the mouse placement began; the largest double when none is kept.
  double savedX_ = std::numeric_limits<double>::max();
  double savedY_ = std::numeric_limits<double>::max();
  bool valid_ = false;
};

/// Hands the view's pointer to the frame while its mouse placement runs.
class ScreenTextFrame::Manipulator : public kelUtil::MouseManipulatorAdapter
{
public:
  explicit Manipulator(ScreenTextFrame& frame);

  /// A left click keeps the position.
  int push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  /// The pointer in percent of the view becomes the position.
  int move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  void activate() override;
  void deactivate() override;

private:
  ScreenTextFrame& frame_;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::ScreenTextFrame*)
