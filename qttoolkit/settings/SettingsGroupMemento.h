#pragma once

#include <map>
#include <QString>
#include <QVariant>
#include "qttoolkit/settings/Settings.h"

namespace kelQt {

/// Snapshot of the values under one settings group, keyed by names that start with "/" (paths from the root).
class SettingsGroupMemento : public Settings::Memento
{
public:
  /// Holds the given values.
  explicit SettingsGroupMemento(std::map<QString, QVariant> values = {});

  /// Calls setValue(name, value) on the settings for every entry in name order; returns 0.
  int restore(Settings& settings) const override;

  /// The recorded names and values.
  const std::map<QString, QVariant>& values() const;

private:
  std::map<QString, QVariant> values_;
};

}
