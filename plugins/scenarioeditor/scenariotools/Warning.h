#pragma once

#include <functional>
#include <QString>

class QWidget;

namespace QtSep
{

/// Shows a warning with one OK button under a title over the parent. Tests record it in place of the box.
using Warning = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

/// The modal warning box.
void showWarningBox(QWidget* parent, const QString& title, const QString& text);

}
