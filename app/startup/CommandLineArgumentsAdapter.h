#pragma once

#include "utils/qt/CommandLineArguments.h"
#include "utils/qt/CommandLineRegistration.h"

namespace Orvane::Utils
{

class CommandLineProcessor;

/**
 * The command-line processor as extensions see it: they register options
 * through it and read the parsed values back. Converts between Qt strings
 * and the processor's UTF-8 strings and keeps no state of its own.
 */
class CommandLineArgumentsAdapter : public UTILS::CommandLineArguments, public UTILS::CommandLineRegistration
{
public:
  /// An adapter over the processor, which must outlive every holder of the adapter.
  explicit CommandLineArgumentsAdapter(CommandLineProcessor& processor);

  /// True only for a registered flag that was given.
  bool isFlagSet(const QString& name) const override;
  /// The registered option's value (a given flag answers its own name); empty for an unknown name.
  QString getParameter(const QString& name) const override;
  /// The values in command-line order when the name is registered, else an empty list.
  QStringList getVector(const QString& name) const override;
  /// The argument list of the last parse; empty before it.
  QStringList commandLine() const override;
  /// The option listing of the last parse, one entry per line; empty before it.
  QStringList commandLineOptions() const override;
  /// Whether an option of this name was registered, at any time.
  bool isArgumentRegistered(const QString& name) const override;
  /// Registers a flag for the parse: 0 registered, 1 refused.
  int registerFlag(const QString& name, const QString& description, const QString& group) override;
  /// Registers an option with one value: 0 registered, 1 refused.
  int registerParameter(const QString& name, const QString& description, const QString& group) override;
  /// Registers an option with a list of values: 0 registered, 1 refused.
  int registerVector(const QString& name, const QString& description, const QString& group) override;

private:
  CommandLineProcessor& processor_;
};

}
