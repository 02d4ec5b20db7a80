#pragma once

#include <QList>
#include <QObject>
#include <QSortFilterProxyModel>
#include "kelData/DataStore.h"

class QTreeView;

namespace Orvane::PrefRules
{

/// Keeps the rows whose text matches the filter pattern, and hides comment rows and the comment column on request.
class RuleFilterProxyModel : public QSortFilterProxyModel
{
  Q_OBJECT
public:
  explicit RuleFilterProxyModel(QObject* parent);

  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;

public slots:
  /// Shows or hides comment rows and the comment column.
  void setShowComments(bool show);

private:
  bool showComments_ = true;
  /// Source columns that the pattern searches: rule, value, name expression, category data and comment.
  const QList<int> searchedColumns_ = {0, 1, 2, 4, 6};
};

/// Keeps the rules that match any of a chosen set of entities; every row while none is chosen.
class MatchingRuleFilterProxyModel : public QSortFilterProxyModel
{
public:
  MatchingRuleFilterProxyModel(kelData::DataStore& dataStore, QObject* parent);

  /// Chooses the entities and filters again.
  void setMatchingIds(const QList<kelData::ObjectId>& ids);
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
  kelData::DataStore& dataStore_;
  QList<kelData::ObjectId> ids_;
};

/// Makes every comment row of a tree view span all columns, following inserted rows and resets of the view's model.
class CommentRuleColumnSpanner : public QObject
{
  Q_OBJECT
public:
  CommentRuleColumnSpanner(QTreeView& view, QObject* parent);

public slots:
  /// Sets the spanning of every top-level row.
  void fixSpanningOnWholeTree();
  /// Sets the spanning of the rows from `startRow` to `endRow` under the parent.
  void spanFirstColumnIfComment(const QModelIndex& parentIndex, int startRow, int endRow);

private:
  /// Spans the row when it holds a comment, and not otherwise.
  static void setRowSpanning_(QTreeView& view, int row, const QModelIndex& parentIndex);

  QTreeView& view_;
};

}
