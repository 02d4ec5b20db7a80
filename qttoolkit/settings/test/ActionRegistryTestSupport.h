/*
 * Gives action registry tests readable failure output and a text log of registry signals. The two
 * PrintTo overloads put key sequences into assertion messages as portable text, and keys() builds
 * the lists to compare against. RegistryLog connects to a registry on construction and appends one
 * line per signal, in the order of emission, so a test can check both what was signalled and in
 * which sequence.
 */
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"

// googletest finds PrintTo through argument-dependent lookup, so the overload belongs in the
// namespace of QKeySequence, not in kelQtTest.
inline void PrintTo(const QKeySequence& hotkey, std::ostream* os)
{
  *os << hotkey.toString(QKeySequence::PortableText).toStdString();
}

inline void PrintTo(const QList<QKeySequence>& hotkeys, std::ostream* os)
{
  *os << '[';
  for (int i = 0; i < hotkeys.size(); ++i)
  {
    if (i != 0)
      *os << ", ";
    PrintTo(hotkeys[i], os);
  }
  *os << ']';
}

namespace kelQtTest {

/// A key list from portable key texts.
inline QList<QKeySequence> keys(std::initializer_list<const char*> texts)
{
  QList<QKeySequence> result;
  for (const char* text : texts)
    result.append(QKeySequence(QString::fromLatin1(text)));
  return result;
}

/// Records every signal of a registry as a line: "added D", "removed D", "changed D" or "lost D KEY".
class RegistryLog
{
public:
  explicit RegistryLog(kelQt::ActionRegistry& registry)
  {
    using kelQt::Action;
    using kelQt::ActionRegistry;
    QObject::connect(&registry, &ActionRegistry::actionAdded, &context_,
      [this](Action* action) { add_("added", action); });
    QObject::connect(&registry, &ActionRegistry::actionRemoved, &context_,
      [this](const Action* action) { add_("removed", action); });
    QObject::connect(&registry, &ActionRegistry::hotKeysChanged, &context_,
      [this](Action* action) { add_("changed", action); });
    QObject::connect(&registry, &ActionRegistry::hotKeyLost, &context_,
      [this](const Action* action, const QKeySequence& hotkey) {
        add_("lost", action, " " + hotkey.toString(QKeySequence::PortableText).toStdString());
      });
  }

  std::vector<std::string> lines;

private:
  void add_(const char* what, const kelQt::Action* action, const std::string& extra = std::string())
  {
    lines.push_back(std::string(what) + " " + action->description().toStdString() + extra);
  }

  // Receiver of the four connections: its destruction disconnects them, so no lambda runs on a
  // destroyed log.
  QObject context_;
};

}
