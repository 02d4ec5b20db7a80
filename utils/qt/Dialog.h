#pragma once

#include <memory>
#include <QDialog>

namespace kelQt {
class Settings;
class SettingsGroup;
}

namespace UTILS {

/**
 * The base of plain dialogs: a title bar with the system menu, minimise and
 * maximise buttons and no context-help button; rejecting the dialog closes
 * it, and every close is announced by `closedGui`. A dialog built with a
 * settings name restores its saved widget state at its first `show`.
 */
class Dialog : public QDialog
{
  Q_OBJECT

public:
  explicit Dialog(QWidget* parent);
  /// Keeps the dialog's state in `settings` under `settingsName`.
  Dialog(const QString& settingsName, kelQt::Settings* settings, QWidget* parent);
  ~Dialog() override;

  /// Restores the saved state on the first call, then shows the dialog.
  virtual void show();

signals:
  void closedGui();

protected:
  /// Restores the widget state from the settings group, if any.
  virtual void loadSettings_();
  /// Stores the widget state into the settings group, if any; never called by this class.
  virtual void saveSettings_();
  void closeEvent(QCloseEvent* event) override;

private:
  void setDefaultWindowFlags_();

  std::shared_ptr<kelQt::SettingsGroup> settingsGroup_;
  bool firstShow_ = true;
};

}
