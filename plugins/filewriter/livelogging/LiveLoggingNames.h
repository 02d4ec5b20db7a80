#pragma once

#include <string>

namespace FileWriterLib
{

/// The scenario time in the ordinal format ("045 2020 13:05:09" with precision 0), on the date it falls on, also
/// before the reference year's start.
std::string ordinalTimeString(double time, int referenceYear, int precision);

/// The name with the scenario time stamped into its file part ("_045_2020_130509" for 13:05:09 on day 45 of
/// 2020): before the file part's last dot, or at its end when it has none.
std::string addTimeStamp(double time, int referenceYear, const std::string& name);

/// The name with the date's year, month and day directories put in front of its file part
/// ("/data/2020/02/14/run.asi"; "2020/02/14/run.asi" for a name without a directory), in native separators.
std::string addDatePath(double time, int referenceYear, const std::string& name);

/// The text that tells the user what a live-logging start result means; empty for a start.
std::string recordingResultText(int code);

}
