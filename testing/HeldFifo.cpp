#include "testing/HeldFifo.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelTest {

namespace {

// What the alarm's handler needs, kept where a signal handler may reach it.
char heldPath[4096];
volatile std::sig_atomic_t heldEnd = -1;
volatile std::sig_atomic_t passed = 0;
struct sigaction previousAlarm;

/// Lets a reader of the FIFO go: only calls that are safe in a signal handler.
void letGo(int)
{
  ::unlink(heldPath);
  ::close(heldEnd);
  heldEnd = -1;
  passed = 1;
}

}

HeldFifo::HeldFifo(const std::string& path, unsigned deadlineSeconds)
{
  struct sigaction action = {};
  action.sa_handler = letGo;
  // Restarted, the waiting read goes on to find the FIFO's end.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGALRM, &action, &previousAlarm);
  passed = 0;
  const bool named = path.size() < sizeof heldPath && ::mkfifo(std::strcpy(heldPath, path.c_str()), 0600) == 0;
  // Opened for reading and writing, the FIFO's open does not wait for a reader.
  heldEnd = named ? ::open(heldPath, O_RDWR | O_CLOEXEC) : -1;
  EXPECT_GE(heldEnd, 0) << "could not make the FIFO " << path << ": " << std::strerror(errno);
  ::alarm(deadlineSeconds);
}

HeldFifo::~HeldFifo()
{
  ::alarm(0);
  ::sigaction(SIGALRM, &previousAlarm, nullptr);
  if (heldEnd >= 0)
  {
    ::close(heldEnd);
    ::unlink(heldPath);
  }
  heldEnd = -1;
}

bool HeldFifo::deadlinePassed() const
{
  return passed != 0;
}

}
