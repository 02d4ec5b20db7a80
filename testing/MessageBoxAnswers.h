#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace kelQtTest {

/// Answers every message box that opens while it lives, keeping its title and text: with the button
/// named first in `clicks` (which it then drops), or else with OK.
class MessageBoxAnswers
{
public:
  MessageBoxAnswers()
  {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box)
        return;
      boxes << box->windowTitle() + ": " + box->text();
      for (QAbstractButton* button : box->buttons())
        if (!clicks.isEmpty() && button->text() == clicks.front())
        {
          clicks.removeFirst();
          button->click();
          return;
        }
      box->accept();
    });
    timer_.start(0);
  }

  /// "<title>: <text>" of each box, in the order shown.
  QStringList boxes;
  /// The buttons to click, in order.
  QStringList clicks;

private:
  QTimer timer_;
};

}
