#pragma once

#include <QString>
#include <QStringList>

namespace UTILS
{

/// The parsed command line as extensions read it once they have started.
class CommandLineArguments
{
public:
  virtual ~CommandLineArguments() = default;
  /// Whether the registered flag was given.
  virtual bool isFlagSet(const QString& name) const = 0;
  /// The value of the registered parameter; empty when it was not given.
  virtual QString getParameter(const QString& name) const = 0;
  /// The values of the registered vector in command-line order.
  virtual QStringList getVector(const QString& name) const = 0;
  /// The argument list of the parse, one entry per argument.
  virtual QStringList commandLine() const = 0;
  /// The option listing, one entry per line.
  virtual QStringList commandLineOptions() const = 0;
  /// Whether an option of this name was registered.
  virtual bool isArgumentRegistered(const QString& name) const = 0;
};

}
