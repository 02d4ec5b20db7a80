/*
 * Holds an ordered list of rules, shows it to Qt views as a flat table and writes the rules'
 * effect to the data store's entities. The list and a set of the same pointers change together on
 * insertion and removal. Edits, moves and undoable removals become commands handed to runUndoable,
 * and these change the model through its helpers, then apply rules where entities are affected.
 * Because rows shift and rules can disappear between undo and redo, commands check their rule by
 * pointer before touching it. Removals and moves also stop the display of line numbers.
 */
#include "extensions/prefstool/prefrules/RuleItemModel.h"

#include <algorithm>
#include <QColor>
#include <QUndoStack>
#include "extensions/prefstool/prefrules/Report.h"
#include "extensions/prefstool/prefrules/UndoableCommand.h"
#include "kelData/CategoryFilter.h"
#include "kelData/DataStoreHelpers.h"

namespace Orvane::PrefRules
{

namespace
{

// These are the column numbers the views use. COMMENT_COLUMN has to stay last: SetCommentCommand
// refreshes the row up to it, and RuleFilterProxyModel hides it by lowering its column count by
// one.
enum Column
{
  RULE_COLUMN = 0,
  VALUE_COLUMN = 1,
  NAME_EXPRESSION_COLUMN = 2,
  ENTITY_TYPE_COLUMN = 3,
  CATEGORY_COLUMN = 4,
  LINE_NUMBER_COLUMN = 5,
  COMMENT_COLUMN = 6,
  COLUMN_COUNT = 7
};

/// Lines of a value shown before it is cut.
constexpr int SHOWN_VALUE_LINES = 5;

const QColor INVALID_TEXT(192, 0, 0, 255);
const QColor INVALID_BACKGROUND(255, 192, 192, 255);

QString fromUtf8(const std::string& text)
{
  return QString::fromStdString(text);
}

/// The text as a comment: "# " in front unless blank or already starting with "#" or "//".
std::string asComment(const std::string& text)
{
  const size_t start = text.find_first_not_of(" \t");
  // Blank text comes back unchanged, so an empty comment stays empty. "note" becomes "# note",
  // while "  // note" is left alone because leading blanks and tabs are skipped before the test.
  if (start == std::string::npos || text[start] == '#' || text.compare(start, 2, "//") == 0)
    return text;
  return "# " + text;
}

}

RuleItemModel::RuleItemModel(kelData::DataStore& dataStore, QObject* parent)
  : QAbstractItemModel(parent), dataStore_(dataStore)
{
  qRegisterMetaType<const PrefRule*>("const Orvane::PrefRules::PrefRule*");
  boldFont_.setWeight(QFont::Bold);
}

RuleItemModel::~RuleItemModel() = default;

void RuleItemModel::setUndoStack(QUndoStack* undoStack)
{
  undoStack_ = undoStack;
}

size_t RuleItemModel::size() const
{
  return rules_.size();
}

kelData::PrefRule* RuleItemModel::getRule(size_t row) const
{
  return row < rules_.size() ? rules_[row].get() : nullptr;
}

// Compares addresses without reading through `rule`, so commands can ask about a rule that may
// have been deleted since.
int RuleItemModel::rowOfRule(const kelData::PrefRule* rule) const
{
  const auto found = std::find_if(rules_.begin(), rules_.end(),
    [rule](const std::unique_ptr<kelData::PrefRule>& held) { return held.get() == rule; });
  return found == rules_.end() ? -1 : static_cast<int>(found - rules_.begin());
}

bool RuleItemModel::isValidRule(const kelData::PrefRule* rule) const
{
  return ruleSet_.count(rule) != 0;
}

void RuleItemModel::insertRule(size_t row, kelData::PrefRule* rule)
{
  const auto* prefRule = dynamic_cast<const PrefRule*>(rule);
  if (!lineNumbersValid_)
  {
    const auto* first = rules_.size() == 1 ? dynamic_cast<const PrefRule*>(rules_.front().get()) : nullptr;
    if (first && row >= 1 && first->lineNumber() == 0 && prefRule && prefRule->lineNumber() != 0)
      lineNumbersValid_ = true;
  }
  else if (!prefRule || prefRule->lineNumber() == 0)
    clearLineNumbers_();
  row = std::min(row, rules_.size());
  beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
  rules_.insert(rules_.begin() + static_cast<std::ptrdiff_t>(row), std::unique_ptr<kelData::PrefRule>(rule));
  ruleSet_.insert(rule);
  endInsertRows();
}

kelData::PrefRule* RuleItemModel::takeRule(size_t row)
{
  clearLineNumbers_();
  return row < rules_.size() ? removeRow_(row).release() : nullptr;
}

// Once run, the command owns the rule, which is deleted with it unless undo gives it back. A rule
// that is not in the list is ignored.
int RuleItemModel::removeRule(const kelData::PrefRule* rule, bool useUndo)
{
  clearLineNumbers_();
  runUndoable(useUndo ? undoStack_ : nullptr, std::make_unique<RemoveRuleCommand>(*this, rule));
  return 0;
}

int RuleItemModel::removeRules(const std::vector<kelData::PrefRule*>& rules)
{
  clearLineNumbers_();
  // With the flag up, the applyRulesFrom_ call of each removal returns at once, leaving the work
  // to the single call after the loop. The flag must be down again before that call.
  suspendApplication_ = true;
  if (undoStack_)
    undoStack_->beginMacro(tr("Remove Rules"));
  // Undoing the macro runs the commands backwards, which their stored rows need. Removing B and
  // then C from A, B, C stores row 1 twice; putting back C and then B at row 1 restores the order.
  for (const kelData::PrefRule* rule : rules)
    removeRule(rule, true);
  if (undoStack_)
    undoStack_->endMacro();
  suspendApplication_ = false;
  applyRulesFrom_(0, false);
  return 0;
}

int RuleItemModel::moveRule(size_t from, size_t to)
{
  clearLineNumbers_();
  // Equal rows must stop here, since beginMoveRows refuses to move a row onto itself.
  if (from == to)
    return 0;
  if (from >= rules_.size() || to >= rules_.size())
    return 1;
  runUndoable(undoStack_, std::make_unique<MoveRuleCommand>(*this, rules_[from].get(), from, to));
  return 0;
}

void RuleItemModel::clearRules()
{
  clearLineNumbers_();
  if (rules_.empty())
    return;
  beginRemoveRows(QModelIndex(), 0, static_cast<int>(rules_.size()) - 1);
  rules_.clear();
  ruleSet_.clear();
  endRemoveRows();
}

QModelIndex RuleItemModel::index(int row, int column, const QModelIndex& parent) const
{
  if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= COLUMN_COUNT)
    return QModelIndex();
  return createIndex(row, column);
}

