#pragma once

/// A connected socket that composed messages are written to. A socket type answers isValid
/// itself; one that keeps this default is never written to.
class SockIO
{
public:
  virtual ~SockIO();

  /// Whether the socket can be used; false unless a socket type says otherwise.
  virtual bool isValid() const;
  /// Waits for the socket to accept data, given a wait in seconds and microseconds; true when it may be written.
  virtual bool readyToSend(int seconds, int microseconds) = 0;
  /// Writes `length` bytes with the flags; the count written, or a negative value on failure.
  virtual int send(const char* bytes, int length, int flags) = 0;
};
