/*
 * Forwards each call to the processor, converting the names on the way in and the results on the
 * way out. Nothing is cached, so a read shows the processor's state at that moment. Options have
 * to be registered before the parse that should recognize them, and their values read after it.
 */
#include "app/startup/CommandLineArgumentsAdapter.h"

#include "app/startup/CommandLineProcessor.h"

namespace Orvane::Utils
{

namespace
{

// Qt's standard-string conversions are UTF-8 in both directions.

QStringList toStringList(const std::vector<std::string>& texts)
{
  // Order, duplicates and empty texts are kept.
  QStringList list;
  for (const std::string& text : texts)
    list << QString::fromStdString(text);
  return list;
}

}

CommandLineArgumentsAdapter::CommandLineArgumentsAdapter(CommandLineProcessor& processor)
  : processor_(processor)
{
}

bool CommandLineArgumentsAdapter::isFlagSet(const QString& name) const
{
  return processor_.isRegisteredFlagSet(name.toStdString());
}

QString CommandLineArgumentsAdapter::getParameter(const QString& name) const
{
  // An option registered as a vector gives an empty text here, because the parse fills its list
  // instead.
  return QString::fromStdString(processor_.getRegisteredParameterValue(name.toStdString()));
}

QStringList CommandLineArgumentsAdapter::getVector(const QString& name) const
{
  std::vector<std::string> values;
  // The result code can be ignored: for an unknown name the processor leaves the list untouched,
  // hence empty.
  processor_.getRegisteredVectorValue(name.toStdString(), values);
  return toStringList(values);
}

QStringList CommandLineArgumentsAdapter::commandLine() const
{
  return toStringList(processor_.commandLine());
}

QStringList CommandLineArgumentsAdapter::commandLineOptions() const
{
  std::vector<std::string> lines;
  // The processor appends to the list, so it has to start empty.
  processor_.allOptions(lines);
  return toStringList(lines);
}

bool CommandLineArgumentsAdapter::isArgumentRegistered(const QString& name) const
{
  return processor_.isArgumentRegistered(name.toStdString());
}

// Refused when the name is already registered, whatever its kind, or when the part after the first
// colon starts with a dash or contains a blank, as in "MyPlugin:-x".
int CommandLineArgumentsAdapter::registerFlag(const QString& name, const QString& description, const QString& group)
{
  return processor_.registerFlag(name.toStdString(), description.toStdString(), group.toStdString());
}

int CommandLineArgumentsAdapter::registerParameter(const QString& name, const QString& description,
  const QString& group)
{
  return processor_.registerArgument(name.toStdString(), description.toStdString(), group.toStdString());
}

int CommandLineArgumentsAdapter::registerVector(const QString& name, const QString& description,
  const QString& group)
{
  return processor_.registerVector(name.toStdString(), description.toStdString(), group.toStdString());
}

}
