#pragma once

#include <functional>
#include <QString>

namespace QtSep
{

/// Asks the user a Yes/No question under a title; true for Yes. Tests answer in place of the user.
using Question = std::function<bool(const QString& title, const QString& text)>;

/// Asks in a modal message box without parent.
bool askInMessageBox(const QString& title, const QString& text);

}
