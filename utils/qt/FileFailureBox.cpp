#include "utils/qt/FileFailureBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>
#include "utils/qt/DialogRunnerApi.h"

namespace UTILS
{

void FileFailureBox::show(DialogRunnerApi& runner, QWidget* parent, const QString& title, const QString& text) const
{
  QStringList reasons;
  for (const std::string& line : errors_.lines())
    reasons.append(QString::fromStdString(line).trimmed());
  reasons.removeAll(QString());
  if (reasons.isEmpty())
    reasons.append(QCoreApplication::translate("UTILS::FileFailureBox", "No reason was given; the console may tell more."));
  QMessageBox box(QMessageBox::Critical, title, text + "\n\n" + reasons.join('\n'), QMessageBox::Ok, parent);
  runner.run(box);
}

}
