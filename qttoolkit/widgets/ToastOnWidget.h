#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include "qttoolkit/widgets/ClickableLabel.h"
#include "qttoolkit/widgets/Toast.h"

class QPropertyAnimation;
class QTimer;

namespace kelQt {

/**
 * A toast that slides up from the bottom edge of a widget in 300 ms, stays 2000 ms (short) or
 * 4000 ms (long) and slides back down; while the mouse rests on it when its time is up, it waits
 * for the mouse to leave. A click hides it at once. Texts with links show them in a light colour
 * and open them in the desktop's browser. Built over a null widget it shows nothing. GUI thread.
 */
class ToastOnWidget : public QObject, public Toast
{
  Q_OBJECT

public:
  /// A toast over the widget (not owned; may be null). Once the widget is destroyed the toast shows nothing.
  explicit ToastOnWidget(QWidget* widget);
  ~ToastOnWidget() override;

  /// Starts the toast afresh from below the widget with the text.
  void showText(const QString& text, Duration duration) override;

private slots:
  /// Slides the toast away now, or once the mouse leaves it.
  void softCloseToast_();

private:
  /// Guarded: the widget, and with it the label (its child), may go before the toast does.
  QPointer<QWidget> widget_;
  QPointer<ClickableLabel> label_;
  QTimer* timer_;
  QPropertyAnimation* showAnimation_;
  QPropertyAnimation* hideAnimation_;
};

}
