#pragma once

#include <functional>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include "utils/qt/ConfirmDialog.h"
#include "utils/qt/DialogRunnerApi.h"

/// Answers the confirmation dialogs in place of the user, recording what they asked.
class AnsweringDialogRunner : public UTILS::DialogRunnerApi
{
public:
  bool run(QDialog& dialog) override
  {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      texts.append(label->text());
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
      texts.append(box->text());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->isDefault())
        texts.append("default " + button->text());
    asked.append(texts.join(" | "));
    if (whileAsked)
      whileAsked();
    if (auto* confirm = dynamic_cast<UTILS::ConfirmDialog*>(&dialog))
      confirm->setCheckbox(tickDoNotAskAgain);
    return accept;
  }
  /// What happens while the dialog is open, before it is answered.
  std::function<void()> whileAsked;
  bool accept = true;
  bool tickDoNotAskAgain = false;
  QStringList asked;
};
