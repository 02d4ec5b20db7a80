#pragma once

#include <QObject>

namespace UTILS
{

/// Turns the mouse's entering and leaving of every object it is installed on into two signals; it
/// never consumes an event.
class MouseEventFilter : public QObject
{
  Q_OBJECT

public:
  explicit MouseEventFilter(QObject* parent = nullptr);
  ~MouseEventFilter() override;

  /// Emits on enter and leave events; always false, so events go on.
  bool eventFilter(QObject* watched, QEvent* event) override;

signals:
  /// The mouse entered a watched object.
  void mouseEnteredWidget();
  /// The mouse left a watched object.
  void mouseExitedWidget();
};

}
