#include "utils/qt/FileFailureBox.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMessageBox>
#include <QStringList>
#include "utils/qt/DialogRunnerApi.h"

namespace UTILS
{

namespace
{

/// The window the box stands over: the parent's window, or the main window of a floating tool window. A
/// box that lies within a floating tool window stayed black under a window manager, though its picture was
/// drawn and handed to the window system, while one over the main window paints.
QWidget* boxOwner(QWidget* parent)
{
  QWidget* window = parent ? parent->window() : nullptr;
  const auto* tool = qobject_cast<QDockWidget*>(window);
  return tool && tool->isFloating() && tool->parentWidget() ? tool->parentWidget()->window() : window;
}

}

void FileFailureBox::show(DialogRunnerApi& runner, QWidget* parent, const QString& title, const QString& text) const
{
  QStringList reasons;
  for (const std::string& line : errors_.lines())
    reasons.append(QString::fromStdString(line).trimmed());
  reasons.removeAll(QString());
  if (reasons.isEmpty())
    reasons.append(QCoreApplication::translate("UTILS::FileFailureBox", "No reason was given; the console may tell more."));
  QMessageBox box(QMessageBox::Critical, title, text + "\n\n" + reasons.join('\n'), QMessageBox::Ok, boxOwner(parent));
  runner.run(box);
}

}
