/*
 * Fetches a URL with cURL into memory, under a byte limit, time limits and an optional cancel
 * flag. One call runs the whole transfer on the calling thread: cURL hands each piece of the body
 * to a callback that gathers it, and the outcome comes back as a response holding either the body
 * or an error text. The time limits and the installed factory are process-wide, kept in
 * function-local statics that are created on first use. The limits are atomics and the factory is
 * guarded by a mutex, so they may be changed while other threads make requests.
 */
#include <osgEarth/HTTPClient>

#include <atomic>
#include <mutex>
#include <curl/curl.h>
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

std::atomic<long>& timeout()
{
  static std::atomic<long> seconds{30};
  return seconds;
}

std::atomic<long>& connectTimeout()
{
  static std::atomic<long> seconds{10};
  return seconds;
}

/// The body received so far and its limit.
struct Download
{
  std::string body;
  std::size_t maxBytes;
};

// Returning a number other than the bytes offered makes cURL fail the transfer with a write error.
// The limit itself is still allowed: with maxBytes 10 and 6 bytes held, a piece of 4 is kept and a
// piece of 5 ends the transfer.
size_t collect(char* data, size_t size, size_t count, void* user)
{
  auto* download = static_cast<Download*>(user);
  const size_t bytes = size * count;
  if (download->body.size() + bytes > download->maxBytes)
    return 0;  // stops the transfer
  download->body.append(data, bytes);
  return bytes;
}

/// Called by cURL while a transfer waits or moves: a non-zero answer aborts it.
int checkCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}

// Transport failures fill error and leave body empty, even if part of it had arrived. An HTTP
// status such as 404 is no failure to cURL here, so its page comes back in body with error empty,
// and callers must look at code as well.
HTTPResponse HTTPClient::get(const std::string& url, std::size_t maxBytes, const std::atomic<bool>* cancelled)
{
  static std::once_flag initialized;
  // Global set-up must happen once before handles are made, and call_once makes threads that
  // arrive together wait for it.
  std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  HTTPResponse response;
  CURL* curl = curl_easy_init();
  if (!curl)
  {
    response.error = "cURL could not start a request";
    return response;
  }
  Download download{std::string(), maxBytes};
  // The buffer has to outlive the transfer, since cURL writes into it. It starts empty so that an
  // untouched buffer can be told apart below.
  char error[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps cURL from using signals for its timeouts, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout().load());
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout().load());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  if (cancelled)
  {
    // cURL calls the progress function only when NOPROGRESS is off. The flag is read during the
    // transfer, so it must stay alive until get returns.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancelled);
  }
  const CURLcode result = curl_easy_perform(curl);
  // After redirects this is the status of the last response, and 0 if none arrived.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.code);
  curl_easy_cleanup(curl);
  if (result != CURLE_OK)
    response.error = error[0] ? error : curl_easy_strerror(result);
  else
    response.body = std::move(download.body);
  return response;
}

void HTTPClient::setTimeout(long seconds)
{
  timeout() = seconds;
}

long HTTPClient::getTimeout()
{
  return timeout();
}

void HTTPClient::setConnectTimeout(long seconds)
{
  connectTimeout() = seconds;
}

long HTTPClient::getConnectTimeout()
{
  return connectTimeout();
}

// Takes ownership of the factory; null uninstalls the present one. The shared pointer is declared
// before the lock and so destroyed after it: the old factory's destructor, if this was its last
// owner, runs with the mutex released.
void HTTPClient::setImplementationFactory(ImplementationFactory* factory)
{
  std::shared_ptr<const ImplementationFactory> installed(factory);
  const std::lock_guard<std::mutex> lock(factoryMutex());
  installedFactory().swap(installed);
}

// The returned copy keeps the factory alive for its holder even if another one is installed
// meanwhile.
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
