#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include <QUrl>
#include "utils/qt/PdfLauncher.h"

namespace UTILS
{

/**
 * Shows the help document (or one of a directory of documents) that a URL
 * of a help scheme names, through its own PdfLauncher: registered with
 * QDesktopServices::setUrlHandler, a URL such as "manual:/?page=12" opens
 * the document at that page. A viewer over a directory takes the URL's path
 * as the document's path within the directory and refuses one that leaves
 * the directory. GUI thread only.
 */
class HelpViewer : public QObject
{
  Q_OBJECT

public:
  /// The help path is a PDF file, or else taken as a directory of them; decided once, here.
  explicit HelpViewer(const QString& helpPath, QObject* parent = nullptr);
  ~HelpViewer() override;

  /// Replaces what starts the viewers (the desktop by default).
  void setOpener(std::shared_ptr<PdfOpenerApi> opener);

public slots:
  /// Opens the document of the help URL at the page or named destination of its query.
  UTILS::PdfLauncher::ErrorCode showPdfUrl(const QUrl& url);

signals:
  /// Every failure of this viewer or its launcher.
  void errorStartingHelp(UTILS::PdfLauncher::ErrorCode errorCode);

private:
  QString helpPath_;
  bool helpPathIsFile_;
  PdfLauncher* launcher_;  ///< a child of the viewer
};

}
