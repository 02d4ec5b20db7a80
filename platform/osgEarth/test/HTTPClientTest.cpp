#include <gtest/gtest.h>

#include <osgEarth/CURLHTTPImplementationFactory>
#include <osgEarth/HTTPClient>
#include <osgEarth/WinInetHTTPImplementationFactory>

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
  int destroyed = 0;
  auto* first = new CountedFactory(destroyed);
  HTTPClient::setImplementationFactory(first);
  EXPECT_EQ(first, HTTPClient::implementationFactory().get());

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
