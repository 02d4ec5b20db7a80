#pragma once

#include <QString>
#include <QVector>
#include "qttoolkit/console/ConsoleDataModel.h"

namespace kelQt {

/**
 * Keeps known noise out of the console: a line whose text contains any of
 * the filter texts (case-sensitive substring) is dropped. Offers two
 * ready-made lists of messages printed by the map, Qt, OpenGL and PNG
 * libraries.
 */
class SimpleConsoleTextFilter : public ConsoleDataModel::EntryFilter
{
public:
  /// An empty filter accepts every line.
  SimpleConsoleTextFilter();
  ~SimpleConsoleTextFilter() override;

  /// Drops lines containing this text; an empty text drops every line.
  void addFilter(const QString& text);
  /// Adds the map library's known noise.
  void addCommonOsgEarthFilters();
  /// Adds the known noise of Qt, OpenGL and the PNG library.
  void addCommonQtPngFilters();
  /// Accepted for compatibility; has no effect.
  void setShowInDebugMode(bool flag);

  /// False when the entry's text contains a filter text; the entry is not changed.
  bool acceptEntry(ConsoleDataModel::ConsoleEntry& entry) const override;

private:
  QVector<QString> filters_;
};

}
