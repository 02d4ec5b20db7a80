/*
 * Narrows and lays out the rule list for views: one proxy filters by text and hides comment rules,
 * another keeps the rules that match given entities, and a helper stretches comment rows across a
 * tree view. They all fetch a row's rule through RULE_ROLE and choose by its dynamic type.
 */
#include "extensions/prefstool/prefrules/RuleProxies.h"

#include <QTreeView>
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"

namespace Orvane::PrefRules
{

namespace
{

/// The rule of a source row, read through the rule role of its first column.
const PrefRule* ruleOf(const QAbstractItemModel* model, int row, const QModelIndex& parent)
{
  if (!model)
    return nullptr;
  // Passing through data() lets this work on a proxy as well as on the rule model. An invalid
  // index gives an empty variant and so a null rule.
  return model->index(row, 0, parent).data(RuleItemModel::RULE_ROLE).value<const PrefRule*>();
}

}

RuleFilterProxyModel::RuleFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

bool RuleFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  if (!showComments_ && dynamic_cast<const CommentRule*>(ruleOf(sourceModel(), sourceRow, sourceParent)))
    return false;
  const QRegExp pattern = filterRegExp();
  if (pattern.isEmpty())
    return true;
  for (const int column : searchedColumns_)
  {
    // The search sees the display text, so with RuleItemModel as source a long value is matched
    // only in the part shown.
    const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
    if (cell.isValid() && cell.data(Qt::DisplayRole).toString().contains(pattern))
      return true;
  }
  return false;
}

int RuleFilterProxyModel::columnCount(const QModelIndex&) const
{
  const int count = sourceModel() ? sourceModel()->columnCount(QModelIndex()) : 0;
  // Hiding comments also drops the last column, which is the comment column in RuleItemModel: 7
  // becomes 6.
  return !showComments_ && count > 0 ? count - 1 : count;
}

void RuleFilterProxyModel::setShowComments(bool show)
{
  if (show == showComments_)
    return;
  showComments_ = show;
  invalidate();
}

MatchingRuleFilterProxyModel::MatchingRuleFilterProxyModel(kelData::DataStore& dataStore, QObject* parent)
  : QSortFilterProxyModel(parent), dataStore_(dataStore)
{
}

void MatchingRuleFilterProxyModel::setMatchingIds(const QList<kelData::ObjectId>& ids)
{
  if (!ids_.isSharedWith(ids))
    ids_ = ids;
  // Runs even for an unchanged list, since the result also depends on the rules and the entities.
  invalidateFilter();
}

bool MatchingRuleFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  // Without ids every row passes, comment rules included. With ids, comment rules drop out and one
  // matching entity is enough.
  if (ids_.isEmpty())
    return true;
  const auto* rule = dynamic_cast<const FilteringRule*>(ruleOf(sourceModel(), sourceRow, sourceParent));
  if (!rule)
    return false;
  for (const kelData::ObjectId id : ids_)
  {
    if (FilteringRule::doesEntityMatchRule(id, *rule, dataStore_))
      return true;
  }
  return false;
}

// The view needs its model beforehand, because the signals are connected only here.
CommentRuleColumnSpanner::CommentRuleColumnSpanner(QTreeView& view, QObject* parent) : QObject(parent), view_(view)
{
  fixSpanningOnWholeTree();
  if (QAbstractItemModel* model = view_.model())
  {
    connect(model, &QAbstractItemModel::rowsInserted, this, &CommentRuleColumnSpanner::spanFirstColumnIfComment);
    connect(model, &QAbstractItemModel::modelReset, this, &CommentRuleColumnSpanner::fixSpanningOnWholeTree);
  }
}

void CommentRuleColumnSpanner::fixSpanningOnWholeTree()
{
  const QAbstractItemModel* model = view_.model();
  if (!model)
    return;
  for (int row = 0; row < model->rowCount(QModelIndex()); ++row)
    setRowSpanning_(view_, row, QModelIndex());
}

void CommentRuleColumnSpanner::spanFirstColumnIfComment(const QModelIndex& parentIndex, int startRow, int endRow)
{
  for (int row = startRow; row <= endRow; ++row)
    setRowSpanning_(view_, row, parentIndex);
}

void CommentRuleColumnSpanner::setRowSpanning_(QTreeView& view, int row, const QModelIndex& parentIndex)
{
  const QAbstractItemModel* model = view.model();
  if (!model)
    return;
  // Sets false for other rules too, which clears a span left on that row.
  view.setFirstColumnSpanned(row, parentIndex, dynamic_cast<const CommentRule*>(ruleOf(model, row, parentIndex)) != nullptr);
}

}
