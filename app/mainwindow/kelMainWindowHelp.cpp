// The Help menu: its documents (HelpDocuments) and the command line of this run.

#include "app/mainwindow/kelMainWindow.h"

#include <QDialog>
#include "app/mainwindow/HelpDocuments.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "ui_commandLineHelp.h"
#include "ui_kelMainWindow.h"
#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/HelpPage.h"
#include "utils/qt/QtUtils.h"

namespace Orvane { namespace Gui {

// Connects the Help menu's actions to their handlers and creates help_, the object that opens web
// pages and explains missing documents. It reads mainForm_, so the form must exist first, and the
// handlers that use help_ do not test it, so this must run before any of them. The manual and the
// quick start open through page addresses with their own schemes, while the command-line dialog is
// filled here.
void kelMainWindow::initHelp_()
{
  help_ = std::make_unique<HelpDocuments>(*this, messageBoxes_);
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
  help_->openWebPage(URL_WEBSITE, tr("Web Site Unavailable"));
}

void kelMainWindow::helpHelpDesk()
{
  help_->openWebPage(URL_HELPDESK, tr("Help Desk Unavailable"));
}

void kelMainWindow::helpCommandLine()
{
  QDialog dialog(this, windowFlags() & ~Qt::WindowContextHelpButtonHint);
  Ui_commandLineHelp form;
  form.setupUi(&dialog);
  // The arguments may be absent; both fields are then filled from empty text.
  form.commandLineEdit->setText(arguments_ ? arguments_->commandLine().join(' ') : QString());
  QString options = arguments_ ? arguments_->commandLineOptions().join('\n') : QString();
  // The field below shows HTML, so a literal <n> would be taken for a tag and vanish. An option
  // "--size", a tab and "<n>" becomes "--size = &#60;n&#62;", which displays as "--size = <n>".
  // This has to happen before the table's own markup is added.
  options.replace('\t', " = ").replace('<', "&#60;").replace('>', "&#62;");
  form.optionsEdit->setHtml(UTILS::QtUtils::formatHtmlTable(options));
  dialogRunner_->run(dialog);
}

void kelMainWindow::setPdfOpener(std::shared_ptr<UTILS::PdfOpenerApi> opener)
{
  help_->setPdfOpener(std::move(opener));
}

void kelMainWindow::unableToStartHelp_()
{
  help_->explainMissing(HelpDocuments::USER_MANUAL);
}

void kelMainWindow::unableToStartQuickStart_()
{
  help_->explainMissing(HelpDocuments::QUICK_START);
}

} }
