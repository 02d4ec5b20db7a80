/*
 * Lets the user reorder, comment, remove, force, load, save and copy the rules of a
 * PrefRulesManager. The tree shows the rule model through two chained proxies, matchingProxy_ for
 * the rule ids to match and then filterProxy_ for the text and the comments, so a tree row is not
 * a model row. initialize() builds this chain and must run before the editor is of use; without a
 * manager the widget stays disabled. Editing commands go to the undo stack given to setUndoStack,
 * and updateEnabled_ keeps the actions in step with the rows and the selection.
 */
#include "extensions/prefstool/window/RulesEditor.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>
#include "core/text/AtomicFileWriter.h"
#include "extensions/prefstool/prefrules/InsertRuleCommands.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "extensions/prefstool/prefrules/RuleProxies.h"
#include "extensions/prefstool/prefrules/UndoableCommand.h"
#include "extensions/prefstool/window/MatchingEntitiesDialog.h"
#include "extensions/prefstool/window/RuleFileLoading.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelNotify/Notify.h"
#include "pluginapi/ServiceProvider.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "utils/qt/FileFailureBox.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane::PrefsTool
{

// The load, append and both save dialogs pass this same key, so they share one setting.
const QString LAST_FILE_SETTING_NAME = "Private/PrefsToolDirectory";
const QString LAST_FILE_SETTING_VALUE = "$(ORVANE_HOME)";
const QString RULES_FILE_FILTER = "ORVANE Pref Rule Files (*.rul)\nAll Files (*)";

namespace
{

const QString SHOW_COMMENTS_SETTING = "Preference Rules/Show Comments";

/// A tool button of the editor's tool bar.
QToolButton* toolButton(QWidget* parent, const char* name, const char* icon, const QString& tip, const QString& text,
  int iconSize = 24)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(QIcon(QString(":/PrefsTool/images/") + icon));
  button->setIconSize(QSize(iconSize, iconSize));
  button->setAutoRaise(true);
  button->setToolTip(tip);
  button->setText(text);
  return button;
}

}

// Only records what to insert; the model changes in redo(), which QUndoStack calls when the
// command is pushed. The command refers to the model, so the model must outlive it.
InsertCommentCommand::InsertCommentCommand(Orvane::PrefRules::RuleItemModel& model, uint64_t position,
  const std::string& comment)
  : QUndoCommand(QObject::tr("Insert Comment")),
    model_(model),
    position_(position),
    comment_(comment)
{
}

void InsertCommentCommand::redo()
{
  // Each redo makes a new rule, since undo() gives up the pointer to the previous one. The text
  // "late" is stored as "# late".
  commentRule_ = new Orvane::PrefRules::CommentRule("# " + comment_, true);
  // Keeps the position within the list: position 9 with 5 rules becomes 5, which appends. The
  // reduced value is stored and also serves later redos.
  position_ = std::min<uint64_t>(position_, model_.size());
  model_.insertRule(static_cast<size_t>(position_), commentRule_);
}

void InsertCommentCommand::undo()
{
  // Removes the rule by its pointer, not by its position. commentRule_ is valid only between a
  // redo() and the next undo().
  model_.removeRule(commentRule_, false);
  commentRule_ = nullptr;
}

