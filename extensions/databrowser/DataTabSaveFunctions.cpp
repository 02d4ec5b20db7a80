#include <QAbstractItemModel>
#include <QFile>
#include <QTextStream>
#include "kelNotify/Notify.h"
#include "extensions/databrowser/DataTabSaveFunctions.h"

namespace Orvane::DataBrowser
{

namespace
{

const QString SEPARATOR = QStringLiteral(", ");

}

QString DataTabSaveFunctions::quoted(const QString& text)
{
  const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
    text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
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
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to write to specified file\n";
    return -1;
  }
  QTextStream out(&file);
  out.setCodec("UTF-8");
  for (int column = 0; column < columns; ++column)
  {
    if (column > 0)
      out << SEPARATOR;
    out << quoted(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
  }
  out << "\n";
  for (int row = 0; row < rows; ++row)
  {
    for (int column = 0; column < columns; ++column)
    {
      if (column > 0)
        out << SEPARATOR;
      out << quoted(model.data(model.index(row, column), Qt::DisplayRole).toString());
    }
    out << "\n";
  }
  out.flush();
  if (out.status() != QTextStream::Ok || !file.flush())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to write to specified file\n";
    return -1;
  }
  return 0;
}

}
