#pragma once

#include <QStringList>
#include "app/mainwindow/MessageBoxApi.h"

/// Records the window's message boxes instead of showing them: "<kind> <title>: <text>", the kind
/// "critical" or "warning".
class RecordingMessageBoxes : public Orvane::Gui::MessageBoxApi
{
public:
  void critical(QWidget*, const QString& title, const QString& text) override { boxes.append("critical " + title + ": " + text); }
  void warning(QWidget*, const QString& title, const QString& text) override { boxes.append("warning " + title + ": " + text); }
  QStringList boxes;
};
