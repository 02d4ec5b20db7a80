#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace QtSep
{

/**
 * Shows the rows whose key (the display text of column 1) equals the selected key, or every row when
 * no key is selected, and sorts column 0 by time with rows of equal time in source order.
 */
class KeySortFilter : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit KeySortFilter(QObject* parent = nullptr);

  QString key() const { return key_; }

public slots:
  /// Selects the key, empty for all rows, and tests every row again.
  void setKey(const QString& key);

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
  QString key_;
};

}