RulesEditor::RulesEditor(QWidget* parent)
  : QWidget(parent),
    ruleTree_(new QTreeView(this)),
    matchRulesButton_(new QPushButton(this))
{
  if (objectName().isEmpty())
    setObjectName("RulesEditor");
  resize(400, 300);
  setWindowTitle("Form");
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("verticalLayout");
  layout->setContentsMargins(0, 0, 0, 0);
  auto* toolBar = new QHBoxLayout;
  toolBar->setObjectName("prefRulesToolBar");
  QToolButton* removeButton = toolButton(this, "removeRuleButton", "Delete.png", tr("Remove"), tr("Remove"));
  QToolButton* forceButton = toolButton(this, "forceRuleButton", "Check In.png", tr("Force Apply"), tr("Force Apply"));
  auto* line = new QFrame(this);
  line->setObjectName("line_3");
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  QToolButton* upButton = toolButton(this, "ruleUpButton", "Arrow Up.png", tr("Move Up"), tr("Up"));
  QToolButton* downButton = toolButton(this, "ruleDownButton", "Arrow Down.png", tr("Move Down"), tr("Down"));
  QToolButton* closeButton = toolButton(this, "closeButton", "Close_Button.png", tr("Close"), tr("Close"), 13);
  for (QWidget* widget : std::initializer_list<QWidget*>{removeButton, forceButton, line, upButton, downButton})
    toolBar->addWidget(widget);
  toolBar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
  toolBar->addWidget(closeButton);
  layout->addLayout(toolBar);
  matchRulesButton_->setObjectName("matchRulesButton");
  matchRulesButton_->setStyleSheet("background: rgb(0,220,0);");
  matchRulesButton_->setText(tr("MATCHING SELECTED FILTER"));
  matchRulesButton_->setToolTip(
    kelQt::formatTooltip(tr("Match Selected Filter"), tr("Click to turn off the selected entity matching filter.")));
  layout->addWidget(matchRulesButton_);
  ruleTree_->setObjectName("ruleTree");
  ruleTree_->setAlternatingRowColors(true);
  ruleTree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ruleTree_->setTextElideMode(Qt::ElideRight);
  ruleTree_->setRootIsDecorated(false);
  ruleTree_->setUniformRowHeights(true);
  ruleTree_->setItemsExpandable(false);
  ruleTree_->setAllColumnsShowFocus(true);
  layout->addWidget(ruleTree_);

  // The actions must exist before the buttons can take them as default actions.
  initActions_();
  // A default action lends the button its icon, text, tool tip and enabled state, replacing those
  // given to toolButton above. Enabling or disabling the action is therefore enough to update
  // button and menu together.
  upButton->setDefaultAction(moveUpAction_);
  downButton->setDefaultAction(moveDownAction_);
  removeButton->setDefaultAction(removeAction_);
  forceButton->setDefaultAction(forceApplyAction_);
  // There is no rules manager yet, so this disables the whole editor until initialize() supplies
  // one.
  updateEnabled_();
  // Appears only while setMatchingRuleIds has a list of ids in force.
  matchRulesButton_->hide();
  connect(matchRulesButton_, &QPushButton::clicked, this, &RulesEditor::clearMatchIds);
  kelQt::FileDialog::setRegistryDir(LAST_FILE_SETTING_NAME, LAST_FILE_SETTING_VALUE, false);
  // The editor does not hide itself; it passes the click on as a signal, and the receiver decides
  // what closing means.
  connect(closeButton, &QToolButton::clicked, this, &RulesEditor::closeRequested);
}

RulesEditor::~RulesEditor() = default;

// Makes an action owned by the editor. An empty tipTitle leaves the tool tip that Qt derives from
// the text. A null slot leaves the action unconnected, as for Show Comments, which initialize()
// binds to a setting instead.
QAction* RulesEditor::newAction_(const QString& icon, const QString& text, const QString& tipTitle, const QString& tip,
  void (RulesEditor::*slot)())
{
  auto* action = new QAction(QIcon(icon), text, this);
  if (!tipTitle.isEmpty())
    action->setToolTip(kelQt::formatTooltip(tipTitle, tip));
  // The shortcut fires only while a widget that holds the action, such as the rule tree, has the
  // focus. Delete and Copy thus stay free for text fields elsewhere in the window.
  action->setShortcutContext(Qt::WidgetShortcut);
  if (slot != nullptr)
    connect(action, &QAction::triggered, this, slot);
  return action;
}

// Each separator needs an action of its own, because a widget lists an action once and adding it
// again would only move it.
QAction* RulesEditor::newSeparator_()
{
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  return separator;
}

