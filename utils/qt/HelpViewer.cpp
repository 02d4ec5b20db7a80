/*
 * Maps a help URL to a document path and hands it to the launcher, keeping the rest of the URL,
 * such as its query. A single help file replaces the URL's path; a directory is joined with it and
 * checked first. Launcher errors are forwarded, so both kinds of failure leave through one signal.
 */
#include "utils/qt/HelpViewer.h"

#include <QDir>
#include <QFileInfo>

namespace UTILS
{

namespace
{

/// Whether the cleaned path is the directory or lies below it.
bool isWithin(const QString& path, const QString& directory)
{
  const QString cleanDirectory = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
  const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  // The closing slash keeps /help2/a.pdf from passing as a file below /help.
  const QString prefix = cleanDirectory.endsWith(QLatin1Char('/')) ? cleanDirectory : cleanDirectory + QLatin1Char('/');
  return cleanPath == cleanDirectory || cleanPath.startsWith(prefix);
}

}

HelpViewer::HelpViewer(const QString& helpPath, QObject* parent)
  : QObject(parent),
    helpPath_(helpPath),
    helpPathIsFile_(QFileInfo(helpPath).isFile()),
    launcher_(new PdfLauncher(this))
{
  connect(launcher_, &PdfLauncher::errorStartingHelp, this, &HelpViewer::errorStartingHelp);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::setOpener(std::shared_ptr<PdfOpenerApi> opener)
{
  launcher_->setOpener(opener);
}

PdfLauncher::ErrorCode HelpViewer::showPdfUrl(const QUrl& url)
{
  QUrl documentUrl(url);
  if (helpPathIsFile_)
    documentUrl.setPath(helpPath_);
  else
  {
    // Decoding first lets the check see encoded dots too: with /help, the path /../x.pdf cleans to
    // /x.pdf and is refused.
    const QString document = helpPath_ + QLatin1Char('/') + url.path(QUrl::FullyDecoded);
    // A URL comes from outside: it may name documents of the directory only.
    if (!isWithin(document, helpPath_))
    {
      emit errorStartingHelp(PdfLauncher::FILE_NOT_FOUND);
      return PdfLauncher::FILE_NOT_FOUND;
    }
    documentUrl.setPath(document);
  }
  return launcher_->showPdf(documentUrl);
}

}
