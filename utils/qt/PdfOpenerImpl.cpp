#include "utils/qt/PdfOpenerImpl.h"

#include <mutex>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace UTILS
{

namespace
{

/// Guards the handler in force around an open: another thread's message may reach the filter as soon as it
/// is installed, before the installation has returned that handler.
std::mutex handlerAroundOpenMutex;
QtMessageHandler handlerAroundOpen = nullptr;

/// Passes on every Qt message but the desktop services' warning that no program opens the document or the web
/// page: the caller learns it from the result and tells the user in its own words.
void withoutMissingLauncher(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (type == QtWarningMsg && (message.startsWith(QLatin1String("Unable to detect a launcher for ")) ||
                                message.startsWith(QLatin1String("Unable to detect a web browser to launch "))))
    return;
  QtMessageHandler next = nullptr;
  {
    const std::lock_guard<std::mutex> lock(handlerAroundOpenMutex);
    next = handlerAroundOpen;
  }
  next(type, context, message);
}

}

bool PdfOpenerImpl::startDetached(const QString& program, const QStringList& arguments)
{
  return QProcess::startDetached(program, arguments);
}

bool PdfOpenerImpl::openUrl(const QUrl& url)
{
  {
    const std::lock_guard<std::mutex> lock(handlerAroundOpenMutex);
    handlerAroundOpen = qInstallMessageHandler(withoutMissingLauncher);
  }
  const bool opened = QDesktopServices::openUrl(url);
  qInstallMessageHandler(handlerAroundOpen);
  return opened;
}

}
