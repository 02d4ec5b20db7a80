/*
 * Blocks in exec and maps its result code to a bool.
 */
#include "utils/qt/DialogRunnerImpl.h"

#include <QDialog>

namespace UTILS
{

bool DialogRunnerImpl::run(QDialog& dialog)
{
  return dialog.exec() == QDialog::Accepted;
}

}
