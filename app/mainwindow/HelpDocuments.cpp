/*
 * Connects the two PDF documents and the web pages of the help commands with the desktop, and
 * turns failures into message boxes. A static table gives each document its path, URL scheme and
 * texts; the constructor makes one viewer per row and routes the viewer's error signal to
 * explainFailure_. Web pages bypass the viewers and go straight to the opener.
 */
#include "app/mainwindow/HelpDocuments.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"
#include "utils/qt/HelpViewer.h"
#include "utils/qt/PdfOpenerImpl.h"

namespace Orvane { namespace Gui {

// The enum value is the index, so the rows must stand in the order of Document: USER_MANUAL is 0,
// QUICK_START is 1.
const HelpDocuments::DocumentRow& HelpDocuments::row_(Document document)
{
  // Static storage keeps the rows alive for the error handlers, which hold references to them long
  // after the constructor has returned.
  static const DocumentRow rows[] = {
    {ORVANE_USER_MANUAL_PDF, "manual", QT_TR_NOOP("User Manual Unavailable"), QT_TR_NOOP("An error "
      "occurred while starting the help system.  Please ensure the help PDF file exists.\n\nExpected file location:\n%1")},
    {ORVANE_QUICK_START_PDF, "quickstart", QT_TR_NOOP("Quick Start Unavailable"), QT_TR_NOOP("An error "
      "occurred while starting the quick start help system.  Please ensure the help PDF file exists.\n\nExpected file "
      "location:\n%1")},
  };
  return rows[document];
}

HelpDocuments::HelpDocuments(QWidget& window, const std::shared_ptr<MessageBoxApi>& messageBoxes)
  : window_(window),
    messageBoxes_(messageBoxes),
    opener_(std::make_shared<UTILS::PdfOpenerImpl>())
{
  // Holds the address of each member pointer, so that the loop can fill in userManual_ and
  // quickStart_.
  const struct { UTILS::HelpViewer** viewer; Document document; } viewers[] = {
    {&userManual_, USER_MANUAL}, {&quickStart_, QUICK_START}};
  for (const auto& viewer : viewers)
  {
    const DocumentRow& document = row_(viewer.document);
    *viewer.viewer = new UTILS::HelpViewer(QString::fromStdString(kelCore::expandEnv(document.path.toStdString())),
      &window);
    // Qt calls the slot by this name at run time, so renaming showPdfUrl in the viewer breaks the
    // links without a compile error.
    QDesktopServices::setUrlHandler(document.scheme, *viewer.viewer, "showPdfUrl");
    connect(*viewer.viewer, &UTILS::HelpViewer::errorStartingHelp, this,
      [this, &document](UTILS::PdfLauncher::ErrorCode errorCode) {
        // The texts are translated when the failure happens, and the path goes on unexpanded
        // because explainFailure_ expands it.
        explainFailure_(errorCode, tr(document.title), tr(document.missingText), document.path);
      });
  }
}

HelpDocuments::~HelpDocuments() = default;

void HelpDocuments::setPdfOpener(std::shared_ptr<UTILS::PdfOpenerApi> opener)
{
  // The viewers get their copies first, since the pointer is moved from below. A null opener is
  // handed to them as it is, while the web pages fall back to a new desktop opener.
  for (UTILS::HelpViewer* viewer : {userManual_, quickStart_})
    viewer->setOpener(opener);
  opener_ = opener ? std::move(opener) : std::make_shared<UTILS::PdfOpenerImpl>();
}

void HelpDocuments::openWebPage(const QString& url, const QString& title)
{
  // The opener keeps the desktop's own warning out: the line below and the box are the report.
  if (opener_->openUrl(QUrl(url)))
    return;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load " << url.toStdString() << ", error reported from OS.\n";
  messageBoxes_->warning(&window_, title, tr("No web browser could be started to show the page.\n\n"
    "Open this address in a web browser:\n%1").arg(url));
}

void HelpDocuments::explainMissing(Document document)
{
  const DocumentRow& row = row_(document);
  // No launch is tried here: the fixed code selects the missing-file text.
  explainFailure_(UTILS::PdfLauncher::FILE_NOT_FOUND, tr(row.title), tr(row.missingText), row.path);
}

void HelpDocuments::explainFailure_(UTILS::PdfLauncher::ErrorCode errorCode, const QString& title,
  const QString& missingText, const QString& document)
{
  // Environment variables are expanded as for the viewer, so the box names the real place, with
  // backslashes on Windows.
  const QString path = QDir::toNativeSeparators(QString::fromStdString(kelCore::expandEnv(document.toStdString())));
  // The launcher fails to start only a document that is there: the desktop has no program for PDF files.
  const QString text = errorCode == UTILS::PdfLauncher::START_FAILED
    ? tr("No program to open PDF files was found.\n\nOpen this file with a PDF viewer:\n%1")
    : missingText;
  messageBoxes_->critical(&window_, title, text.arg(path));
}

} }
