/*
 * Asks a Yes/No question and counts any answer other than Yes as No.
 */
#include "plugins/scenarioeditor/pointeditor/Question.h"

#include <QMessageBox>

namespace QtSep
{

bool askInMessageBox(const QString& title, const QString& text)
{
  return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}
