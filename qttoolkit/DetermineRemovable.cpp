/*
 * Holds the defaulted destructor's definition, outside the class body.
 */
#include "qttoolkit/DetermineRemovable.h"

namespace kelQt {

DetermineRemovable::~DetermineRemovable() = default;

}
