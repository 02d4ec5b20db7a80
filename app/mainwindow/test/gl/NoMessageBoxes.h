#pragma once

#include <QString>
#include <gtest/gtest.h>
#include "app/mainwindow/MessageBoxApi.h"

/// Fails the test when the window shows a message box.
class NoMessageBoxes : public Orvane::Gui::MessageBoxApi
{
public:
  void critical(QWidget*, const QString& title, const QString& text) override
  {
    ADD_FAILURE() << "message box " << title.toStdString() << ": " << text.toStdString();
  }
  void warning(QWidget* parent, const QString& title, const QString& text) override
  {
    critical(parent, title, text);
  }
};