QModelIndex RuleItemModel::parent(const QModelIndex&) const
{
  return QModelIndex();
}

int RuleItemModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(rules_.size());
}

int RuleItemModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant RuleItemModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid() || index.parent().isValid())
    return QVariant();
  const auto* rule = dynamic_cast<const PrefRule*>(getRule(static_cast<size_t>(index.row())));
  if (!rule)
    return QVariant();
  const bool invalidName = !rule->nameFilter().isValid();
  switch (role)
  {
  case Qt::DisplayRole:
  {
    if (index.column() == RULE_COLUMN)
      return fromUtf8(rule->ruleName());
    if (index.column() == LINE_NUMBER_COLUMN)
      return lineNumbersValid_ && rule->lineNumber() != 0 ? QString::number(rule->lineNumber()) : QString();
    // Rule name and line number are answered above, so they appear even when the value text is
    // empty; the other columns then stay blank.
    const std::string value = rule->valueToString();
    if (value.empty())
      return QVariant();
    switch (index.column())
    {
    case VALUE_COLUMN: return trimValue_(value);
    case NAME_EXPRESSION_COLUMN: return fromUtf8(rule->nameFilter().pattern());
    case ENTITY_TYPE_COLUMN: return entityTypeString_(rule);
    case CATEGORY_COLUMN:
      return rule->categoryFilter() ? fromUtf8(rule->categoryFilter()->serialize(true)) : QString();
    case COMMENT_COLUMN: return fromUtf8(rule->comments());
    default: return QVariant();
    }
  }
  case Qt::EditRole:
    if (index.column() == RULE_COLUMN && dynamic_cast<const CommentRule*>(rule))
      return fromUtf8(rule->comments());
    // An editor needs the full text: starting from the display text would write the "...." of a
    // cut value back into the rule.
    if (index.column() == VALUE_COLUMN)
      return fromUtf8(rule->valueToString());
    return QVariant();
  case Qt::FontRole:
    return index.column() == NAME_EXPRESSION_COLUMN && invalidName ? QVariant(boldFont_) : QVariant();
  case Qt::BackgroundRole:
    return invalidName ? QVariant(INVALID_BACKGROUND) : QVariant();
  case Qt::ForegroundRole:
    return index.column() == NAME_EXPRESSION_COLUMN && invalidName ? QVariant(INVALID_TEXT) : QVariant();
  case RULE_ROLE:
    return QVariant::fromValue(rule);
  default:
    return QVariant();
  }
}

