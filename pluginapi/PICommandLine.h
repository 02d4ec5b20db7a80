#pragma once

#include <string>
#include <vector>

namespace PIApp
{

/**
 * The plug-in's command-line arguments as the host parsed them. The host owns
 * the object; it is valid for the duration of the call that passes it.
 * Slot order is part of the binary interface.
 */
class CommandLineArguments
{
public:
  virtual ~CommandLineArguments() = default;
  /// Whether the flag was given.
  virtual bool isFlagSet(const std::string& name) const = 0;
  /// The value given to the parameter; empty when none.
  virtual std::string getParameter(const std::string& name) const = 0;
  /// The values given to the vector parameter.
  virtual std::vector<std::string> getVector(const std::string& name) const = 0;
  /// The plug-in's arguments in the older flat form.
  virtual std::vector<std::string> compatibilityParams() const = 0;
  /// The whole command line.
  virtual std::vector<std::string> commandLine() const = 0;
};

/**
 * Where a plug-in registers its command-line options before start-up. The
 * host owns the object; it is valid for the duration of the call that passes
 * it. Slot order is part of the binary interface.
 */
class CommandLineRegistration
{
public:
  virtual ~CommandLineRegistration() = default;
  /// Registers a flag; 0 when registered, 1 when the name is refused.
  virtual int registerFlag(const std::string& name, const std::string& description) = 0;
  /// Registers a parameter that takes one value.
  virtual int registerParameter(const std::string& name, const std::string& description) = 0;
  /// Registers a parameter that takes several values.
  virtual int registerVector(const std::string& name, const std::string& description) = 0;
};

}
