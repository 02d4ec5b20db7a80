#include <string>
#include <QAbstractItemModel>
#include <QFile>
#include <QStringList>
#include "core/text/AtomicFileWriter.h"
#include "kelNotify/Notify.h"
#include "extensions/databrowser/DataTabSaveFunctions.h"

namespace Orvane::DataBrowser
{

namespace
{

const QString SEPARATOR = QStringLiteral(", ");

/// One line of the file in UTF-8: the texts, each quoted where it must be, joined by the separator.
std::string csvLine(const QStringList& texts)
{
  QStringList cells;
  for (const QString& text : texts)
    cells << DataTabSaveFunctions::quoted(text);
  return (cells.join(SEPARATOR) + QLatin1Char('\n')).toUtf8().toStdString();
}

}

QString DataTabSaveFunctions::quoted(const QString& text)
{
  // A leading blank would read as part of the separator before the cell, and be lost.
  const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
    text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.startsWith(QLatin1Char(' '));
  if (!needsQuotes)
    return text;
  QString inner = text;
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

int DataTabSaveFunctions::saveToFile(const QAbstractItemModel& model, const QString& fileName)
{
  const int rows = model.rowCount();
  const int columns = model.columnCount();
  if (rows == 0 || columns == 0)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "No data to save\n";
    return -1;
  }
  if (fileName.isEmpty())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "No file destination\n";
    return -1;
  }
  // The table goes to a new file that replaces the old one only once it is written whole, so a
  // failed save leaves the earlier file as it was.
  const auto produce = [&model, rows, columns](kelCore::AtomicFileWriter::Output& out) {
    QStringList header;
    for (int column = 0; column < columns; ++column)
      header << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    out.append(csvLine(header));
    for (int row = 0; row < rows; ++row)
    {
      QStringList cells;
      for (int column = 0; column < columns; ++column)
        cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
      out.append(csvLine(cells));
    }
  };
  std::string error;
  if (!kelCore::AtomicFileWriter().write(QFile::encodeName(fileName).toStdString(), produce, error))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to write to specified file: " << error << "\n";
    return -1;
  }
  return 0;
}

}
