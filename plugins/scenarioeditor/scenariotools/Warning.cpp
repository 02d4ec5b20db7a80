/*
 * Blocks in a Qt message box until it is closed, ignoring the answer.
 */
#include "plugins/scenarioeditor/scenariotools/Warning.h"

#include <QMessageBox>

namespace QtSep
{

void showWarningBox(QWidget* parent, const QString& title, const QString& text)
{
  QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

}
