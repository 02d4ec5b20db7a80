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

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler))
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
    thread_ = std::thread([this] { serve_(); });
  }
  ~LoopbackServer()
  {
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    if (thread_.joinable())
      thread_.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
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
  void serve_()
  {
    for (;;)
    {
      const int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0)
        return;
      std::string request;
      char buffer[4096];
      ssize_t count;
      while (request.find("\r\n\r\n") == std::string::npos && (count = ::read(client, buffer, sizeof(buffer))) > 0)
        request.append(buffer, static_cast<size_t>(count));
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
  }

  Handler handler_;
  int socket_ = -1;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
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
  SilentServer()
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
    thread_ = std::thread([this] { serve_(); });
  }
  ~SilentServer()
  {
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
    if (thread_.joinable())
      thread_.join();
    for (const int client : clients_)
      ::close(client);
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  /// The requests received whole so far.
  int requests() const { return requests_; }

private:
  void serve_()
  {
    for (;;)
    {
      const int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0)
        return;
      clients_.push_back(client);
      std::string request;
      char buffer[4096];
      ssize_t count;
      while (request.find("\r\n\r\n") == std::string::npos && (count = ::read(client, buffer, sizeof(buffer))) > 0)
        request.append(buffer, static_cast<size_t>(count));
      if (request.find("\r\n\r\n") != std::string::npos)
        ++requests_;
    }
  }

  int socket_ = -1;
  int port_ = 0;
  std::thread thread_;
  /// The connections held open, touched by the server's thread until it is joined.
  std::vector<int> clients_;
  std::atomic<int> requests_{0};
};

}
