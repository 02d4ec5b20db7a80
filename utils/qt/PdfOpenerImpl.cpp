#include "utils/qt/PdfOpenerImpl.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace UTILS
{

namespace
{

QtMessageHandler handlerAroundOpen = nullptr;

/// Passes on every Qt message but the desktop services' warning that no program opens the document or the web
/// page: the caller learns it from the result and tells the user in its own words.
void withoutMissingLauncher(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (type == QtWarningMsg && (message.startsWith(QLatin1String("Unable to detect a launcher for ")) ||
                                message.startsWith(QLatin1String("Unable to detect a web browser to launch "))))
    return;
  handlerAroundOpen(type, context, message);
}

}

bool PdfOpenerImpl::startDetached(const QString& program, const QStringList& arguments)
{
  return QProcess::startDetached(program, arguments);
}

bool PdfOpenerImpl::openUrl(const QUrl& url)
{
  handlerAroundOpen = qInstallMessageHandler(withoutMissingLauncher);
  const bool opened = QDesktopServices::openUrl(url);
  qInstallMessageHandler(handlerAroundOpen);
  return opened;
}

}
