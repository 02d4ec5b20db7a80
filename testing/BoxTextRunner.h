#pragma once

#include <vector>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include "utils/qt/DialogRunnerApi.h"

namespace kelTest {

/// Stands in for the user before the message boxes that code runs through a dialog runner: keeps
/// each box's "<title>: <text>" and the window it stands over, and closes it unanswered.
class BoxTextRunner : public UTILS::DialogRunnerApi
{
public:
  bool run(QDialog& dialog) override
  {
    const auto& box = static_cast<const QMessageBox&>(dialog);
    texts.append(box.windowTitle() + ": " + box.text());
    owners.push_back(box.parentWidget());
    icons.push_back(box.icon());
    return false;
  }

  /// "<title>: <text>" of each box, in the order run.
  QStringList texts;
  /// The window each box stood over.
  std::vector<QWidget*> owners;
  /// The icon of each box.
  std::vector<QMessageBox::Icon> icons;
};

}
