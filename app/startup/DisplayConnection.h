#pragma once

#include <string>

namespace Orvane
{

/// Why the windowing applications could open no connection to their X display, the one named by `-display`
/// on the command line or else by DISPLAY, with what the user is to do; empty when a connection opens. Asked
/// before the applications exist, which end the process without a word of their own when it fails.
std::string displayRefusal(int argc, char** argv);

}
