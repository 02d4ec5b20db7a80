/*
 * Turns a help URL or a file path into one attempt to start a viewer. The URL form of showPdf
 * refuses remote hosts, reduces the URL to a local path and picks a page, a named destination or
 * the start. These routes meet in startPdfFile_, which checks the file and chooses between Acrobat
 * and the desktop. That choice rests on adobeFound_, set once by findAdobe_ in the constructor,
 * and failures leave through fail_.
 */
#include "utils/qt/PdfLauncher.h"

#include <cstring>
#include <string>
#include <vector>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "utils/qt/PdfOpenerImpl.h"
#include "utils/system/RegistryBranch.h"

namespace UTILS
{

namespace
{

const QString LOCAL_HOST = QStringLiteral("localhost");
const QString PAGE_ITEM = QStringLiteral("page");
const QString NAMED_DESTINATION_ITEM = QStringLiteral("nameddest");

/// The machine-wide branch of the registry, where installers record the viewer.
const RegistryBranch::BranchName MACHINE_BRANCH = static_cast<RegistryBranch::BranchName>(0);

}

PdfLauncher::PdfLauncher(QObject* parent)
  : QObject(parent),
    adobeFound_(false),
    opener_(std::make_shared<PdfOpenerImpl>())
{
  // The codes also travel in queued connections of the desktop's URL handlers.
  static const int registered = qRegisterMetaType<PdfLauncher::ErrorCode>("UTILS::PdfLauncher::ErrorCode");
  Q_UNUSED(registered);
  findAdobe_();
}

PdfLauncher::~PdfLauncher() = default;

bool PdfLauncher::adobeExists() const
{
  // Checks the disk again, because adobeFound_ keeps the constructor's answer even if the viewer
  // is removed later.
  return adobeFound_ && QFile::exists(adobePath_);
}

void PdfLauncher::setOpener(std::shared_ptr<PdfOpenerApi> opener)
{
  opener_ = opener;
}

void PdfLauncher::findAdobe_()
{
  RegistryBranch registry(MACHINE_BRANCH);
  std::vector<unsigned char> bytes;
  unsigned long size = 0;
  // On either failure adobeFound_ stays false and the path empty, so documents go to the desktop
  // handler.
  if (registry.open(ADOBE_REGISTRY_KEY, RegistryBranch::READ_ONLY) != 0 ||
    registry.readData(ADOBE_REGISTRY_VALUE, bytes, size) != 0)
    return;
  std::string text(bytes.begin(), bytes.end());
  // A registry text carries its terminating zero.
  text.resize(std::strlen(text.c_str()));
  adobePath_ = QString::fromUtf8(kelCore::removeQuotes(text).c_str()).replace(QLatin1Char('\\'), QLatin1Char('/'));
  adobeFound_ = !adobePath_.isEmpty() && QFile::exists(adobePath_);
}

PdfLauncher::ErrorCode PdfLauncher::fail_(ErrorCode errorCode)
{
  emit errorStartingHelp(errorCode);
  return errorCode;
}

PdfLauncher::ErrorCode PdfLauncher::startPdfFile_(const QString& pdfFile, const QStringList& arguments)
{
  if (!QFile::exists(pdfFile))
    return fail_(FILE_NOT_FOUND);
  // The suffix is the text after the last dot, compared with case: "guide.v2.pdf" passes,
  // "guide.PDF" does not.
  if (QFileInfo(pdfFile).suffix() != QLatin1String("pdf"))
    return fail_(NOT_A_PDF);
  if (adobeFound_)
  {
    // The file goes last, after the viewer's options: page 5 gives /A, page=5, then the path.
    if (!opener_->startDetached(adobePath_, QStringList(arguments) << pdfFile))
      return fail_(START_FAILED);
    return NO_ERROR;
  }
  if (!opener_->openUrl(QUrl::fromLocalFile(pdfFile)))
    return fail_(START_FAILED);
  return NO_ERROR;
}

PdfLauncher::ErrorCode PdfLauncher::showPdf(const QUrl& qtHelpUrl)
{
  const QString host = qtHelpUrl.host(QUrl::FullyDecoded);
  if (!host.isEmpty() && host != LOCAL_HOST)
    return fail_(REMOTE_URL);

  // toLocalFile gives an empty path for a scheme other than file, so the scheme is replaced first.
  // It also leaves out the query, which is read from qtHelpUrl below.
  QUrl fileUrl(qtHelpUrl);
  fileUrl.setScheme(QStringLiteral("file"));
  // The local host names this machine; kept, it would turn the path into a network share's.
  fileUrl.setHost(QString());
  const QString document = QFileInfo(fileUrl.toLocalFile()).absoluteFilePath();

  if (qtHelpUrl.hasQuery())
  {
    const QUrlQuery query(qtHelpUrl);
    uint32_t page = 0;
    // A page outranks a named destination. When the page text is refused as a number, the
    // destination is tried next, and without one the document opens at its start.
    if (query.hasQueryItem(PAGE_ITEM) &&
      kelCore::isValidNumber(query.queryItemValue(PAGE_ITEM, QUrl::FullyDecoded).toStdString(), page, true))
      return openPage(document, page);
    if (query.hasQueryItem(NAMED_DESTINATION_ITEM))
      return openDestination(document, query.queryItemValue(NAMED_DESTINATION_ITEM, QUrl::FullyDecoded));
  }
  return showPdf(document);
}

PdfLauncher::ErrorCode PdfLauncher::showPdf(const QString& pdfFile)
{
  return startPdfFile_(pdfFile, QStringList());
}

PdfLauncher::ErrorCode PdfLauncher::openDestination(const QString& pdfFile, const QString& namedDestination)
{
  return startPdfFile_(pdfFile, {QStringLiteral("/A"), QStringLiteral("nameddest=%1").arg(namedDestination)});
}

PdfLauncher::ErrorCode PdfLauncher::openPage(const QString& pdfFile, unsigned int pageNumber)
{
  return startPdfFile_(pdfFile, {QStringLiteral("/A"), QStringLiteral("page=%1").arg(pageNumber)});
}

}
