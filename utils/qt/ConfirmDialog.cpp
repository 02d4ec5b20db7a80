/*
 * Builds a question dialog in code, with the widgets stacked in a vertical layout; the button box
 * turns Yes and No into accept and reject, which become the result of exec.
 */
#include "utils/qt/ConfirmDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace UTILS
{

ConfirmDialog::ConfirmDialog(const QString& question, const QString& checkboxText, QWidget* parent,
  Qt::WindowFlags flags)
  : QDialog(parent, flags),
    checkbox_(nullptr),
    yesButton_(nullptr),
    noButton_(nullptr)
{
  // The default dialog flags carry the context-help hint; toggling it hides the help button.
  if (flags == Qt::WindowFlags())
    setWindowFlags(windowFlags() ^ Qt::WindowContextHelpButtonHint);

  // Every widget has the dialog as its parent and is deleted with it, so the raw pointers need no
  // cleanup.
  QLabel* label = new QLabel(question, this);
  checkbox_ = new QCheckBox(checkboxText, this);
  yesButton_ = new QPushButton(tr("&Yes"), this);
  yesButton_->setDefault(true);
  noButton_ = new QPushButton(tr("&No"), this);

  QDialogButtonBox* buttons = new QDialogButtonBox(Qt::Horizontal, this);
  buttons->addButton(yesButton_, QDialogButtonBox::YesRole);
  buttons->addButton(noButton_, QDialogButtonBox::NoRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  QVBoxLayout* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(checkbox_);
  layout->addWidget(buttons);
}

ConfirmDialog::~ConfirmDialog() = default;

// Still valid after exec has returned, as the check box lives as long as the dialog.
bool ConfirmDialog::checkbox() const
{
  return checkbox_->isChecked();
}

void ConfirmDialog::setCheckbox(bool checked)
{
  checkbox_->setChecked(checked);
}

void ConfirmDialog::setDefaultButtonToNo()
{
  // Takes the default away from Yes, which the constructor gave it, so that one button at most
  // claims the Enter key.
  yesButton_->setDefault(false);
  noButton_->setDefault(true);
}

}