void RulesEditor::initActions_()
{
  const QString order = tr("<p>Rules are executed in order, and rules earlier in the list can be overridden by rules "
                           "later in the list.");
  moveUpAction_ = newAction_(":/PrefsTool/images/Arrow Up.png", tr("Move Up"), tr("Move Up"),
    tr("Move the rule up in the list.") + order, &RulesEditor::moveRuleUp_);
  moveUpAction_->setShortcut(QKeySequence("Alt+Up"));
  moveDownAction_ = newAction_(":/PrefsTool/images/Arrow Down.png", tr("Move Down"), tr("Move Down"),
    tr("Move the rule down in the list.") + order, &RulesEditor::moveRuleDown_);
  moveDownAction_->setShortcut(QKeySequence("Alt+Down"));
  insertCommentAction_ = newAction_(":/PrefsTool/images/Comment_New.png", tr("Insert Comment"), tr("Insert Comment"),
    tr("Appends a new comment to the rules.<p>Inserted before selected item, if an item is selected."),
    &RulesEditor::insertComment_);
  showCommentsAction_ = newAction_(":/PrefsTool/images/Comment_Edit.png", tr("Show Comments"), tr("Show Comments"),
    tr("Toggles the display of comments in the rules list."), nullptr);
  showCommentsAction_->setCheckable(true);
  removeAction_ = newAction_(":/PrefsTool/images/Delete.png", tr("Remove"), tr("Remove"),
    tr("Removes the selected rules."), &RulesEditor::removeSelectedRules_);
  removeAction_->setShortcut(QKeySequence::Delete);
  forceApplyAction_ = newAction_(":/PrefsTool/images/Check In.png", tr("Force Apply"), tr("Force Apply"),
    tr("Forces the application of a rule, overriding any manually set preferences."),
    &RulesEditor::reapplySelectedRules_);
  saveAllAction_ = newAction_(":/PrefsTool/images/Save All.png", tr("Save All..."), tr("Save All"),
    tr("Saves all loaded rules to a file."), &RulesEditor::saveAllRules_);
  saveSelectedAction_ = newAction_(":/PrefsTool/images/Save.png", tr("Save..."), tr("Save"),
    tr("Saves the selected rule(s) to a file."), &RulesEditor::saveSelectedRulesToFile_);
  loadAction_ = newAction_(":/PrefsTool/images/Folder 1.png", tr("Load..."), QString(), QString(),
    &RulesEditor::loadRulesFile_);
  appendAction_ = newAction_(":/PrefsTool/images/Folder 1 Add.png", tr("Append..."), QString(), QString(),
    &RulesEditor::appendRulesFile_);
  // updateEnabled_ does not touch this action, so it can be triggered with nothing selected; the
  // dialog then opens with an empty list.
  QAction* matching = newAction_(":/PrefsTool/images/Objects.png", tr("Matching Entities..."),
    tr("Show Matching Entities"),
    tr("Pop up a dialog listing all entities that are affected by the selected pref rule(s)."),
    &RulesEditor::showMatchingEntitiesForSelectedRules_);
  copyAction_ = newAction_(":/PrefsTool/images/Copy.png", tr("Copy to Clipboard"), QString(), QString(),
    &RulesEditor::copyRulesToClipboard_);
  copyAction_->setShortcut(QKeySequence::Copy);

  // The tree offers its own actions as the context menu, in the order of the list below. Adding
  // them to the tree also makes their shortcuts work there.
  ruleTree_->setContextMenuPolicy(Qt::ActionsContextMenu);
  ruleTree_->addActions({moveUpAction_, moveDownAction_, newSeparator_(), showCommentsAction_, insertCommentAction_,
    newSeparator_(), removeAction_, forceApplyAction_, matching, copyAction_, newSeparator_(), loadAction_,
    appendAction_, saveAllAction_, saveSelectedAction_});
}

