/*
 * Connects the controls of the setup window to one Configuration object that lives as long as the
 * window. A change in a control reaches that object through signals, and OK and Save As then work
 * from the object rather than from the controls. Opening a file goes the other way: it fills a
 * temporary configuration, shows it in the controls, and lets the same signals carry the values
 * into the window's own object. The three slots for creating shortcuts keep a radio button and two
 * check boxes in step while they do this. Validation stands apart and uses only the installation
 * directory and its manifest.
 */
#include "tools/usersetup/InstallWidget.h"

#include <string>

#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include "core/text/AtomicFileWriter.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "tools/usersetup/Configuration.h"
#include "tools/usersetup/ConfigurationXml.h"
#include "tools/usersetup/EnvironmentDir.h"
#include "tools/usersetup/FileValidation.h"
#include "tools/usersetup/LogWindow.h"
#include "tools/usersetup/ShortcutBuilder.h"
#include "tools/usersetup/SystemPathManager.h"
#include "ui_InstallWidget.h"

/// The window's icons are compiled into the tool's static library, whose resources must be
/// registered by name; outside any namespace, as the resource system requires.
static void initializeUserSetupResources()
{
  Q_INIT_RESOURCE(userSetup);
}

namespace UserSetup
{

const QString CFG_FILE_FILTER = QObject::tr("User Install Configuration (*.xml)\nAll Files (*)");
const QString CFG_FILE_REGISTRY_DIR = QStringLiteral("Private/UserSetupCfgPath");

InstallWidget::InstallWidget(QWidget* parent, Qt::WindowFlags flags)
  : QMainWindow(parent, flags),
    ui_(std::make_unique<Ui_InstallWidget>()),
    configuration_(std::make_unique<Configuration>())
{
  initializeUserSetupResources();
  ui_->setupUi(this);
  ui_->orvaneDir->setText(environmentDir("ORVANE_DIR"));
  ui_->orvaneHome->setText(environmentDir("ORVANE_HOME"));
  // Before any connection, so that nothing is written back into the configuration.
  setGui(*configuration_);
  kelQt::FileDialog::setRegistryDir(CFG_FILE_REGISTRY_DIR, QStringLiteral("$(ORVANE_HOME)"), false);

  // The connections below are bound to this very object, so configuration_ must not be replaced
  // later; new values have to arrive through its setters.
  Configuration* configuration = configuration_.get();
  connect(ui_->setPath, &QCheckBox::toggled, configuration, &Configuration::setChangePath);
  connect(ui_->setOrvaneUserDir, &QCheckBox::toggled, configuration, &Configuration::setChangeOrvaneUserDir);
  connect(ui_->orvaneUserDir, &kelQt::DirectorySelectorWidget::directoryChanged, configuration,
    &Configuration::setOrvaneUserDir);
  connect(ui_->setOrvaneTerrain, &QCheckBox::toggled, configuration, &Configuration::setChangeOrvaneTerrain);
  connect(ui_->orvaneTerrain, &kelQt::DirectorySelectorWidget::directoryChanged, configuration,
    &Configuration::setOrvaneTerrain);
  connect(ui_->removeSettings, &QCheckBox::toggled, configuration, &Configuration::setClearUserSettings);
  connect(ui_->deleteShortcuts, &QRadioButton::toggled, configuration, &Configuration::setDeleteShortcuts);
  // These three controls depend on each other, so they go through slots of the window instead of
  // straight to the configuration's setters.
  connect(ui_->createShortcuts, &QRadioButton::toggled, this, &InstallWidget::toggleCreateShortcuts_);
  connect(ui_->createStartMenuShortcuts, &QCheckBox::toggled, this, &InstallWidget::toggleCreateStartMenuShortcuts);
  connect(ui_->createDesktopShortcuts, &QCheckBox::toggled, this, &InstallWidget::toggleCreateDesktopShortcuts);
  QPushButton* ok = ui_->buttonBox->button(QDialogButtonBox::Ok);
  // The signal's value is passed on directly: true for an empty configuration disables OK. The
  // state at the start comes from setGui(), which ran before this connection existed.
  connect(configuration, &Configuration::isEmptyChanged, ok, &QPushButton::setDisabled);
  connect(ok, &QPushButton::clicked, this, &InstallWidget::execute_);
  connect(ui_->buttonBox->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &InstallWidget::close);
  connect(ui_->actionE_xit, &QAction::triggered, this, &InstallWidget::close);
  connect(ui_->action_Open, &QAction::triggered, this, &InstallWidget::open_);
  connect(ui_->action_SaveAs, &QAction::triggered, this, &InstallWidget::saveAs_);
  connect(ui_->actionCheck_All, &QAction::triggered, this, &InstallWidget::checkAll_);
  connect(ui_->actionUncheck_All, &QAction::triggered, this, &InstallWidget::uncheckAll_);
  connect(ui_->actionValidate, &QAction::triggered, this, &InstallWidget::validate_);

  ui_->pathContainsOrvaneDir->setVisible(SystemPathManager::containsOrvaneDir());
  ui_->createDesktopShortcuts->setEnabled(LocationProvider::isDesktopLocationValid(false));
  ui_->createStartMenuShortcuts->setEnabled(LocationProvider::isApplicationsLocationValid(false));
  // Creating shortcuts is offered when at least one of the two places can be used: with a valid
  // desktop and no valid menu location the choice stays enabled.
  ui_->createShortcuts->setEnabled(
    ui_->createDesktopShortcuts->isEnabled() || ui_->createStartMenuShortcuts->isEnabled());
  // Looked up once, when the window is built; a manifest that appears later does not bring the
  // action back.
  ui_->actionValidate->setVisible(FileValidation::manifestExists());
  ui_->orvaneUserDir->setDefaultPath(QStringLiteral("$(ORVANE_USER_DIR)"));
  ui_->orvaneTerrain->setDefaultPath(QStringLiteral("$(ORVANE_TERRAIN)"));
}

// Defined here, where Configuration and Ui_InstallWidget are complete types; the header only
// declares them, and unique_ptr needs the full type to delete its object.
InstallWidget::~InstallWidget() = default;

// Once the connections exist, each control that changes here writes its new value into
// configuration_. The argument is therefore a separate object when called from open_(), and the
// window's own object only in the constructor, before anything is connected.
void InstallWidget::setGui(const Configuration& configuration)
{
  ui_->setPath->setChecked(configuration.changePath());
  ui_->setOrvaneUserDir->setChecked(configuration.changeOrvaneUserDir());
  ui_->orvaneUserDir->setDirectory(configuration.orvaneUserDir());
  ui_->setOrvaneTerrain->setChecked(configuration.changeOrvaneTerrain());
  ui_->orvaneTerrain->setDirectory(configuration.orvaneTerrain());
  ui_->removeSettings->setChecked(configuration.clearUserSettings());
  ui_->createStartMenuShortcuts->setChecked(configuration.createStartMenu());
  ui_->createDesktopShortcuts->setChecked(configuration.createDesktop());
  // Deletion is tested first, so it takes the choice when a configuration asks for both deleting
  // and creating shortcuts.
  if (configuration.deleteShortcuts())
    ui_->deleteShortcuts->setChecked(true);
  else if (configuration.createDesktop() || configuration.createStartMenu())
    ui_->createShortcuts->setChecked(true);
  else
    ui_->doNothingToShortcuts->setChecked(true);
  // Reads the window's own configuration rather than the argument, because that is what OK runs;
  // the controls set above have already updated it.
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setDisabled(configuration_->isEmpty());
}

Qt::WindowFlags InstallWidget::childWindowFlags_()
{
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

// Shows the log window and connects it before the run, so that it can ask for a stop while the
// operations are still going on. show() returns at once, and the run then takes place inside this
// slot. The window is modal, which keeps the user from changing the configuration meanwhile.
void InstallWidget::execute_()
{
  LogWindow* log = new LogWindow(this, childWindowFlags_());
  // The window deletes itself when closed, and Qt then drops its connections, so repeated runs do
  // not pile them up. It may be closed during the run, which is why log is not used after
  // execute().
  log->setAttribute(Qt::WA_DeleteOnClose);
  log->setModal(true);
  log->show();
  connect(log, &LogWindow::stopProcessRequested, configuration_.get(), &Configuration::handleStopProcess);
  connect(configuration_.get(), &Configuration::setFileDeletionWidgetsEnabled, log,
    &LogWindow::setFileDeletionWidgetsEnabled);
  if (configuration_->execute() != 0)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Operations completed with errors.\n";
  }
  else if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ALWAYS))
    kelNotify::notify(kelNotify::NOTIFY_ALWAYS) << "Operations completed successfully.\n";
  // The run may have added the directory to the search path, so the state read in the constructor
  // can be out of date.
  ui_->pathContainsOrvaneDir->setVisible(SystemPathManager::containsOrvaneDir());
}

