#pragma once

#include <string>

namespace Orvane { namespace BookmarkEvents {

/// The file that a bookmark's file name stands for, through the scene graph's data-file search
/// (an existing absolute path is itself); empty when no file exists there.
std::string foundDataFile(const std::string& fileName);

} }