bool RuleItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (!index.isValid() || index.parent().isValid() || role != Qt::EditRole)
    return false;
  auto* rule = dynamic_cast<PrefRule*>(getRule(static_cast<size_t>(index.row())));
  if (rule && index.column() == VALUE_COLUMN)
  {
    auto* filtering = dynamic_cast<FilteringRule*>(rule);
    // A value held converted (a flag, an angle, a choice) equals its rule text only as that text; reading the text
    // again would record an edit that changes nothing, or round an angle to the digits it is shown with.
    const QString oldValue = fromUtf8(rule->valueToString());
    if (!filtering || value == rule->value() || value.toString() == oldValue)
      return true;
    // Trying the text on the rule before a command exists means that a refused edit leaves no undo
    // step.
    if (filtering->setValueFromString(value.toString()) != 0)
    {
      // A rule of several fields keeps the values its components took before the refusal: its old text puts them
      // back. A rule that kept its value is not read again, which would round a converted value.
      if (fromUtf8(rule->valueToString()) != oldValue)
        filtering->setValueFromString(oldValue);
      report(kelNotify::NOTIFY_ERROR, "Failed to update rule value for rule ", rule->ruleName());
      return true;
    }
    runUndoable(undoStack_, std::make_unique<ChangeRuleValueCommand>(*this, value.toString(), oldValue, filtering));
    emit dataChanged(index, index);
    return true;
  }
  const std::string comments = asComment(value.toString().toStdString());
  if (!rule)
    return false;
  // Value column edits have returned by now. For a comment rule, an edit in any other column sets
  // the comment; other rules take one only in the comment column.
  if (dynamic_cast<CommentRule*>(rule) || index.column() == COMMENT_COLUMN)
  {
    runUndoable(undoStack_, std::make_unique<SetCommentCommand>(*this, index.row(), comments));
    return true;
  }
  return false;
}

QVariant RuleItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
  {
    switch (section)
    {
    case RULE_COLUMN: return tr("Rule");
    case VALUE_COLUMN: return tr("Value");
    case NAME_EXPRESSION_COLUMN: return tr("Name Expression");
    case ENTITY_TYPE_COLUMN: return tr("Entity Type");
    case CATEGORY_COLUMN: return tr("Category Data");
    case LINE_NUMBER_COLUMN: return tr("Line Number");
    case COMMENT_COLUMN: return tr("Comment");
    default: break;
    }
  }
  return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags RuleItemModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  const kelData::PrefRule* rule = getRule(static_cast<size_t>(index.row()));
  if (!rule)
    return shown;
  if (dynamic_cast<const CommentRule*>(rule) || index.column() == VALUE_COLUMN || index.column() == COMMENT_COLUMN)
    return shown | Qt::ItemIsEditable;
  return shown;
}

QString RuleItemModel::trimValue_(const std::string& text)
{
  size_t position = 0;
  for (int line = 0; line < SHOWN_VALUE_LINES; ++line)
  {
    position = text.find('\n', position);
    if (position == std::string::npos)
      return fromUtf8(text);
    ++position;
  }
  if (position == text.size())
    return fromUtf8(text);
  return fromUtf8(text.substr(0, position) + "....");
}

QString RuleItemModel::entityTypeString_(const PrefRule* rule)
{
  if (!rule || rule->entityTypes().empty())
    return QString();
  const std::set<kelData::ObjectType>& types = rule->entityTypes();
  // Seven is the number of types named in the switch below, so the two must change together when a
  // type is added.
  if (types.size() == 7)
    return tr("All");
  if (types.size() == 1)
  {
    switch (*types.begin())
    {
    case kelData::PLATFORM: return tr("Platforms");
    case kelData::BEAM: return tr("Beams");
    case kelData::GATE: return tr("Gates");
    case kelData::LASER: return tr("Lasers");
    case kelData::PROJECTOR: return tr("Projectors");
    case kelData::LOB_GROUP: return tr("LOBs");
    case kelData::CUSTOM_RENDERING: return tr("Custom Renderings");
    default: break;
    }
  }
  // Several types become their codes joined without a separator, in the set's order. A single type
  // the switch does not name also ends up here.
  std::string codes;
  for (const kelData::ObjectType type : types)
    codes += kelData::DataStoreHelpers::typeToString(type);
  return fromUtf8(codes);
}

