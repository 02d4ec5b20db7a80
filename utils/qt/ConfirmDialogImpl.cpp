/*
 * Runs one dialog per question on the stack and blocks until it is answered.
 */
#include "utils/qt/ConfirmDialogImpl.h"

#include "utils/qt/ConfirmDialog.h"

namespace UTILS
{

bool ConfirmDialogImpl::confirm(QWidget* parent, const QString& title, const QString& question,
  const QString& checkboxText, bool& checked, bool defaultToNo)
{
  ConfirmDialog dialog(question, checkboxText, parent);
  dialog.setWindowTitle(title);
  dialog.setCheckbox(checked);
  if (defaultToNo)
    dialog.setDefaultButtonToNo();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Copied back for No and for a closed window too.
  checked = dialog.checkbox();
  return accepted;
}

}
