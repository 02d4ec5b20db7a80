#pragma once

#include <QString>

namespace UTILS
{

/// Opens a help page through the desktop's handler of its address's scheme (the manual, the quick
/// start guide, a named destination in either); when no handler takes it, says so on the error
/// stream. Whether it opened.
bool openHelpPage(const QString& address);

}
