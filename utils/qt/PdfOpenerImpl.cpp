#include "utils/qt/PdfOpenerImpl.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace UTILS
{

bool PdfOpenerImpl::startDetached(const QString& program, const QStringList& arguments)
{
  return QProcess::startDetached(program, arguments);
}

bool PdfOpenerImpl::openUrl(const QUrl& url)
{
  return QDesktopServices::openUrl(url);
}

}