// Connects the editor to the services and builds the model chain. It creates new proxies, a new
// setting and new connections on each call, so it is meant to run once. The provider is kept as a
// plain pointer and must outlive the editor.
void RulesEditor::initialize(Orvane::Extensions::ServiceProvider& provider)
{
  provider_ = &provider;
  // Null when there is no manager or when it is of another class; the editor then stays disabled.
  // rules_ and ruleModel_ are set together, so later code that has checked rules_ may use
  // ruleModel_.
  rules_ = dynamic_cast<Orvane::PrefRules::PrefRulesManager*>(provider.prefRulesManager().get());
  if (rules_ != nullptr)
  {
    ruleModel_ = &rules_->model();
    // Passes on a stack that was set before this call; setUndoStack covers the opposite order.
    ruleModel_->setUndoStack(undoStack_);
  }
  matchingProxy_ = new Orvane::PrefRules::MatchingRuleFilterProxyModel(*provider.dataStore(), this);
  if (ruleModel_ != nullptr)
    matchingProxy_->setSourceModel(ruleModel_);
  filterProxy_ = new Orvane::PrefRules::RuleFilterProxyModel(this);
  filterProxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  showComments_ = std::make_unique<kelQt::BoundBooleanSetting>(nullptr, *provider.settings(), SHOW_COMMENTS_SETTING,
    kelQt::Settings::MetaData::makeBoolean(true, tr("Show comments from the data file"), kelQt::Settings::ADVANCED));
  // The stored value is applied by hand because valueChanged reports only later changes.
  filterProxy_->setShowComments(showComments_->value());
  showComments_->bindTo(showCommentsAction_, false);
  connect(showComments_.get(), &kelQt::BoundBooleanSetting::valueChanged, filterProxy_,
    &Orvane::PrefRules::RuleFilterProxyModel::setShowComments);
  // Insert Comment is enabled only while comments are shown, so the actions are worked out again
  // when the setting changes.
  connect(showComments_.get(), &kelQt::BoundBooleanSetting::valueChanged, this, &RulesEditor::updateEnabled_);
  // Completes the chain from the rule model through matchingProxy_ and filterProxy_ to the tree.
  // Without a rule model filterProxy_ gets no source and the tree stays empty.
  if (ruleModel_ != nullptr)
    filterProxy_->setSourceModel(matchingProxy_);
  ruleTree_->setModel(filterProxy_);

  // Spanning belongs to the view and not to the model, so it is set again over the whole tree
  // whenever rows are inserted, removed, reset or rearranged.
  auto* spanner = new Orvane::PrefRules::CommentRuleColumnSpanner(*ruleTree_, ruleTree_);
  QAbstractItemModel* treeModel = ruleTree_->model();
  connect(treeModel, &QAbstractItemModel::rowsInserted, spanner,
    &Orvane::PrefRules::CommentRuleColumnSpanner::fixSpanningOnWholeTree);
  connect(treeModel, &QAbstractItemModel::rowsRemoved, spanner,
    &Orvane::PrefRules::CommentRuleColumnSpanner::fixSpanningOnWholeTree);
  connect(treeModel, &QAbstractItemModel::modelReset, spanner,
    &Orvane::PrefRules::CommentRuleColumnSpanner::fixSpanningOnWholeTree);
  connect(treeModel, &QAbstractItemModel::layoutChanged, spanner,
    &Orvane::PrefRules::CommentRuleColumnSpanner::fixSpanningOnWholeTree);

  // setModel gives the tree a new selection model, so this connection must come after it.
  connect(ruleTree_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &RulesEditor::updateEnabled_);
  connect(treeModel, &QAbstractItemModel::rowsInserted, this, &RulesEditor::updateEnabled_);
  connect(treeModel, &QAbstractItemModel::modelReset, this, &RulesEditor::updateEnabled_);
  connect(treeModel, &QAbstractItemModel::layoutChanged, this, &RulesEditor::updateEnabled_);
  // Listens to the rule model and not to the proxy: a rule that a filter hides can be removed
  // without the proxy reporting it, yet Save All and Copy depend on the full number of rules.
  if (ruleModel_ != nullptr)
    connect(ruleModel_, &QAbstractItemModel::rowsRemoved, this, &RulesEditor::updateEnabled_);
  connect(ruleTree_, &QTreeView::doubleClicked, this, &RulesEditor::emitDoubleClick_);
  updateEnabled_();
}

// The stack may be set before or after initialize() and may be null. It is not owned here.
void RulesEditor::setUndoStack(QUndoStack* undoStack)
{
  undoStack_ = undoStack;
  if (ruleModel_ != nullptr)
    ruleModel_->setUndoStack(undoStack_);
}