// Call this before a begin...Rows call, as dataChanged must not be emitted in the middle of a row
// change. When the flag is already down, no signal goes out.
void RuleItemModel::clearLineNumbers_()
{
  if (!lineNumbersValid_)
    return;
  lineNumbersValid_ = false;
  if (!rules_.empty())
    emit dataChanged(index(0, LINE_NUMBER_COLUMN), index(static_cast<int>(rules_.size()) - 1, LINE_NUMBER_COLUMN), {});
}

// The row must be in range, which the callers ensure. Moving the rule out before the erase keeps
// it alive, and its address is still needed for ruleSet_.
std::unique_ptr<kelData::PrefRule> RuleItemModel::removeRow_(size_t row)
{
  beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row));
  std::unique_ptr<kelData::PrefRule> rule = std::move(rules_[row]);
  rules_.erase(rules_.begin() + static_cast<std::ptrdiff_t>(row));
  ruleSet_.erase(rule.get());
  endRemoveRows();
  return rule;
}

void RuleItemModel::moveRow_(size_t from, size_t to)
{
  // beginMoveRows wants the row to insert before, counted with the moved row still in place.
  // Moving B from row 1 to row 3 in A, B, C, D announces 4; after the erase, inserting at 3 gives
  // A, C, D, B.
  const int destination = static_cast<int>(to > from ? to + 1 : to);
  beginMoveRows(QModelIndex(), static_cast<int>(from), static_cast<int>(from), QModelIndex(), destination);
  std::unique_ptr<kelData::PrefRule> rule = std::move(rules_[from]);
  rules_.erase(rules_.begin() + static_cast<std::ptrdiff_t>(from));
  rules_.insert(rules_.begin() + static_cast<std::ptrdiff_t>(to), std::move(rule));
  endMoveRows();
}

void RuleItemModel::applyRulesFrom_(size_t startRow, bool sameRuleOnly)
{
  if (startRow >= rules_.size() || suspendApplication_)
    return;
  kelData::DataStore::IdList ids;
  dataStore_.idList(&ids, kelData::ALL);
  if (ids.empty())
    return;
  const auto* start = dynamic_cast<const FilteringRule*>(rules_[startRow].get());
  if (!start && sameRuleOnly)
    return;
  const std::string name = start ? start->ruleName() : std::string();
  std::vector<FilteringRule*> applied;
  for (size_t row = startRow; row < rules_.size(); ++row)
  {
    auto* rule = dynamic_cast<FilteringRule*>(rules_[row].get());
    if (rule && (!sameRuleOnly || rule->ruleName() == name))
      applied.push_back(rule);
  }
  if (applied.empty())
    return;
  // Each entity has its own transaction spanning all the applied rules, which run in list order.
  // It is committed only if at least one of them returns 0.
  for (const kelData::ObjectId id : ids)
  {
    kelData::DataStore::Transaction txn;
    kelData::ObjectType type = kelData::ALL;
    std::string entityName;
    CategoryValues values;
    google::protobuf::Message* prefs = FilteringRule::getEntityPrefInfo(id, dataStore_, txn, type, entityName, values);
    if (!prefs)
      continue;
    bool changed = false;
    // The call must stand left of `||`: with `changed` first, the rules after the first success
    // would be skipped.
    for (FilteringRule* rule : applied)
      changed = rule->applyToEntity(id, type, entityName, values, prefs) == 0 || changed;
    if (changed)
      txn.commit();
  }
}

RuleItemModel::ChangeRuleValueCommand::ChangeRuleValueCommand(RuleItemModel& model, const QString& newValue,
  const QString& oldValue, FilteringRule* rule)
  : QUndoCommand(QObject::tr("Change Rule Value")), model_(model), newValue_(newValue), oldValue_(oldValue), rule_(rule)
{
}

void RuleItemModel::ChangeRuleValueCommand::redo()
{
  if (!rule_)
    return;
  // The row is looked up on every run because moves and removals shift it. If the rule is missing,
  // rule_ is cleared and the command does nothing from then on.
  const int row = model_.rowOfRule(rule_);
  if (row < 0)
  {
    rule_ = nullptr;
    return;
  }
  // The model sets the value before it pushes the command; the rules are
  // applied from the rule's row on either way, so the edit reaches the entities.
  if (rule_->value().toString() != newValue_)
  {
    if (rule_->setValueFromString(newValue_) == 0)
      emit model_.dataChanged(model_.index(row, VALUE_COLUMN), model_.index(row, VALUE_COLUMN));
    else
      report(kelNotify::NOTIFY_ERROR, "Failed to update rule value for rule ", rule_->ruleName());
  }
  model_.applyRulesFrom_(static_cast<size_t>(row), false);
}

