#pragma once

#include "utils/qt/CommandLineArguments.h"

namespace UTILS {

/// The command line before the main window hands over the parsed one: nothing set, nothing registered.
class NullCommandLineArguments : public CommandLineArguments
{
public:
  bool isFlagSet(const QString&) const override { return false; }
  QString getParameter(const QString&) const override { return {}; }
  QStringList getVector(const QString&) const override { return {}; }
  QStringList commandLine() const override { return {}; }
  QStringList commandLineOptions() const override { return {}; }
  bool isArgumentRegistered(const QString&) const override { return false; }
};

}
