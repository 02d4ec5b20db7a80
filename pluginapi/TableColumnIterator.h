#pragma once

namespace DOVeri
{

/**
 * The plug-in's hold on a column iterator in the host's data store, made by
 * getDataTableColumnValueIterator. The host reads and writes the handle in
 * place. Destroying the object deletes the host iterator; it cannot be copied,
 * so that no two objects delete the same host iterator.
 */
class TableColumnIterator
{
public:
  TableColumnIterator() = default;
  virtual ~TableColumnIterator();
  TableColumnIterator(const TableColumnIterator&) = delete;
  TableColumnIterator& operator=(const TableColumnIterator&) = delete;

  /// The time of the cell the iterator designates; the largest finite double when it designates none.
  double getTime() const;
  /// Whether the iterator designates a cell.
  bool isValid() const;

  void* iteratorHandle = nullptr; ///< the host iterator; null when the object holds none
};

}