// Has no effect before initialize(); the ids are not remembered for later. An empty list hides the
// green button as well.
void RulesEditor::setMatchingRuleIds(const QList<uint64_t>& ids)
{
  if (matchingProxy_ == nullptr)
    return;
  matchingProxy_->setMatchingIds(ids);
  matchRulesButton_->setVisible(!ids.isEmpty());
}

// Also the slot of the green button, which disappears with the filter it stands for.
void RulesEditor::clearMatchIds()
{
  if (matchingProxy_ != nullptr)
    matchingProxy_->setMatchingIds({});
  matchRulesButton_->hide();
}

// The filter is taken as fixed text, so characters such as "." or "*" match themselves; case is
// ignored. A filter set before initialize() is dropped.
void RulesEditor::setPrefRuleFilter(QString filter)
{
  if (filterProxy_ != nullptr)
    filterProxy_->setFilterFixedString(filter);
}

QAction* RulesEditor::appendRulesFileAction() const
{
  return appendAction_;
}

// Derives the state of the actions afresh from the model, the selection and the comment setting,
// so it can be called at any time and needs no record of what changed.
void RulesEditor::updateEnabled_()
{
  if (rules_ == nullptr)
  {
    setEnabled(false);
    return;
  }
  setEnabled(true);
  // Counts the rules in the model, not the visible rows: with 3 rules all filtered out, Save All
  // stays enabled, and it does save all 3.
  const bool hasRules = ruleModel_->size() > 0;
  saveAllAction_->setEnabled(hasRules);
  copyAction_->setEnabled(hasRules);
  const QModelIndexList rows = selectedRows_();
  const bool selected = !rows.isEmpty();
  saveSelectedAction_->setEnabled(selected);
  forceApplyAction_->setEnabled(selected);
  removeAction_->setEnabled(selected);
  const int lastRow = ruleTree_->model()->rowCount() - 1;
  const auto selects = [&rows](int row) {
    return std::any_of(rows.begin(), rows.end(), [row](const QModelIndex& index) { return index.row() == row; });
  };
  // A selection moves as a block, so one selected row at the edge stops that direction. With 5
  // visible rows and rows 3 and 4 selected, lastRow is 4: up is enabled and down is not.
  moveUpAction_->setEnabled(selected && !selects(0));
  moveDownAction_->setEnabled(selected && !selects(lastRow));
  insertCommentAction_->setEnabled(showCommentsAction_->isChecked());
}

// One index per selected row, in tree rows and in the order of the selection. The tree has no
// selection model before it has a model, and the list is then empty.
QModelIndexList RulesEditor::selectedRows_() const
{
  QItemSelectionModel* selection = ruleTree_->selectionModel();
  return selection ? selection->selectedRows(0) : QModelIndexList();
}

// Asks the index itself for the rule, so an index of the tree can be passed without mapping it
// through the proxies first.
PrefRules::PrefRule* RulesEditor::getPrefRuleFromIndex_(const QModelIndex& index) const
{
  if (!index.isValid())
    return nullptr;
  // The list holds the rules; the editor's operations change them through the engine and the model.
  return const_cast<PrefRules::PrefRule*>(
    index.data(Orvane::PrefRules::RuleItemModel::RULE_ROLE).value<const PrefRules::PrefRule*>());
}

// The rules come in the order of the selection, which need not be their order in the list.
std::vector<PrefRules::PrefRule*> RulesEditor::selectedRules_() const
{
  std::vector<PrefRules::PrefRule*> rules;
  for (const QModelIndex& row : selectedRows_())
    rules.push_back(getPrefRuleFromIndex_(row));
  return rules;
}

// Translates a visible row into a row of the rule model, undoing the proxies from the tree
// inwards. If the filters leave only model rows 1 and 4 visible, tree row 1 gives 4, and tree row
// 2 does not exist and gives -1. The proxies must exist, which callers ensure by checking rules_
// first.
int RulesEditor::ruleModelRow_(int treeRow) const
{
  const QModelIndex index = filterProxy_->index(treeRow, 0);
  if (!index.isValid())
    return -1;
  const QModelIndex source = matchingProxy_->mapToSource(filterProxy_->mapToSource(index));
  return source.isValid() ? source.row() : -1;
}

