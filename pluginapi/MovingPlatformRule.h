#pragma once

#include <string>

namespace ZADezuri
{

/**
 * What the user is told of a scenario file that holds no platform that moves (its platforms are all static, or it
 * has none), which a read as a scenario of its own refuses and an append takes: the same words where the export
 * writes such a file and where the read refuses it.
 */
inline std::string noMovingPlatform(const std::string& file)
{
  return "The file " + file + " holds no platform that moves: a scenario file without one is not opened as a "
         "scenario of its own; File > Append reads it onto a scenario.";
}

}
