/*
 * Parses the address leniently and returns the desktop's answer; a refusal is reported only while
 * notices of the error level are enabled.
 */
#include "utils/qt/HelpPage.h"

#include <QDesktopServices>
#include <QUrl>
#include "kelNotify/Notify.h"

namespace UTILS
{

bool openHelpPage(const QString& address)
{
  if (QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)))
    return true;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "Unable to open PDF help documentation.  Internal error with URL registration.\n";
  return false;
}

}
