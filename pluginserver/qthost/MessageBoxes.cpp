/*
 * Forwards each call to the matching static function of QMessageBox, which runs its own event loop
 * until the user closes the box, so other GUI events can arrive before it returns.
 */
#include "pluginserver/qthost/MessageBoxes.h"

namespace PIServer
{

QMessageBox::StandardButton QtMessageBoxes::critical(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
  return QMessageBox::critical(parent, title, text, buttons, defaultButton);
}

void QtMessageBoxes::information(QWidget* parent, const QString& title, const QString& text)
{
  QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

}
