#include "extensions/prefstool/window/RulesEditor.h"

#include <string>
#include <QMessageBox>
#include <QSaveFile>
#include <QUndoStack>
#include "extensions/prefstool/prefrules/InsertRuleCommands.h"
#include "extensions/prefstool/prefrules/PrefRule.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"
#include "extensions/prefstool/prefrules/RuleItemModel.h"
#include "kelData/DataStore.h"
#include "kelNotify/Notify.h"
#include "pluginapi/ServiceProvider.h"

namespace Orvane::PrefsTool
{

RulesEditor::RulesEditor(QWidget* parent)
  : QWidget(parent)
{
  setEnabled(false);
}

RulesEditor::~RulesEditor() = default;

void RulesEditor::initialize(Orvane::Extensions::ServiceProvider& provider)
{
  rules_ = dynamic_cast<Orvane::PrefRules::PrefRulesManager*>(provider.prefRulesManager().get());
  if (rules_ != nullptr)
    rules_->model().setUndoStack(undoStack_);
  setEnabled(rules_ != nullptr);
}

void RulesEditor::setUndoStack(QUndoStack* undoStack)
{
  undoStack_ = undoStack;
  if (rules_ != nullptr)
    rules_->model().setUndoStack(undoStack_);
}

int RulesEditor::saveAllRules(const QString& path)
{
  if (rules_ == nullptr)
    return 1;
  std::vector<kelData::PrefRule*> rules;
  rules_->listRules(&rules);
  return writeRulesToFile_(path, rules);
}

int RulesEditor::writeRulesToFile_(const QString& path, const std::vector<kelData::PrefRule*>& rules)
{
  if (rules_ == nullptr)
    return 1;
  // The file is replaced only once the whole text is written, so a failed save keeps the old one.
  QSaveFile file(path);
  const std::string text = rules.empty() ? std::string() : rules_->serializeRules(rules);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit())
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to write to file: " << path.toStdString() << ": "
                                                 << file.errorString().toStdString() << std::endl;
    QMessageBox::critical(this, tr("Unable to save file"),
      tr("Unable to write to file:\n%1\n\nFile not saved.").arg(path), QMessageBox::Ok);
    return 1;
  }
  kelData::DataStore::Transaction txn;
  kelData::ScenarioProperties* scenario = rules_->dataStore().mutable_scenarioProperties(&txn);
  if (scenario != nullptr)
  {
    scenario->set_rulefile(path.toUtf8().toStdString());
    txn.commit();
  }
  return 0;
}

void RulesEditor::compressRules()
{
  if (rules_ == nullptr)
    return;
  Orvane::PrefRules::RuleItemModel& model = rules_->model();
  if (undoStack_ != nullptr)
    undoStack_->beginMacro(tr("Compress All Rules"));
  // Each step removes only rules before its own, so the count is read again every time.
  for (size_t i = 0; i < model.size(); ++i)
  {
    const int index = static_cast<int>(model.size() - 1 - i);
    const auto* rule = dynamic_cast<const Orvane::PrefRules::PrefRule*>(model.getRule(static_cast<size_t>(index)));
    auto* command = new Orvane::PrefRules::CompressRuleCommand(model, index, rule);
    if (undoStack_ != nullptr)
      undoStack_->push(command);
    else
    {
      command->redo();
      delete command;
    }
  }
  if (undoStack_ != nullptr)
    undoStack_->endMacro();
}

}