void InstallWidget::saveAs_()
{
  const QString path = kelQt::FileDialog::saveFile(
    this, tr("Save User Install Configuration"), CFG_FILE_REGISTRY_DIR, CFG_FILE_FILTER, nullptr, QFileDialog::Options());
  // An empty path means that the dialog was dismissed.
  if (path.isEmpty())
    return;
  // The document replaces the file only once it is written whole; a write that fails part-way or at
  // the close is reported as a failed save and leaves the earlier file as it was.
  std::string error;
  if (!kelCore::AtomicFileWriter().write(QFile::encodeName(path).toStdString(), ConfigurationXml().toXml(*configuration_),
        error))
    QMessageBox::critical(this, tr("Unable to Save File"), tr("Unable to save file %1.").arg(path), QMessageBox::Ok);
}

void InstallWidget::open_()
{
  const QString path = kelQt::FileDialog::loadFile(
    this, tr("Open User Install Configuration"), CFG_FILE_REGISTRY_DIR, CFG_FILE_FILTER, nullptr, QFileDialog::Options());
  if (path.isEmpty())
    return;
  // Reading into a temporary object leaves the window as it was when the file cannot be opened or
  // parsed. It also starts from the defaults, so a section absent from the document shows its
  // default state instead of keeping the window's earlier value.
  Configuration loaded;
  kelCore::RegularFileStream in(QFile::encodeName(path).toStdString());
  if (!in.is_open())
  {
    QMessageBox::critical(this, tr("Unable to Open File"),
      QString::fromStdString(kelCore::cannotRead(path.toStdString(), in.error())), QMessageBox::Ok);
    return;
  }
  if (ConfigurationXml().fromXml(loaded, in) != 0)
  {
    QMessageBox::critical(this, tr("Unable to Open File"), tr("Unable to open file %1.").arg(path), QMessageBox::Ok);
    return;
  }
  // Updates the controls, and through their signals the configuration that OK and Save As use.
  setGui(loaded);
}

