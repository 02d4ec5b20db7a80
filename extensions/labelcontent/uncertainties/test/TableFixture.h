#pragma once

#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelNotify/Notify.h"
#include "kelNotify/NotifyHandler.h"

/// Collects the text of the messages it receives.
class ErrorRecorder : public kelNotify::NotifyHandler
{
public:
  void notifyPrefix() override {}
  void notify(const std::string& message) override { text += message; }
  std::string text;
};

/// Records the error messages while it lives, at warning level; the earlier
/// handler and level come back afterwards.
class ErrorCapture
{
public:
  ErrorCapture()
    : level_(kelNotify::notifyLevel()),
      previous_(kelNotify::notifyHandler(kelNotify::NOTIFY_ERROR)),
      recorder_(std::make_shared<ErrorRecorder>())
  {
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_WARN);
    kelNotify::setNotifyHandler(kelNotify::NOTIFY_ERROR, recorder_);
  }

  ~ErrorCapture()
  {
    kelNotify::setNotifyHandler(kelNotify::NOTIFY_ERROR, previous_);
    kelNotify::setNotifyLevel(level_);
  }

  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  /// The recorder, whose text holds the messages.
  ErrorRecorder* operator->() const { return recorder_.get(); }

private:
  kelNotify::NotifySeverity level_;
  std::shared_ptr<kelNotify::NotifyHandler> previous_;
  std::shared_ptr<ErrorRecorder> recorder_;
};

/// A "Custom Ellipse" table of entity 5, with the error messages recorded while the test runs.
class TableFixture : public ::testing::Test
{
protected:
  TableFixture()
  {
    EXPECT_TRUE(manager_.addTable(5, "Custom Ellipse", &table_).isSuccess());
  }

  /// Adds a column and returns its id.
  kelData::ColumnId addColumn(const std::string& name, kelData::VariableType type, int unit)
  {
    kelData::TableColumn* column = nullptr;
    EXPECT_TRUE(table_->addColumn(name, type, unit, &column).isSuccess());
    return column ? column->columnId() : -1;
  }

  /// Adds a row holding one value.
  void addRow(double time, kelData::ColumnId column, kelData::TableValue value)
  {
    kelData::TableRow row(time);
    row.setValue(column, std::move(value));
    ASSERT_TRUE(table_->addRow(row).isSuccess());
  }

  ErrorCapture errors_;
  kelData::DataTableManager manager_;
  kelData::DataTable* table_ = nullptr;
};
