/*
 * GoogleTest finds these overloads by argument-dependent lookup, so each must stand in the
 * namespace of the type it prints.
 */
#pragma once

#include <ostream>
#include <QDebug>
#include <QString>
#include <QVariant>
#include "qttoolkit/settings/Settings.h"

// Readable failure messages for the Qt values that tests compare.

inline void PrintTo(const QString& text, std::ostream* os)
{
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* os)
{
  QString text;
  // QDebug writes a variant's type with its value, so the number 5, QVariant(int, 5), differs from
  // the text, QVariant(QString, "5").
  QDebug(&text) << value;
  *os << text.toStdString();
}

namespace kelQt {

inline void PrintTo(const Settings::MetaData& metaData, std::ostream* os)
{
  *os << "MetaData(type " << metaData.type() << ", default ";
  // This function hides the global overloads from ordinary lookup; the call reaches them through
  // its argument's type.
  PrintTo(metaData.defaultValue(), os);
  *os << ", tool tip ";
  PrintTo(metaData.toolTip(), os);
  *os << ", level " << metaData.level() << ", min ";
  PrintTo(metaData.minValue(), os);
  *os << ", max ";
  PrintTo(metaData.maxValue(), os);
  *os << ", decimals " << metaData.numDecimals() << ", filter ";
  PrintTo(metaData.filenameFilter(), os);
  *os << ", " << metaData.enumValues().size() << " enumeration texts)";
}

}
