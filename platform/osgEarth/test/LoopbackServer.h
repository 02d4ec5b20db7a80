#pragma once

// A loopback HTTP server for the tests of the library's network readers: nothing leaves the machine.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace osgEarthTest {

/// The request the client sends, read up to the end of its header; what came when the client stops
/// short.
inline std::string readRequest(int client)
{
  std::string request;
  char buffer[4096];
  ssize_t count;
  while (request.find("\r\n\r\n") == std::string::npos && (count = ::read(client, buffer, sizeof(buffer))) > 0)
    request.append(buffer, static_cast<size_t>(count));
  return request;
}

/// A socket listening on a loopback port of its own that hands every connection it takes to the
/// function, on a thread of its own, until it goes. Its owner keeps it as its last member, so that the
/// thread has ended before the rest of the owner goes.
class LoopbackListener
{
public:
  explicit LoopbackListener(std::function<void(int client)> take) : take_(std::move(take))
  {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(socket_, 4) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      for (int client; (client = ::accept(socket_, nullptr, nullptr)) >= 0;)
        take_(client);
    });
  }
  ~LoopbackListener()
  {
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    if (thread_.joinable())
      thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
  std::function<void(int client)> take_;
  int socket_ = -1;
  int port_ = 0;
  std::thread thread_;
};


/// A loopback HTTP server on a port of its own that answers every request with what the handler gives
/// for its request line ("GET /path HTTP/1.1"), and remembers the request lines.
class LoopbackServer
{
public:
  typedef std::function<std::string(const std::string& requestLine)> Handler;

  /// Answers every request with the document.
  explicit LoopbackServer(const std::string& document)
    : LoopbackServer(Handler([document](const std::string&) { return document; }))
  {
  }

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {}

  std::string url(const std::string& path) const { return listener_.url(path); }
  /// The latest request line; empty before the first request.
  std::string requestLine() const
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_.empty() ? std::string() : requests_.back();
  }
  std::vector<std::string> requestLines() const
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

private:
  void answer_(int client)
  {
    const std::string request = readRequest(client);
    const std::string requestLine = request.substr(0, request.find("\r\n"));
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(requestLine);
    }
    const std::string body = handler_(requestLine);
    const std::string answer = "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    for (size_t sent = 0; sent < answer.size();)
    {
      const ssize_t written = ::write(client, answer.data() + sent, answer.size() - sent);
      if (written <= 0)
        break;
      sent += static_cast<size_t>(written);
    }
    ::close(client);
  }

  Handler handler_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  LoopbackListener listener_{[this](int client) { answer_(client); }};
};

/// A loopback port that is bound but never listens, for as long as it lives: connections to it are refused.
class ClosedPort
{
public:
  ClosedPort()
  {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~ClosedPort() { ::close(socket_); }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
  int socket_ = -1;
  int port_ = 0;
};

/// A loopback HTTP server that takes every connection and its request but never answers, as a server that
/// stalls does, until it goes; it counts the requests that reached it.
class SilentServer
{
public:
  std::string url(const std::string& path) const { return listener_.url(path); }
  /// The requests received whole so far.
  int requests() const { return requests_; }

private:
  /// The connections held open, closed once the listener's thread has ended.
  struct HeldConnections
  {
    ~HeldConnections()
    {
      for (const int client : clients)
        ::close(client);
    }
    std::vector<int> clients;
  };

  void hold_(int client)
  {
    held_.clients.push_back(client);
    if (readRequest(client).find("\r\n\r\n") != std::string::npos)
      ++requests_;
  }

  HeldConnections held_;
  std::atomic<int> requests_{0};
  LoopbackListener listener_{[this](int client) { hold_(client); }};
};

}