void RulesEditor::emitDoubleClick_(const QModelIndex& idx)
{
  // If this double click opens the in-place editor, the signal is held back, so that one gesture
  // does not do two things.
  if ((ruleTree_->editTriggers() & QAbstractItemView::DoubleClicked) && (ruleTree_->model()->flags(idx) & Qt::ItemIsEditable))
    return;
  if (const PrefRules::PrefRule* rule = getPrefRuleFromIndex_(idx))
    emit ruleDoubleClicked(*rule);
}

void RulesEditor::moveRuleUp_()
{
  moveSelection_(-1);
}

void RulesEditor::moveRuleDown_()
{
  moveSelection_(1);
}

// Moves the selected rules by visible rows, so a rule jumps over hidden neighbours. With only
// model rows 1 and 4 visible, moving the lower one up takes it from model row 4 to 1 in one step.
void RulesEditor::moveSelection_(int offset)
{
  if (rules_ == nullptr || offset == 0)
    return;
  std::vector<int> rows;
  for (const QModelIndex& index : selectedRows_())
    rows.push_back(index.row());
  // Returns before a macro is opened, so no empty step lands on the undo stack.
  if (rows.empty())
    return;
  // The selection lists its rows in the order they were picked; the rows move top first going up and bottom first
  // going down, so that no row passes another selected one.
  std::sort(rows.begin(), rows.end());
  if (offset > 0)
    std::reverse(rows.begin(), rows.end());
  // Two or more moves are grouped so that one undo takes them all back; a single move needs no
  // group.
  const bool macro = undoStack_ != nullptr && rows.size() >= 2;
  if (macro)
    undoStack_->beginMacro(tr("Move Rows"));
  // Going up with rows 2 and 3 selected, 2 moves to 1 and then 3 to 2, and the pair keeps its
  // order. Starting with 3 would swap the two.
  for (const int row : rows)
  {
    // Both rows are mapped inside the loop because each move changes the model beneath. A target
    // beyond the first or last visible row maps to -1 and the move is skipped.
    const int source = ruleModelRow_(row);
    const int target = ruleModelRow_(row + offset);
    if (source >= 0 && target >= 0)
      ruleModel_->moveRule(static_cast<size_t>(source), static_cast<size_t>(target));
  }
  if (macro)
    undoStack_->endMacro();
}

void RulesEditor::insertComment_()
{
  if (rules_ == nullptr)
    return;
  // The number of rules as position means append; it stays so when nothing is selected or the
  // selected row cannot be mapped.
  uint64_t position = ruleModel_->size();
  const QModelIndexList rows = selectedRows_();
  if (!rows.isEmpty())
  {
    // With several rows selected, the first one in the order of the selection decides, which need
    // not be the topmost. The tree row is mapped because the command counts in model rows.
    const int row = ruleModelRow_(rows.front().row());
    if (row >= 0)
      position = static_cast<uint64_t>(row);
  }
  bool ok = false;
  const QString text =
    QInputDialog::getText(this, tr("Insert a Comment"), tr("Comment text:"), QLineEdit::Normal, QString(), &ok);
  // Only cancelling stops the insertion; accepting an empty text still adds a comment.
  if (!ok)
    return;
  PrefRules::runUndoable(undoStack_,
    std::make_unique<InsertCommentCommand>(*ruleModel_, position, text.toUtf8().toStdString()));
}