void InstallWidget::checkAll_()
{
  setAllChecks_(true);
}

void InstallWidget::uncheckAll_()
{
  setAllChecks_(false);
}

// Each setChecked() call that changes a button emits toggled, so the configuration follows without
// further code. The element type is spelled out because the list mixes check boxes with a radio
// button, which share only the base class.
void InstallWidget::setAllChecks_(bool state)
{
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{ui_->setPath, ui_->setOrvaneUserDir,
         ui_->setOrvaneTerrain, ui_->removeSettings, ui_->createShortcuts, ui_->createStartMenuShortcuts,
         ui_->createDesktopShortcuts})
    button->setChecked(state);
}

void InstallWidget::validate_()
{
  QProgressDialog progress(this);
  progress.setMinimumWidth(400);
  // The check processes events while it runs; blocking the other windows keeps a second check or a
  // run from being started in the middle of it.
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setWindowIcon(QIcon(QStringLiteral(":/userSetup/images/Check In.png")));
  progress.setWindowTitle(tr("Validating Files"));
  const ValidationReport report = FileValidation(QString::fromUtf8(qgetenv("ORVANE_DIR")), &progress).validate();
  progress.close();
  // An invalid report means the manifest could not be loaded, so there are no lists to show. A
  // cancelled check is still valid and opens the window with what was found up to then.
  if (!report.isValid())
    return;
  ValidationWindow* window = new ValidationWindow(this, childWindowFlags_());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->loadReport(report);
  window->show();
}

// Switching the choice on copies both boxes into the configuration. Switching it off clears the
// boxes, whose own slots then set the two values to false.
void InstallWidget::toggleCreateShortcuts_(bool newVal)
{
  if (newVal)
  {
    configuration_->setCreateStartMenu(ui_->createStartMenuShortcuts->isChecked());
    configuration_->setCreateDesktop(ui_->createDesktopShortcuts->isChecked());
    return;
  }
  ui_->createDesktopShortcuts->setChecked(false);
  ui_->createStartMenuShortcuts->setChecked(false);
}

// Ticking the box also selects the create choice. From a state with nothing selected, the call
// runs toggleCreateShortcuts_(true), which already sees this box ticked and stores true for the
// menu and false for the desktop; the last line then stores true again. The nesting ends there,
// because toggled is emitted only when a state changes. Unticking the box leaves the radio button
// as it is.
void InstallWidget::toggleCreateStartMenuShortcuts(bool newVal)
{
  if (newVal && !ui_->createShortcuts->isChecked())
    ui_->createShortcuts->setChecked(true);
  configuration_->setCreateStartMenu(newVal);
}

// Works like the start menu slot, with the roles of the two boxes exchanged. The test of newVal
// matters when toggleCreateShortcuts_() clears the boxes: without it, clearing one would select
// the create choice again.
void InstallWidget::toggleCreateDesktopShortcuts(bool newVal)
{
  if (newVal && !ui_->createShortcuts->isChecked())
    ui_->createShortcuts->setChecked(true);
  configuration_->setCreateDesktop(newVal);
}

}
