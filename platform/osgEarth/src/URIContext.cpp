/*
 * Gives the referrer up to and including its last slash, or empty text without one.
 */
#include <osgEarth/URIContext>

namespace osgEarth {

std::string URIContext::folder() const
{
  if (referrer_.empty() || referrer_.back() == '/')
    return referrer_;
  const std::string::size_type slash = referrer_.rfind('/');
  return slash == std::string::npos ? std::string() : referrer_.substr(0, slash + 1);
}

}
