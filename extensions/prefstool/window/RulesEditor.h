#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QUndoCommand>
#include <QWidget>
#include "utils/qt/DialogRunnerImpl.h"

class QAction;
class QPushButton;
class QToolButton;
class QTreeView;
class QUndoStack;
namespace kelData { class PrefRule; }
namespace kelQt { class BoundBooleanSetting; }
namespace Orvane::Extensions { class ServiceProvider; }
namespace Orvane::PrefRules
{
class CommentRule;
class MatchingRuleFilterProxyModel;
class PrefRule;
class PrefRulesManager;
class RuleFilterProxyModel;
class RuleItemModel;
}

namespace Orvane::PrefsTool
{

/// The remembered folder of the preferences tool's file dialogs, and its default.
extern const QString LAST_FILE_SETTING_NAME;
extern const QString LAST_FILE_SETTING_VALUE;
/// The filter of the rule-file dialogs.
extern const QString RULES_FILE_FILTER;

/**
 * The rules page of the preferences window: the ordered rule list of the
 * host's rules engine, in which rules are moved, commented, removed,
 * force-applied, copied, saved, loaded and appended, narrowed by a text filter
 * or to the rules that match chosen entities, and listed with the entities
 * they affect. Every change of the list goes through the undo stack when one
 * is set. Disabled until `initialize` finds an engine of the preference-rules
 * class. GUI thread only.
 */
class RulesEditor : public QWidget
{
  Q_OBJECT

public:
  explicit RulesEditor(QWidget* parent = nullptr);
  ~RulesEditor() override;

  /// Binds the editor to the host's rules engine and data store; called once, before setUndoStack.
  void initialize(Orvane::Extensions::ServiceProvider& provider);
  /// The stack the rule-list changes go on; may be null.
  void setUndoStack(QUndoStack* undoStack);
  /// Shows only the rules that match one of the entities; an empty list shows every rule.
  void setMatchingRuleIds(const QList<uint64_t>& ids);
  /// Writes every rule, comments included, to the file; 0 on success, 1 on failure (reported).
  int saveAllRules(const QString& path);
  /// The "Append..." action.
  QAction* appendRulesFileAction() const;

public slots:
  /// Shows the rules whose texts contain the filter, ignoring case.
  void setPrefRuleFilter(QString filter);
  /// Drops, from the end of the list towards its start, the earlier rules that a later rule overrides.
  void compressRules();
  /// Shows every rule again.
  void clearMatchIds();

signals:
  /// A rule's row was double-clicked outside an editable cell.
  void ruleDoubleClicked(const PrefRules::PrefRule& rule);
  /// The close button was pressed.
  void closeRequested();

private slots:
  void moveRuleUp_();
  void moveRuleDown_();
  void insertComment_();
  void removeSelectedRules_();
  void reapplySelectedRules_();
  void saveSelectedRulesToFile_();
  void saveAllRules_();
  void loadRulesFile_();
  void appendRulesFile_();
  void showMatchingEntitiesForSelectedRules_();
  void copyRulesToClipboard_();
  void updateEnabled_();
  void emitDoubleClick_(const QModelIndex& idx);

private:
  void initActions_();
  /// A new action, child of the editor.
  QAction* newAction_(const QString& icon, const QString& text, const QString& tipTitle, const QString& tip,
    void (RulesEditor::*slot)());
  QAction* newSeparator_();
  /// The rule of a tree row; null for none.
  PrefRules::PrefRule* getPrefRuleFromIndex_(const QModelIndex& index) const;
  /// The selected rows of the tree (column 0), in the selection's order.
  QModelIndexList selectedRows_() const;
  /// The rules of the selected rows, in the selection's order.
  std::vector<PrefRules::PrefRule*> selectedRules_() const;
  /// The rule-model row of a tree row; -1 outside the tree.
  int ruleModelRow_(int treeRow) const;
  void moveSelection_(int offset);
  /// Writes the rules as rule-file text and makes the file the scenario's rule file; 0 or 1.
  int writeRulesToFile_(const QString& path, const std::vector<kelData::PrefRule*>& rules);
  void loadRuleFiles_(const QStringList& paths, bool replace);

  QTreeView* ruleTree_;
  QPushButton* matchRulesButton_;
  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  Orvane::PrefRules::PrefRulesManager* rules_ = nullptr;
  Orvane::PrefRules::RuleItemModel* ruleModel_ = nullptr;
  Orvane::PrefRules::MatchingRuleFilterProxyModel* matchingProxy_ = nullptr;
  Orvane::PrefRules::RuleFilterProxyModel* filterProxy_ = nullptr;
  std::unique_ptr<kelQt::BoundBooleanSetting> showComments_;
  /// Runs the box of a failed save.
  UTILS::DialogRunnerImpl dialogRunner_;
  QUndoStack* undoStack_ = nullptr;
  QAction* moveUpAction_ = nullptr;
  QAction* moveDownAction_ = nullptr;
  QAction* insertCommentAction_ = nullptr;
  QAction* showCommentsAction_ = nullptr;
  QAction* forceApplyAction_ = nullptr;
  QAction* removeAction_ = nullptr;
  QAction* saveAllAction_ = nullptr;
  QAction* saveSelectedAction_ = nullptr;
  QAction* loadAction_ = nullptr;
  QAction* appendAction_ = nullptr;
  QAction* copyAction_ = nullptr;
};

/// Inserts one comment rule ("# " and the text) before a row of the rule list.
class InsertCommentCommand : public QUndoCommand
{
public:
  InsertCommentCommand(Orvane::PrefRules::RuleItemModel& model, uint64_t position, const std::string& comment);

  void undo() override;
  void redo() override;

private:
  Orvane::PrefRules::RuleItemModel& model_;
  uint64_t position_;
  std::string comment_;
  Orvane::PrefRules::CommentRule* commentRule_ = nullptr;
};

}
