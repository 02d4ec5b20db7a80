#pragma once

// The scene library's picture tests read pictures with the shared helpers of testing/Picture.h;
// these names stay for the tests that still use them.

#include "testing/Picture.h"

namespace kelVisTest {

using kelTest::Grabber;
using kelTest::pixelsOfColor;

}
