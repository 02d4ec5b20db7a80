/*
 * Checks how the HTTP client swaps the factory behind its requests, which transport the factories
 * name, and how a flag set from another thread ends a request. Factory and data time-out are
 * static state of HTTPClient, shared by the tests of the process. The cancellation test therefore
 * saves the time-out first and restores it once its requests are over.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <osgEarth/CURLHTTPImplementationFactory>
#include <osgEarth/HTTPClient>
#include <osgEarth/WinInetHTTPImplementationFactory>
#include "platform/osgEarth/test/LoopbackServer.h"

using osgEarth::Util::CURLHTTPImplementationFactory;
using osgEarth::Util::HTTPClient;
using osgEarth::Util::WinInetHTTPImplementationFactory;

namespace {

/// A factory that counts its own destruction.
class CountedFactory : public HTTPClient::ImplementationFactory
{
public:
  explicit CountedFactory(int& destroyed) : destroyed_(destroyed) {}
  ~CountedFactory() override { ++destroyed_; }
  std::string transport() const override { return "test"; }

private:
  int& destroyed_;
};

}

TEST(HTTPClientTest, TheInstalledFactoryReplacesThePreviousOneWhichIsDeleted)
{
  // Declared before the factory, which keeps a reference to it and writes to it on destruction.
  int destroyed = 0;
  auto* first = new CountedFactory(destroyed);
  HTTPClient::setImplementationFactory(first);
  EXPECT_EQ(first, HTTPClient::implementationFactory().get());

  // This second reference plays the part of a request under way. Installing another factory drops
  // only the client's own reference, so the count stays 0 until inUse.reset() lets the last one go
  // and it becomes 1.
  std::shared_ptr<const HTTPClient::ImplementationFactory> inUse = HTTPClient::implementationFactory();
  HTTPClient::setImplementationFactory(new CURLHTTPImplementationFactory);
  EXPECT_EQ(0, destroyed) << "still held by a request under way";
  EXPECT_EQ("cURL", HTTPClient::implementationFactory()->transport());

  HTTPClient::setImplementationFactory(nullptr);
  EXPECT_EQ(nullptr, HTTPClient::implementationFactory());
  EXPECT_EQ("test", inUse->transport());
  inUse.reset();
  EXPECT_EQ(1, destroyed);
}

TEST(HTTPClientTest, TheWindowsClientFallsBackToCurlElsewhere)
{
  WinInetHTTPImplementationFactory windows;
#ifdef _WIN32
  EXPECT_EQ("Windows", windows.transport());
#else
  EXPECT_EQ("cURL", windows.transport());
#endif
  EXPECT_EQ("cURL", CURLHTTPImplementationFactory().transport());
}

// The data time-out is the test's bound: a request that the flag does not end runs into it, and its error says so.
TEST(HTTPClientTest, AnAbandonedRequestEndsSoonWhateverItsTimeouts)
{
  const long timeout = HTTPClient::getTimeout();
  const long bound = 10;
  HTTPClient::setTimeout(bound);
  std::atomic<bool> cancelled{false};

  // A flag not set changes nothing.
  const osgEarthTest::LoopbackServer answering("<doc/>");
  const osgEarth::Util::HTTPResponse answered = HTTPClient::get(answering.url("/a"), 1024, &cancelled);
  EXPECT_TRUE(answered.isOK()) << answered.error;
  EXPECT_EQ("<doc/>", answered.body);

  // The server holds the request; the flag is set once the request has reached it.
  const osgEarthTest::SilentServer silent;
  std::atomic<bool> reached{false};
  std::thread caller([&silent, &cancelled, &reached, bound] {
    // The wait has a limit so that join() below returns even when no request arrives; reached then
    // stays false.
    const auto hung = std::chrono::steady_clock::now() + std::chrono::seconds(bound);
    while (silent.requests() == 0 && std::chrono::steady_clock::now() < hung)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    reached = silent.requests() > 0;
    cancelled = true;
  });
  // This call blocks until the request ends, so the flag has to be set by the other thread.
  const osgEarth::Util::HTTPResponse response = HTTPClient::get(silent.url("/b"), 1024, &cancelled);
  caller.join();
  HTTPClient::setTimeout(timeout);
  EXPECT_TRUE(reached) << "the request did not reach the server";
  EXPECT_FALSE(response.isOK());
  EXPECT_EQ("Callback aborted", response.error) << "the request was not ended by the flag";
  // The silent server sends no status line, so there is no HTTP code to report.
  EXPECT_EQ(0, response.code);
}