void RulesEditor::removeSelectedRules_()
{
  if (rules_ == nullptr)
    return;
  // A result other than 0 means that some rules stayed; this goes to the log as a warning and no
  // box is shown.
  if (rules_->removeRules(selectedRules_()) != 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "PrefRulesManager could not remove all the selected rules\n";
  updateEnabled_();
}

void RulesEditor::reapplySelectedRules_()
{
  if (rules_ == nullptr)
    return;
  // The commands are collected first: comments in the selection are not FilteringRules and drop
  // out, and if nothing remains no macro is opened. The user can then undo all forced rules in one
  // step.
  std::vector<std::unique_ptr<QUndoCommand>> commands;
  for (PrefRules::PrefRule* rule : selectedRules_())
    if (auto* filtering = dynamic_cast<Orvane::PrefRules::FilteringRule*>(rule))
      commands.push_back(
        std::make_unique<Orvane::PrefRules::ForceApplyRuleCommand>(*provider_->dataStore(), *rules_, filtering));
  if (commands.empty())
    return;
  if (undoStack_ != nullptr)
    undoStack_->beginMacro(tr("Force Apply Rules"));
  // Ownership of each command passes on, leaving null pointers in the vector, which is not used
  // again.
  for (std::unique_ptr<QUndoCommand>& command : commands)
    PrefRules::runUndoable(undoStack_, std::move(command));
  if (undoStack_ != nullptr)
    undoStack_->endMacro();
}

void RulesEditor::copyRulesToClipboard_()
{
  if (rules_ == nullptr)
    return;
  const std::vector<PrefRules::PrefRule*> selected = selectedRules_();
  // The action is enabled whenever there are rules, even with none selected; the clipboard then
  // keeps its contents.
  if (selected.empty())
    return;
  // A vector of derived pointers does not convert to a vector of base pointers, so the pointers
  // are copied over one by one.
  const std::vector<kelData::PrefRule*> rules(selected.begin(), selected.end());
  // The first line ends at the first newline and the copy starts just after it: for "a\nb" indexOf
  // gives 1 and mid(2) leaves "b". Without a newline indexOf gives -1 and mid(0) keeps the whole
  // text.
  const QString text = QString::fromUtf8(rules_->serializeRules(rules).c_str());
  // Without the version line.
  QApplication::clipboard()->setText(text.mid(text.indexOf('\n') + 1), QClipboard::Clipboard);
}

void RulesEditor::saveSelectedRulesToFile_()
{
  const QString path =
    kelQt::FileDialog::saveFile(this, tr("Save Preference Rules File"), LAST_FILE_SETTING_NAME, RULES_FILE_FILTER);
  if (path.isEmpty())
    return;
  const std::vector<PrefRules::PrefRule*> selected = selectedRules_();
  writeRulesToFile_(path, std::vector<kelData::PrefRule*>(selected.begin(), selected.end()));
}

void RulesEditor::saveAllRules_()
{
  if (rules_ == nullptr)
    return;
  const QString path =
    kelQt::FileDialog::saveFile(this, tr("Save Preference Rules File"), LAST_FILE_SETTING_NAME, RULES_FILE_FILTER);
  if (!path.isEmpty())
    saveAllRules(path);
}

// Saves without asking for a path and returns 0 on success and 1 on failure. The rules come from
// the manager and not from the tree, so filtered-out rules are written too.
int RulesEditor::saveAllRules(const QString& path)
{
  if (rules_ == nullptr)
    return 1;
  std::vector<kelData::PrefRule*> rules;
  rules_->listRules(&rules);
  return writeRulesToFile_(path, rules);
}

// Shared end of both save paths. An empty list writes an empty file without calling the
// serializer. Returns 0 once the file is written, or 1 without a manager or after a failed write,
// which is both logged and shown to the user.
int RulesEditor::writeRulesToFile_(const QString& path, const std::vector<kelData::PrefRule*>& rules)
{
  if (rules_ == nullptr)
    return 1;
  const UTILS::FileFailureBox failure;
  // The file is replaced as a whole or not at all, so a failed save keeps the old one.
  const std::string text = rules.empty() ? std::string() : rules_->serializeRules(rules);
  std::string error;
  if (!kelCore::AtomicFileWriter().write(path.toUtf8().toStdString(),
        [&text](kelCore::AtomicFileWriter::Output& file) { file.append(text); }, error))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << error << "\n";
    failure.show(dialogRunner_, this, tr("Unable to save file"),
      tr("Unable to write to file:\n%1\n\nFile not saved.").arg(path));
    return 1;
  }
  // Reached only after a successful write, so a failed save leaves the scenario's rule file name
  // as it was. If there are no scenario properties to change, the save still counts as done.
  kelData::DataStore::Transaction txn;
  kelData::ScenarioProperties* scenario = rules_->dataStore().mutable_scenarioProperties(&txn);
  if (scenario != nullptr)
  {
    scenario->set_rulefile(path.toUtf8().toStdString());
    txn.commit();
  }
  return 0;
}

