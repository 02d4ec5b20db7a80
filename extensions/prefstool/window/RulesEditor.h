#pragma once

#include <vector>
#include <QString>
#include <QWidget>

class QUndoStack;
namespace kelData { class PrefRule; }
namespace Orvane::Extensions { class ServiceProvider; }
namespace Orvane::PrefRules { class PrefRulesManager; }

namespace Orvane::PrefsTool
{

/**
 * The rules page of the preferences window: the ordered rule list of the
 * host's rules engine. It writes the rules to rule files and compresses the
 * list after rule files are opened. Disabled until `initialize` finds an
 * engine of the preference-rules class. GUI thread only.
 */
class RulesEditor : public QWidget
{
  Q_OBJECT

public:
  explicit RulesEditor(QWidget* parent = nullptr);
  ~RulesEditor() override;

  /// Binds the editor to the host's rules engine; called once, before setUndoStack.
  void initialize(Orvane::Extensions::ServiceProvider& provider);
  /// The stack the rule-list changes go on; may be null.
  void setUndoStack(QUndoStack* undoStack);
  /// Writes every rule, comments included, to the file; 0 on success, 1 on failure (reported).
  int saveAllRules(const QString& path);

public slots:
  /// Drops, from the end of the list towards its start, the earlier rules that a later rule overrides.
  void compressRules();

private:
  /// Writes the rules as rule-file text and makes the file the scenario's rule file; 0 or 1.
  int writeRulesToFile_(const QString& path, const std::vector<kelData::PrefRule*>& rules);

  Orvane::PrefRules::PrefRulesManager* rules_ = nullptr;
  QUndoStack* undoStack_ = nullptr;
};

}
