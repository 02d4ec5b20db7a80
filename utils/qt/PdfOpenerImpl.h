#pragma once

#include "utils/qt/PdfOpenerApi.h"

namespace UTILS
{

/// Starts programs with QProcess and hands URLs to QDesktopServices.
class PdfOpenerImpl : public PdfOpenerApi
{
public:
  bool startDetached(const QString& program, const QStringList& arguments) override;
  bool openUrl(const QUrl& url) override;
};

}