void RulesEditor::loadRulesFile_()
{
  loadRuleFiles_(
    kelQt::FileDialog::loadFiles(this, tr("Load Preference Rules"), LAST_FILE_SETTING_NAME, RULES_FILE_FILTER), true);
}

void RulesEditor::appendRulesFile_()
{
  loadRuleFiles_(
    kelQt::FileDialog::loadFiles(this, tr("Append Preference Rules"), LAST_FILE_SETTING_NAME, RULES_FILE_FILTER),
    false);
}

// Common end of Load, which replaces the rules, and Append, which adds to them. An empty list, as
// from a cancelled dialog, leaves the rules and the undo history alone.
void RulesEditor::loadRuleFiles_(const QStringList& paths, bool replace)
{
  if (paths.isEmpty() || rules_ == nullptr)
    return;
  std::vector<std::string> files;
  for (const QString& path : paths)
    files.push_back(path.toUtf8().toStdString());
  // The free function, not this method: it tells the user about files it could not read, so its
  // count of failures is not needed here.
  loadRuleFiles(*rules_, files, replace, this);
  // Must come before the stack is cleared, since compressing puts a macro of its own on it.
  // Clearing last drops that macro along with older steps made on the rules as they were before
  // the load, so a load cannot be undone.
  compressRules();
  if (undoStack_ != nullptr)
    undoStack_->clear();
}

// Runs one compress command for each remaining rule, from the last to the first, all in one undo
// step.
void RulesEditor::compressRules()
{
  if (rules_ == nullptr)
    return;
  if (undoStack_ != nullptr)
    undoStack_->beginMacro(tr("Compress All Rules"));
  // Each step removes only rules before its own, so the count is read again every time.
  for (size_t i = 0; i < ruleModel_->size(); ++i)
  {
    // Counting from the end keeps i valid when earlier rules vanish. With 5 rules, i = 0 takes
    // index 4; if that removes 2 rules, the size is 3 and i = 1 takes index 1, the one just before
    // the rule already handled, now at 2.
    const int index = static_cast<int>(ruleModel_->size() - 1 - i);
    const auto* rule = dynamic_cast<const PrefRules::PrefRule*>(ruleModel_->getRule(static_cast<size_t>(index)));
    PrefRules::runUndoable(undoStack_,
      std::make_unique<Orvane::PrefRules::CompressRuleCommand>(*ruleModel_, index, rule));
  }
  if (undoStack_ != nullptr)
    undoStack_->endMacro();
}

void RulesEditor::showMatchingEntitiesForSelectedRules_()
{
  if (rules_ == nullptr)
    return;
  const std::vector<PrefRules::PrefRule*> selected = selectedRules_();
  kelData::DataStore& store = *provider_->dataStore();
  kelData::DataStore::IdList ids;
  store.idList(&ids, kelData::ALL);
  auto* dialog = new MatchingEntitiesDialog(this);
  // show() below returns at once, so the dialog lives on the heap and deletes itself when closed;
  // otherwise each use would leave one more child on the editor.
  connect(dialog, &UTILS::Dialog::closedGui, dialog, &QObject::deleteLater);
  dialog->clear();
  for (PrefRules::PrefRule* rule : selected)
  {
    // Comments and other rules without a filter affect no entities and are passed over.
    const auto* filtering = dynamic_cast<const Orvane::PrefRules::FilteringRule*>(rule);
    if (filtering == nullptr)
      continue;
    // Each selected rule is tested against all ids, so 3 rules and 200 entities make 600 tests. An
    // entity that two of the rules match gets two rows.
    for (const kelData::ObjectId id : ids)
    {
      if (!Orvane::PrefRules::FilteringRule::doesEntityMatchRule(id, *filtering, store))
        continue;
      dialog->addEntity(QString::fromStdString(kelData::DataStoreHelpers::nameFromId(id, &store)),
        QString::fromStdString(kelData::DataStoreHelpers::typeToString(store.objectType(id))),
        QString::number(kelData::DataStoreHelpers::originalIdFromId(id, &store)));
    }
  }
  dialog->show();
}

}
