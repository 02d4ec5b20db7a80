#include "extensions/prefstool/window/RuleFileLoading.h"

#include <algorithm>
#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include "extensions/prefstool/prefrules/PrefRulesManager.h"

namespace Orvane::PrefsTool
{

namespace
{

const char* const CONTEXT = "Orvane::PrefsTool::RuleFileLoading";

/// The reason as the box quotes it: a line that holds a character that is not printable text, such as the
/// bytes of a file that is not text quoted by the reader, says so instead.
QString quotedReason(const std::string& reason)
{
  QStringList lines = QString::fromStdString(reason).split(QLatin1Char('\n'));
  for (QString& line : lines)
  {
    if (std::any_of(line.begin(), line.end(), [](QChar c) { return !c.isPrint() && c != QLatin1Char('\t'); }))
      line = QCoreApplication::translate(CONTEXT, "The file holds bytes that are not text.");
  }
  return lines.join(QLatin1Char('\n'));
}

}

int loadRuleFiles(Orvane::PrefRules::PrefRulesManager& rules, const std::vector<std::string>& files, bool replace,
  QWidget* parent)
{
  const int failed = rules.loadRuleFiles(files, replace);
  if (rules.refusedFiles().empty())
    return failed;
  QStringList told;
  for (const Orvane::PrefRules::PrefRulesManager::RefusedFile& file : rules.refusedFiles())
  {
    // A file read in part keeps the rules of its other lines, so it is not told as a file that did not load.
    const char* const form =
      file.rulesKept ? "%1 loaded in part: the rules of its other lines are in force.\n%2" : "%1 did not load.\n%2";
    told.append(QCoreApplication::translate(CONTEXT, form)
                  .arg(QString::fromStdString(file.name), quotedReason(file.reason)));
  }
  QMessageBox::critical(parent, QCoreApplication::translate(CONTEXT, "Problem Loading Rule File"),
    told.join(QStringLiteral("\n\n")));
  return failed;
}

}
