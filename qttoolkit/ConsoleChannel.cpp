/*
 * Gives the defaulted destructor its one out-of-line definition.
 */
#include "qttoolkit/ConsoleChannel.h"

namespace kelQt {

ConsoleChannel::~ConsoleChannel() = default;

}
