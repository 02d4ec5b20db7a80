// The Help menu: the user manual and the quick start guide through the desktop's PDF viewer, the
// web site and the help desk page in its browser, and the command line of this run.

#include "app/mainwindow/kelMainWindow.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QUrl>
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "ui_commandLineHelp.h"
#include "ui_kelMainWindow.h"
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/HelpPage.h"
#include "utils/qt/HelpViewer.h"
#include "utils/qt/QtUtils.h"

namespace Orvane { namespace Gui {

namespace {

/// Opens the URL with the desktop's handler of its scheme; false when none took it.
bool openUrl(const QString& url)
{
  return QDesktopServices::openUrl(QUrl(url));
}

}

void kelMainWindow::initHelp_()
{
  const struct { UTILS::HelpViewer** viewer; const QString& path; const char* scheme;
    void (kelMainWindow::*errorSlot)(UTILS::PdfLauncher::ErrorCode); } documents[] = {
    {&userManual_, ORVANE_USER_MANUAL_PDF, "manual", &kelMainWindow::unableToStartHelp_},
    {&quickStart_, ORVANE_QUICK_START_PDF, "quickstart", &kelMainWindow::unableToStartQuickStart_},
  };
  for (const auto& document : documents)
  {
    *document.viewer = new UTILS::HelpViewer(QString::fromStdString(kelCore::expandEnv(document.path.toStdString())), this);
    QDesktopServices::setUrlHandler(document.scheme, *document.viewer, "showPdfUrl");
    connect(*document.viewer, &UTILS::HelpViewer::errorStartingHelp, this, document.errorSlot);
  }
  const Ui_kelMainWindow& form = *mainForm_;
  connect(form.actionUserManual, &QAction::triggered, this, &kelMainWindow::helpUserManual);
  connect(form.actionQuickStart, &QAction::triggered, this, &kelMainWindow::helpQuickStart);
  connect(form.actionWebSite, &QAction::triggered, this, &kelMainWindow::helpWebSite);
  connect(form.actionHelpDesk, &QAction::triggered, this, &kelMainWindow::helpHelpDesk);
  connect(form.actionCommandLineHelp, &QAction::triggered, this, &kelMainWindow::helpCommandLine);
}

void kelMainWindow::helpUserManual()
{
  UTILS::openHelpPage("manual:///");
}

void kelMainWindow::helpQuickStart()
{
  UTILS::openHelpPage("quickstart:///");
}

void kelMainWindow::helpWebSite()
{
  openWebPage_(URL_WEBSITE, tr("Web Site Unavailable"));
}

void kelMainWindow::helpHelpDesk()
{
  openWebPage_(URL_HELPDESK, tr("Help Desk Unavailable"));
}

void kelMainWindow::openWebPage_(const QString& url, const QString& title)
{
  if (openUrl(url))
    return;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load " << url.toStdString() << ", error reported from OS.\n";
  messageBoxes_->warning(this, title, tr("No web browser could be started to show the page.\n\n"
    "Open this address in a web browser:\n%1").arg(url));
}

void kelMainWindow::unableToStartHelp_(UTILS::PdfLauncher::ErrorCode errorCode)
{
  explainHelpFailure_(errorCode, tr("User Manual Unavailable"), tr("An error occurred while starting the help system.  "
    "Please ensure the help PDF file exists.\n\nExpected file location:\n%1"), ORVANE_USER_MANUAL_PDF);
}

void kelMainWindow::unableToStartQuickStart_(UTILS::PdfLauncher::ErrorCode errorCode)
{
  explainHelpFailure_(errorCode, tr("Quick Start Unavailable"), tr("An error occurred while starting the quick start "
    "help system.  Please ensure the help PDF file exists.\n\nExpected file location:\n%1"), ORVANE_QUICK_START_PDF);
}

void kelMainWindow::explainHelpFailure_(UTILS::PdfLauncher::ErrorCode errorCode, const QString& title,
  const QString& missingText, const QString& document)
{
  const QString path = QDir::toNativeSeparators(QString::fromStdString(kelCore::expandEnv(document.toStdString())));
  // The launcher fails to start only a document that is there: the desktop has no program for PDF files.
  const QString text = errorCode == UTILS::PdfLauncher::START_FAILED
    ? tr("No program to open PDF files was found.\n\nOpen this file with a PDF viewer:\n%1")
    : missingText;
  messageBoxes_->critical(this, title, text.arg(path));
}

void kelMainWindow::helpCommandLine()
{
  QDialog dialog(this, windowFlags() & ~Qt::WindowContextHelpButtonHint);
  Ui_commandLineHelp form;
  form.setupUi(&dialog);
  form.commandLineEdit->setText(arguments_ ? arguments_->commandLine().join(' ') : QString());
  QString options = arguments_ ? arguments_->commandLineOptions().join('\n') : QString();
  options.replace('\t', " = ").replace('<', "&#60;").replace('>', "&#62;");
  form.optionsEdit->setHtml(UTILS::QtUtils::formatHtmlTable(options));
  dialogRunner_->run(dialog);
}

void kelMainWindow::setPdfOpener(std::shared_ptr<UTILS::PdfOpenerApi> opener)
{
  for (UTILS::HelpViewer* viewer : {userManual_, quickStart_})
    viewer->setOpener(opener);
}

} }
