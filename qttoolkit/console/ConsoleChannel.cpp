/*
 * Gives the abstract channel interface its out-of-line virtual destructor.
 */
#include "qttoolkit/console/ConsoleChannel.h"

namespace kelQt {

ConsoleChannel::~ConsoleChannel() = default;

}
