/*
 * Ties a dialog's widget state to an optional settings group, restoring it just before the first
 * show, and turns every close event into closedGui.
 */
#include "utils/qt/Dialog.h"

#include "qttoolkit/settings/SettingsGroup.h"

namespace UTILS {

Dialog::Dialog(QWidget* parent)
  : QDialog(parent)
{
  setDefaultWindowFlags_();
  // Rejecting, as with Escape, only hides a dialog, so this close is what leads to closeEvent and
  // thus closedGui.
  connect(this, &QDialog::rejected, this, &QWidget::close);
}

Dialog::Dialog(const QString& settingsName, kelQt::Settings* settings, QWidget* parent)
  : QDialog(parent),
    settingsGroup_(std::make_shared<kelQt::SettingsGroup>(settings, settingsName))
{
  setDefaultWindowFlags_();
  connect(this, &QDialog::rejected, this, &QWidget::close);
}

Dialog::~Dialog() = default;

void Dialog::show()
{
  if (firstShow_)
  {
    loadSettings_();
    firstShow_ = false;
  }
  QDialog::show();
}

void Dialog::loadSettings_()
{
  // The group is null when the dialog was built without a settings name.
  if (settingsGroup_)
    settingsGroup_->loadWidget(this);
}

void Dialog::saveSettings_()
{
  if (settingsGroup_)
    settingsGroup_->saveWidget(this);
}

void Dialog::closeEvent(QCloseEvent* event)
{
  QDialog::closeEvent(event);
  emit closedGui();
}

void Dialog::setDefaultWindowFlags_()
{
  setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

}
