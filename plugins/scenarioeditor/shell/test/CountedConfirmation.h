#pragma once

#include <QString>
#include "utils/qt/ConfirmDialogApi.h"

namespace ShellTest
{

/// Answers every confirmation with Yes or No, ticks "Do not ask again" when told to, and counts the questions.
class CountedConfirmation : public UTILS::ConfirmDialogApi
{
public:
  bool confirm(QWidget*, const QString& title, const QString& question, const QString&, bool& doNotAskAgain,
    bool) override
  {
    ++asked;
    lastTitle = title;
    lastQuestion = question;
    doNotAskAgain = tickDoNotAskAgain;
    return yes;
  }

  bool yes = true;
  bool tickDoNotAskAgain = false;
  int asked = 0;
  QString lastTitle;
  QString lastQuestion;
};

}
