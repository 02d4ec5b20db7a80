#pragma once

#include <string>

namespace UserSetup
{

/// The installation tool's command line: install mode with its configuration file, the two
/// removals, or the window (the default) with an optional file to preload.
class CommandLineProcessor
{
public:
  CommandLineProcessor();
  virtual ~CommandLineProcessor();

  /// Parses the arguments: 0 to go on, 1 after an error (reported on standard error), 2 after
  /// the help text was printed on standard output.
  int processCommandLine(int argc, char** argv);

  bool install() const;
  bool removeSettings() const;
  bool removeShortcuts() const;
  /// Whether either removal was asked for.
  bool uninstall() const;
  std::string loadFile() const;

private:
  /// Whether the options go together; the first rule broken is reported on standard error.
  bool argsMakeSense_() const;

  bool install_ = false;
  bool removeSettings_ = false;
  bool removeShortcuts_ = false;
  std::string file_;
};

}
