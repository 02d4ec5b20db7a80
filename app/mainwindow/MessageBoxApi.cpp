/*
 * Forwards each request to the matching static QMessageBox call, which returns only after the user
 * has closed the box.
 */
#include "app/mainwindow/MessageBoxApi.h"

#include <QMessageBox>

namespace Orvane { namespace Gui {

void QtMessageBoxes::critical(QWidget* parent, const QString& title, const QString& text)
{
  QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::warning(QWidget* parent, const QString& title, const QString& text)
{
  QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

} }
