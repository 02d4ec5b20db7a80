#pragma once

#include <memory>
#include <QObject>
#include "utils/qt/PdfLauncher.h"

class QWidget;
namespace UTILS { class HelpViewer; class PdfOpenerApi; }

namespace Orvane { namespace Gui {

class MessageBoxApi;

/**
 * The documents of the Help menu: the user manual and the quick start guide, shown through the
 * desktop's PDF viewer behind the URL schemes "manual" and "quickstart", and the web site and the
 * help desk page, shown in the desktop's browser. What cannot be shown is told to the user in a box
 * that names the document, the file or the address. The viewers are children of the window. GUI
 * thread only.
 */
class HelpDocuments : public QObject
{
  Q_OBJECT

public:
  /// Installs the two viewers as the handlers of their schemes. The window and its message boxes,
  /// which the window may replace, outlive this object.
  HelpDocuments(QWidget& window, const std::shared_ptr<MessageBoxApi>& messageBoxes);
  ~HelpDocuments() override;

  /// Replaces what starts the PDF viewer of both documents and the browser of the web pages (the desktop by
  /// default).
  void setPdfOpener(std::shared_ptr<UTILS::PdfOpenerApi> opener);
  /// Opens the web page in the desktop's browser; when none opens, reports it in one error line and tells the user
  /// in a box with the title.
  void openWebPage(const QString& url, const QString& title);

  /// The two documents.
  enum Document
  {
    USER_MANUAL,
    QUICK_START
  };
  /// Tells the user in a box that the document could not be shown, with the place it is expected at.
  void explainMissing(Document document);

private:
  /// A document's place, the scheme of its links, and the title and text of the box that says it is missing.
  struct DocumentRow
  {
    const QString& path;
    const char* scheme;
    const char* title;
    const char* missingText;
  };
  static const DocumentRow& row_(Document document);

  /// Tells the user in a box with the title why the document could not be shown: no program to
  /// open PDF files when the document is there, otherwise the missing document's text; both name
  /// the document.
  void explainFailure_(UTILS::PdfLauncher::ErrorCode errorCode, const QString& title, const QString& missingText,
    const QString& document);

  QWidget& window_;
  const std::shared_ptr<MessageBoxApi>& messageBoxes_;
  UTILS::HelpViewer* userManual_ = nullptr;
  UTILS::HelpViewer* quickStart_ = nullptr;
  std::shared_ptr<UTILS::PdfOpenerApi> opener_;
};

} }
