#pragma once

#include <string>

namespace UTILS
{

/// The label of a progress dialog over one file: "<action> file <file name>.  Please wait...", the
/// file named without its folder ("Reading file data.csv.  Please wait...").
std::string fileProgressLabel(const std::string& action, const std::string& path);

}
