#pragma once

#include <vector>

/// The command line with the runs of the benchmarks shuffled together (unless the command line says
/// otherwise), for a program that sets the repetitions of its code against those of its reference:
/// a slow period of the machine then falls on both alike instead of on whichever ran during it, and
/// the medians compared stay steady. Pass the result's size and data to benchmark::Initialize.
inline std::vector<char*> interleavedRuns(int argc, char** argv)
{
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.begin() + 1, interleave);
  return args;
}
