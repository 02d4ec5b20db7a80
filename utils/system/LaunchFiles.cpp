/*
 * Starts other programs in detached processes and turns a failed start into a message for the
 * user. Addresses, PDF files and help pages all end in LaunchUrl::launchUrl, which runs the
 * opener; videos go through the list of players instead. Both ways use startDetached, whose 0
 * means only that the program was executed, not that it could show the file.
 */
#include "utils/system/LaunchFiles.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fx.h>
#include "utils/files/FileHelpers.h"

namespace UTILS
{

namespace
{

const char OPENER[] = "xdg-open";
// Tried in this order; the failure message lists the same array.
const char* const PLAYERS[] = {"orvaneTerneloQt", "orvaneTernelo", "firefox"};

}

int startDetached(const std::string& program, const std::string& argument)
{
  // The program runs in a grandchild, so that nobody has to wait for it; a pipe closed on exec
  // brings back the error number of a failed start.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0)
    return errno;
  const pid_t child = fork();
  if (child < 0)
  {
    // Saved first, because close may change errno.
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return error;
  }
  if (child == 0)
  {
    close(report[0]);
    // A session of its own separates the program from the caller's terminal and process group.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0)
    {
      // On success this does not return, and the exec closes the pipe's write end without anything
      // written.
      execlp(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
      const int error = errno;
      (void)!write(report[1], &error, sizeof error);
      // _exit skips the exit handlers and buffered output copied from the parent, which must not
      // run twice.
      _exit(127);
    }
    if (grandchild < 0)
    {
      const int error = errno;
      (void)!write(report[1], &error, sizeof error);
    }
    _exit(0);
  }
  // The parent's own write end has to go before the read, or the pipe would never reach its end
  // and the read would block after a successful start.
  close(report[1]);
  int error = 0;
  ssize_t got;
  do
    got = read(report[0], &error, sizeof error);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  // The child exits right after the second fork, so this wait is short and leaves no zombie.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR)
  {
  }
  // A full int is the error number, for example ENOENT for a missing program; end of file means
  // the start succeeded.
  return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

std::string LaunchUrl::launchUrl(const std::string& address)
{
  const int status = startDetached(OPENER, address);
  if (status == 0)
    return {};
  return "Failed to launch '" + std::string(OPENER) + " " + address + "'; error code: " + std::to_string(status);
}

std::string LaunchUrl::launchPdfFile(const std::string& path, const std::string& destination)
{
  return launchUrl("file://" + path + (destination.empty() ? std::string() : "#" + destination));
}

std::string LaunchHtmlFile(const std::string& address)
{
  return LaunchUrl::launchUrl(address);
}

std::string OpenPdfFile(const std::string& path, const std::string& destination)
{
  return LaunchUrl::launchPdfFile(path, destination);
}

std::string LaunchHelpFile(const std::string& environmentVariable, const std::string& path)
{
  const char* value = std::getenv(environmentVariable.c_str());
  if (!value)
    return "Environment Variable " + environmentVariable + " not set correctly.";
  const std::string address = "file://" + fileForwardSlashes(value) + "/" + fileForwardSlashes(path);
  const std::string message = LaunchHtmlFile(address);
  if (message.empty())
    return {};
  return "Error Loading Help Documentation\nThe file: " + address + "\nThe Error Message: " + message;
}

std::string LaunchVideoFile(const std::string& path)
{
  const FX::FXString searchPath = FX::FXSystem::getExecPath();
  for (const char* player : PLAYERS)
  {
    const FX::FXString found = FX::FXPath::search(searchPath, player);
    // A player that is not found or fails to start passes the turn to the next; the first one
    // started ends the search.
    if (!found.empty() && startDetached(found.text(), path) == 0)
      return {};
  }
  std::string message = "Failed to execute a video player program to view\nthe following file:\n\n    " + path +
    ".\n\nThe following players were tried (either by direct\nexecution, or searching the \"PATH\" environment "
    "variable):\n\n    ";
  for (const char* player : PLAYERS)
    message += std::string("\n    ") + player;
  return message + "\n";
}

}
