#pragma once

// The editor's time settings in the plug-in registry, which its units page writes and its tools read.

namespace QtSep
{

inline constexpr char TIME_FORMAT_KEY[] = "Time Format";
inline constexpr int TIME_FORMAT_DEFAULT = 4;
inline constexpr char TIME_PRECISION_KEY[] = "Time Precision";
inline constexpr int TIME_PRECISION_DEFAULT = 3;
inline constexpr char DURATION_FORMAT_KEY[] = "Duration Format";
inline constexpr int DURATION_FORMAT_DEFAULT = 1;
inline constexpr char DURATION_PRECISION_KEY[] = "Duration Precision";
inline constexpr int DURATION_PRECISION_DEFAULT = 3;

}
