/*
 * Answers true unconditionally and ignores visibility requests, keeping no state.
 */
#include "utils/system/ShellWindow.h"

namespace UTILS
{

bool ShellWindow::wasRunFromShell()
{
  return true;
}

void ShellWindow::setVisible(bool)
{
}

}
