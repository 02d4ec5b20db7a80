/*
 * Turns a status into text; codeName() indexes its table by code, so the names must keep the order
 * of the codes.
 */
#include <osgEarth/Status>

namespace osgEarth {

const Status Status::OK;

std::string Status::codeName() const
{
  static const char* const names[] = {"No error",      "Resource unavailable", "Service unavailable",
                                      "Configuration error", "Assertion failure", "General error"};
  return names[code_];
}

std::string Status::toString() const
{
  return message_.empty() ? codeName() : codeName() + ": " + message_;
}

}
