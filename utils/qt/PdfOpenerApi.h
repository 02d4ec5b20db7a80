#pragma once

#include <QString>
#include <QStringList>

class QUrl;

namespace UTILS
{

/// Starts the outside programs that show help documents. The launcher opens documents through this
/// interface so that tests can stand in for the desktop and start nothing.
class PdfOpenerApi
{
public:
  virtual ~PdfOpenerApi() = default;
  /// Starts the program detached, handing it each argument as it is (no shell); true when it started.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
  /// Hands the URL to the desktop's handler for it; true when the desktop took it.
  virtual bool openUrl(const QUrl& url) = 0;
};

}
