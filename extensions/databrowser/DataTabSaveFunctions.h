#pragma once

#include <QString>

class QAbstractItemModel;

namespace Orvane::DataBrowser
{

/// Writes the tables of the data browser to text files.
class DataTabSaveFunctions
{
public:
  /**
   * Writes the model's top-level table as the file: a line of the horizontal header texts, then
   * one line per row of the cells' display texts, each joined by ", ". A text that holds a comma,
   * a double quote or a line break is enclosed in double quotes with its inner quotes doubled, so
   * that CSV readers take it as one cell. The file is UTF-8 and replaces an existing one whole or
   * not at all. 0 when written; -1, with an error notice, for a table without rows or columns, an
   * empty file name or a file that cannot be written, which then keeps what it held.
   */
  static int saveToFile(const QAbstractItemModel& model, const QString& fileName);

  /// The text of one cell as written to the file.
  static QString quoted(const QString& text);
};

}
