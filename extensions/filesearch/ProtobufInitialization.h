#pragma once

#include <string>

namespace Lintra { namespace Extensions {

class LintraServiceProvider;

/**
 * The protocol-buffer runtime's shared empty string, which an extension adopts from its host.
 * A message's unset string fields point at that one string, so that a message made on one side
 * of the extension boundary and read, copied or released on the other must find the same object
 * there. The runtime this project builds against (Protocol Buffers 3.21) keeps the string at a
 * fixed address inside its shared library and has no pointer to set: a host and an extension
 * that load that one library already hold the same string. Adopting the host's string is then a
 * check that they do, which fails only where two runtimes were linked into one process.
 */
class ProtobufInitialization
{
public:
  /// This process's protocol-buffer empty string: the runtime's own, initialised on the first call.
  static const std::string* protobufEmptyString();
  /// Makes the plotting host's empty string this library's (adoptEmptyString with its protobufEmptyString).
  static void initializeFrom(const LintraServiceProvider& provider);
  /// Makes the host's empty string this library's; an error notice where it is another object than this
  /// library's, since the runtime cannot be pointed at it.
  static void adoptEmptyString(const std::string* hostEmptyString);
};

} }
