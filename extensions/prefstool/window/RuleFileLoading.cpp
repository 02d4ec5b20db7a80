#include "extensions/prefstool/window/RuleFileLoading.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include "extensions/prefstool/prefrules/PrefRulesManager.h"

namespace Orvane::PrefsTool
{

int loadRuleFiles(Orvane::PrefRules::PrefRulesManager& rules, const std::vector<std::string>& files, bool replace,
  QWidget* parent)
{
  const int failed = rules.loadRuleFiles(files, replace);
  if (rules.refusedFiles().empty())
    return failed;
  const char* const context = "Orvane::PrefsTool::RuleFileLoading";
  QStringList told;
  for (const Orvane::PrefRules::PrefRulesManager::RefusedFile& file : rules.refusedFiles())
    told.append(QCoreApplication::translate(context, "%1 did not load.\n%2")
                  .arg(QString::fromStdString(file.name), QString::fromStdString(file.reason)));
  QMessageBox::critical(parent, QCoreApplication::translate(context, "Problem Loading Rule File"),
    told.join(QStringLiteral("\n\n")));
  return failed;
}

}