void RuleItemModel::ChangeRuleValueCommand::undo()
{
  if (!rule_)
    return;
  const int row = model_.rowOfRule(rule_);
  if (row < 0)
  {
    rule_ = nullptr;
    return;
  }
  if (rule_->setValueFromString(oldValue_) != 0)
    return;
  emit model_.dataChanged(model_.index(row, VALUE_COLUMN), model_.index(row, VALUE_COLUMN));
  model_.applyRulesFrom_(static_cast<size_t>(row), false);
}

RuleItemModel::MoveRuleCommand::MoveRuleCommand(RuleItemModel& model, const kelData::PrefRule* rule, size_t from,
  size_t to)
  : QUndoCommand(QObject::tr("Move Rule")), model_(model), rule_(rule), from_(from), to_(to)
{
}

void RuleItemModel::MoveRuleCommand::redo()
{
  move_(from_, to_);
}

void RuleItemModel::MoveRuleCommand::undo()
{
  move_(to_, from_);
}

void RuleItemModel::MoveRuleCommand::move_(size_t from, size_t to)
{
  if (!rule_ || from >= model_.size() || to >= model_.size())
    return;
  if (model_.getRule(from) != rule_ || !model_.getRule(to))
    return;
  const auto* moving = dynamic_cast<const FilteringRule*>(rule_);
  const auto* displaced = dynamic_cast<const FilteringRule*>(model_.getRule(to));
  // Must be worked out before the move, since afterwards row `to` holds the moving rule itself and
  // the names would always match.
  const bool sameName = moving && displaced && moving->ruleName() == displaced->ruleName();
  model_.moveRow_(from, to);
  if (sameName)
    model_.applyRulesFrom_(std::min(from, to), true);
}

RuleItemModel::RemoveRuleCommand::RemoveRuleCommand(RuleItemModel& model, const kelData::PrefRule* rule)
  : QUndoCommand(QObject::tr("Remove Rule")), model_(model), rule_(rule)
{
}

RuleItemModel::RemoveRuleCommand::~RemoveRuleCommand() = default;

void RuleItemModel::RemoveRuleCommand::redo()
{
  if (!rule_)
    return;
  const int row = model_.rowOfRule(rule_);
  if (row < 0)
  {
    rule_ = nullptr;
    return;
  }
  row_ = row;
  // held_ now owns the rule, so rule_ keeps pointing at a live object while the rule is out of the
  // list.
  held_ = model_.removeRow_(static_cast<size_t>(row));
  // Rules above the removed one may affect the same entities, so the remaining rules run again
  // from the top, not from its row.
  model_.applyRulesFrom_(0, false);
}

void RuleItemModel::RemoveRuleCommand::undo()
{
  if (!held_ || !rule_ || row_ == -1 || held_.get() != rule_)
    return;
  // insertRule takes ownership of the raw pointer, so held_ has to release it or the rule would
  // have two owners.
  model_.insertRule(static_cast<size_t>(row_), held_.release());
  model_.applyRulesFrom_(static_cast<size_t>(row_), false);
  row_ = -1;
}

// Members are initialised in declaration order, so rule_ must stay declared before oldComments_,
// which reads through it. A row without a PrefRule leaves rule_ null.
SetCommentCommand::SetCommentCommand(RuleItemModel& model, int row, const std::string& comments)
  : QUndoCommand(QObject::tr("Set Comment")),
    model_(model),
    row_(row),
    rule_(dynamic_cast<PrefRule*>(model.getRule(static_cast<size_t>(row)))),
    newComments_(comments),
    oldComments_(rule_ ? rule_->comments() : std::string())
{
}

void SetCommentCommand::redo()
{
  set_(newComments_);
}

void SetCommentCommand::undo()
{
  set_(oldComments_);
}

// The rule now at the row must be the one found at construction. On a mismatch rule_ is cleared,
// so the command stays without effect even if the rule returns to that row.
void SetCommentCommand::set_(const std::string& comments)
{
  if (!rule_ || model_.getRule(static_cast<size_t>(row_)) != rule_)
  {
    rule_ = nullptr;
    return;
  }
  if (rule_->setComments(comments) != 0)
    return;
  emit model_.dataChanged(model_.index(row_, RULE_COLUMN), model_.index(row_, COMMENT_COLUMN));
}

}
