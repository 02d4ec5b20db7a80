#pragma once

#include <QString>
#include <QStringList>

namespace UTILS
{

/// Where extensions register their command-line options before the command line is parsed.
class CommandLineRegistration
{
public:
  virtual ~CommandLineRegistration() = default;
  /// Registers a flag under the help group: 0 registered, 1 refused.
  virtual int registerFlag(const QString& name, const QString& description, const QString& group) = 0;
  /// Registers an option with one value: 0 registered, 1 refused.
  virtual int registerParameter(const QString& name, const QString& description, const QString& group) = 0;
  /// Registers an option with a list of values: 0 registered, 1 refused.
  virtual int registerVector(const QString& name, const QString& description, const QString& group) = 0;
  /// The option listing, one entry per line.
  virtual QStringList commandLineOptions() const = 0;
};

}
