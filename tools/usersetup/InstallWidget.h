#pragma once

#include <memory>

#include <QMainWindow>
#include <QString>

class Ui_InstallWidget;

namespace UserSetup
{

class Configuration;

/// The file dialogs' filter of configuration files.
extern const QString CFG_FILE_FILTER;
/// The settings key under which the file dialogs keep the folder of the last configuration file.
extern const QString CFG_FILE_REGISTRY_DIR;

/**
 * The installation tool's window: the detected directories, the operations of one configuration
 * as controls that write every change into the window's own configuration, OK to run it with its
 * log, Open and Save As for configuration files, and Validate against the installation's manifest.
 */
class InstallWidget : public QMainWindow
{
  Q_OBJECT

public:
  explicit InstallWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
  ~InstallWidget() override;

  /// Shows the configuration in the controls; the window's own configuration follows them.
  void setGui(const Configuration& configuration);

private slots:
  void execute_();
  void open_();
  void saveAs_();
  void checkAll_();
  void uncheckAll_();
  void validate_();
  void toggleCreateShortcuts_(bool newVal);
  void toggleCreateDesktopShortcuts(bool newVal);
  void toggleCreateStartMenuShortcuts(bool newVal);

private:
  void setAllChecks_(bool state);
  /// The dialog buttons of the log and validation windows: no minimise button.
  static Qt::WindowFlags childWindowFlags_();

  std::unique_ptr<Ui_InstallWidget> ui_;
  std::unique_ptr<Configuration> configuration_;
};

}
