#pragma once

#include <memory>
#include <QObject>
#include <QTimer>

class QCursor;

namespace kelQt
{
class BoundIntegerSetting;
class Settings;
}

namespace UTILS
{

/**
 * Hides the mouse cursor over the whole application after the number of
 * seconds of the setting "Main Window/Mouse/Hide Cursor Duration" without
 * mouse activity (presses, releases, moves, wheel turns), and shows it at
 * the next activity; 0 never hides. Installed on the application object;
 * it only observes events and never consumes one. While hidden it holds one
 * entry of Qt's override-cursor stack. GUI thread only.
 */
class InactivityEventFilter : public QObject
{
  Q_OBJECT

public:
  /// Reads the duration setting and starts counting when it is not 0.
  InactivityEventFilter(kelQt::Settings& settings, QObject* parent = nullptr);
  /// Shows a hidden cursor again.
  ~InactivityEventFilter() override;

  /// Shows the cursor and restarts the count at mouse activity; always false, so events go on.
  bool eventFilter(QObject* watched, QEvent* event) override;

  /// Whether this filter's blank cursor is in effect.
  bool isCursorHidden() const;
  /// Milliseconds until the cursor hides; -1 when not counting.
  int remainingTime() const;

private slots:
  /// Puts the blank cursor on the override-cursor stack, unless it is there already.
  void hideCursor_();
  /// Takes a new duration in seconds: shows the cursor and counts again from now, or stops for 0.
  void setDuration_(int seconds);

private:
  /// Takes the blank cursor off the override-cursor stack when it is there.
  void showCursor_();

  QTimer timer_;
  bool cursorHidden_;
  bool enabled_;
  kelQt::BoundIntegerSetting* duration_;  ///< a child of the filter
  std::unique_ptr<QCursor> blankCursor_;
};

}
