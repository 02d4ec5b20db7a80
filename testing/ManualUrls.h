#pragma once

// A Qt object: a test target that includes this lists it among its sources, so that it is compiled
// by the meta-object compiler.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace kelQtTest {

/// Keeps the URLs that the host would open for the "manual" scheme while it lives.
class ManualUrls : public QObject
{
  Q_OBJECT

public:
  ManualUrls() { QDesktopServices::setUrlHandler("manual", this, "open"); }
  ~ManualUrls() override { QDesktopServices::unsetUrlHandler("manual"); }
  QStringList urls;

public slots:
  void open(const QUrl& url) { urls << url.toString(); }
};

}
