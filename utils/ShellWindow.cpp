/*
 * Fixed answers: a shell is always reported, and setVisible does nothing.
 */
#include "utils/ShellWindow.h"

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
