#include <osgEarth/HTTPClient>

#include <mutex>
#include <osgEarth/CURLHTTPImplementationFactory>
#include <osgEarth/WinInetHTTPImplementationFactory>

namespace osgEarth { namespace Util {

namespace {

const char* const CURL_TRANSPORT = "cURL";

std::mutex& factoryMutex()
{
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const HTTPClient::ImplementationFactory>& installedFactory()
{
  static std::shared_ptr<const HTTPClient::ImplementationFactory> factory;
  return factory;
}

}

void HTTPClient::setImplementationFactory(ImplementationFactory* factory)
{
  std::shared_ptr<const ImplementationFactory> installed(factory);
  const std::lock_guard<std::mutex> lock(factoryMutex());
  installedFactory().swap(installed);
}

std::shared_ptr<const HTTPClient::ImplementationFactory> HTTPClient::implementationFactory()
{
  const std::lock_guard<std::mutex> lock(factoryMutex());
  return installedFactory();
}

std::string CURLHTTPImplementationFactory::transport() const
{
  return CURL_TRANSPORT;
}

std::string WinInetHTTPImplementationFactory::transport() const
{
#ifdef _WIN32
  return "Windows";
#else
  return CURL_TRANSPORT;
#endif
}

} }
