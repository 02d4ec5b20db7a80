#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace UTILS
{

class PdfOpenerApi;

/// The Windows registry key and value (the key's default) that name the Acrobat viewer.
inline constexpr char ADOBE_REGISTRY_KEY[] = "SOFTWARE\\Adobe\\Acrobat\\Exe";
inline constexpr char ADOBE_REGISTRY_VALUE[] = "";

/**
 * Opens a PDF file, optionally at a page or a named destination, with the
 * Acrobat viewer when the machine's registry names one, and otherwise with
 * the desktop's default handler (which opens the file at its start). Every
 * failure is returned as an ErrorCode and signalled with errorStartingHelp.
 * GUI thread only; started viewers run detached and are not waited for.
 */
class PdfLauncher : public QObject
{
  Q_OBJECT

public:
  /// The outcome of an attempt to show a document.
  enum ErrorCode : int
  {
    NO_ERROR = 0,        ///< the viewer was started
    FILE_NOT_FOUND = 1,  ///< the PDF file does not exist
    NOT_A_PDF = 2,       ///< the file name's suffix is not exactly "pdf"
    REMOTE_URL = 3,      ///< the URL names a host other than "localhost"
    START_FAILED = 4     ///< the viewer or the desktop handler could not be started
  };
  Q_ENUM(ErrorCode)

  /// Looks the Acrobat viewer up once; documents are opened through the desktop.
  explicit PdfLauncher(QObject* parent = nullptr);
  ~PdfLauncher() override;

  /// Whether the Acrobat viewer was found and exists.
  bool adobeExists() const;
  /// Replaces what starts the viewers (the desktop by default).
  void setOpener(std::shared_ptr<PdfOpenerApi> opener);

public slots:
  /// Opens the local document that a help URL names, at the page or named destination of its query.
  UTILS::PdfLauncher::ErrorCode showPdf(const QUrl& qtHelpUrl);
  /// Opens the file at its start.
  UTILS::PdfLauncher::ErrorCode showPdf(const QString& pdfFile);
  /// Opens the file at a named destination (Acrobat only; the desktop opens it at its start).
  UTILS::PdfLauncher::ErrorCode openDestination(const QString& pdfFile, const QString& namedDestination);
  /// Opens the file at a page (Acrobat only; the desktop opens it at its start).
  UTILS::PdfLauncher::ErrorCode openPage(const QString& pdfFile, unsigned int pageNumber);

signals:
  /// Every failure, before the operation returns it; never NO_ERROR.
  void errorStartingHelp(UTILS::PdfLauncher::ErrorCode errorCode);

private:
  /// Reads the Acrobat path from the registry and checks that it exists.
  void findAdobe_();
  /// Opens the file with the viewer arguments (Acrobat only).
  ErrorCode startPdfFile_(const QString& pdfFile, const QStringList& arguments);
  /// Signals a failure and returns it.
  ErrorCode fail_(ErrorCode errorCode);

  bool adobeFound_;
  QString adobePath_;
  std::shared_ptr<PdfOpenerApi> opener_;
};

}
