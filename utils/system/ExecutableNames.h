#pragma once

namespace UTILS
{

/// The main program's command name, as help texts and the user's set-up name it.
inline constexpr char ORVANE_EXECUTABLENAME[] = "orvane10";

}
