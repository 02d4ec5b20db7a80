#include "app/startup/TerminationSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <QSocketNotifier>
#include "kelNotify/Notify.h"

namespace Orvane
{

namespace
{

/// The end of the socket that the handler writes to; -1 while no object handles the signals.
volatile sig_atomic_t writeEnd = -1;

void onTerminationSignal(int signalNumber)
{
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  // A full socket drops the number: the signals before it are still to be read.
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
  errno = savedErrno;
}

}

TerminationSignals::TerminationSignals(QObject* parent)
  : QObject(parent)
{
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, socket_.data()) != 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to watch for termination signals: " << std::strerror(errno)
                                               << "\n";
    return;
  }
  // The handler never waits for the reader.
  ::fcntl(socket_[0], F_SETFL, ::fcntl(socket_[0], F_GETFL) | O_NONBLOCK);
  ::fcntl(socket_[1], F_SETFL, ::fcntl(socket_[1], F_GETFL) | O_NONBLOCK);
  writeEnd = socket_[0];
  for (size_t i = 0; i < SIGNALS.size(); ++i)
  {
    sigaction(SIGNALS[i], nullptr, &previous_[i]);
    // A signal ignored at start stays ignored: a program started to outlive its terminal is not ended by it.
    if (previous_[i].sa_handler != SIG_IGN)
      arm_(SIGNALS[i]);
  }
}

TerminationSignals::~TerminationSignals()
{
  if (socket_[0] < 0)
    return;
  for (size_t i = 0; i < SIGNALS.size(); ++i)
  {
    if (previous_[i].sa_handler != SIG_IGN)
      sigaction(SIGNALS[i], &previous_[i], nullptr);
  }
  writeEnd = -1;
  notifier_.reset();
  ::close(socket_[0]);
  ::close(socket_[1]);
}

void TerminationSignals::rearm(int signalNumber)
{
  if (socket_[0] < 0)
    return;
  for (size_t i = 0; i < SIGNALS.size(); ++i)
  {
    if (SIGNALS[i] == signalNumber && previous_[i].sa_handler != SIG_IGN)
      arm_(signalNumber);
  }
}

void TerminationSignals::watch()
{
  if (socket_[0] < 0 || notifier_)
    return;
  notifier_ = std::make_unique<QSocketNotifier>(socket_[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::announceArrived);
}

void TerminationSignals::arm_(int signalNumber)
{
  struct sigaction action{};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(signalNumber, &action, nullptr);
}

void TerminationSignals::announceArrived()
{
  if (socket_[1] < 0)
    return;
  unsigned char number = 0;
  while (::read(socket_[1], &number, 1) == 1)
    emit received(number);
}

}
