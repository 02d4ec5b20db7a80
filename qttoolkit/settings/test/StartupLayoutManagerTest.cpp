#include <memory>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QWidget>
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/StartupLayoutManager.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "testing/QtTestApplication.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"

using kelQt::Settings;
using kelQt::SettingsGroup;
using kelQt::SettingsModel;
using kelQt::StartupLayoutManager;
using kelQt::StartupLayoutTask;
using ::testing::ElementsAre;

namespace {

const QString STORED_KEY = "Main Window/Startup Tasks";

/// A task that records its name in a shared run log and wants to run when told so.
class RecordingTask : public StartupLayoutTask
{
public:
  RecordingTask(const std::string& name, std::vector<std::string>& log, bool wanted = true)
    : name_(name),
      log_(log),
      wanted_(wanted)
  {
  }

  bool shouldExecuteOnNextStartup() const override
  {
    return wanted_;
  }

  void execute() override
  {
    log_.push_back(name_);
  }

private:
  std::string name_;
  std::vector<std::string>& log_;
  bool wanted_;
};

class StartupLayoutManagerTest : public ::testing::Test
{
protected:
  StartupLayoutManagerTest()
    : layout(&model, "Main Window")
  {
  }

  std::shared_ptr<RecordingTask> task(const std::string& name, bool wanted = true)
  {
    return std::make_shared<RecordingTask>(name, runs, wanted);
  }

  SettingsModel model;
  SettingsGroup layout;
  StartupLayoutManager manager;
  std::vector<std::string> runs;
};

}

TEST_F(StartupLayoutManagerTest, SecondTaskUnderANameIsRefused)
{
  const std::shared_ptr<RecordingTask> second = task("second");
  EXPECT_EQ(0, manager.registerTask("Tool", task("first")));
  EXPECT_EQ(1, manager.registerTask("Tool", second));
  EXPECT_EQ(1, second.use_count());
  model.setValue(STORED_KEY, QStringList() << "Tool");

  manager.executeTasks(layout);

  EXPECT_THAT(runs, ElementsAre("first"));
}

TEST_F(StartupLayoutManagerTest, SavingStoresTheWantingTasksInNameOrderAndRestoringRunsThemInStoredOrder)
{
  manager.registerTask("b", task("b"));
  manager.registerTask("a", task("a"));
  manager.registerTask("c", task("c", false));
  manager.registerTask("null", nullptr);

  manager.saveToSettings(layout);
  EXPECT_EQ(QVariant(QStringList() << "a" << "b"), model.value(STORED_KEY));
  Settings::MetaData metaData;
  ASSERT_EQ(0, model.metaData(STORED_KEY, metaData));
  EXPECT_EQ(kelQt::STARTUP_TASKS_METADATA, metaData);

  model.setValue(STORED_KEY, QStringList() << "b" << "unknown" << "null" << "a" << "b");
  manager.executeTasks(layout);
  manager.executeTasks(layout);
  EXPECT_THAT(runs, ElementsAre("b", "a", "b", "b", "a", "b"));
  EXPECT_EQ(QVariant(QStringList() << "b" << "unknown" << "null" << "a" << "b"), model.value(STORED_KEY));

  manager.saveToSettings(layout);
  EXPECT_EQ(QVariant(QStringList() << "a" << "b"), model.value(STORED_KEY));
}

TEST_F(StartupLayoutManagerTest, WithNoTaskWantingToRunAnEmptyListIsStoredAndNothingRuns)
{
  manager.registerTask("a", task("a", false));
  model.setValue(STORED_KEY, QStringList() << "a");

  manager.saveToSettings(layout);
  manager.executeTasks(layout);

  EXPECT_TRUE(model.contains(STORED_KEY));
  EXPECT_EQ(QStringList(), model.value(STORED_KEY).toStringList());
  EXPECT_TRUE(runs.empty());
}

TEST_F(StartupLayoutManagerTest, RestoringWithoutAStoredListDeclaresTheKeyAndRunsNothing)
{
  manager.registerTask("a", task("a"));
  manager.executeTasks(layout);
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(model.contains(STORED_KEY));
  Settings::MetaData metaData;
  ASSERT_EQ(0, model.metaData(STORED_KEY, metaData));
  EXPECT_EQ("Names of tasks to execute on start-up.", metaData.toolTip());
  EXPECT_EQ(Settings::PRIVATE, metaData.level());

  // A single name stored as text is a one-name list.
  model.setValue(STORED_KEY, "a");
  manager.executeTasks(layout);
  EXPECT_THAT(runs, ElementsAre("a"));
}

TEST(StartupLayoutTaskTest, WantsToRunWhileItsWidgetIsVisible)
{
  StartupLayoutTask task;
  EXPECT_FALSE(task.shouldExecuteOnNextStartup());
  auto widget = std::make_unique<QWidget>();
  task.setWidget(widget.get());
  EXPECT_FALSE(task.shouldExecuteOnNextStartup());
  widget->show();
  EXPECT_TRUE(task.shouldExecuteOnNextStartup());
  task.setWidget(widget.get());
  EXPECT_TRUE(task.shouldExecuteOnNextStartup());

  widget.reset();
  EXPECT_FALSE(task.shouldExecuteOnNextStartup());

  QWidget other;
  other.show();
  task.setWidget(&other);
  task.clearWidget();
  EXPECT_FALSE(task.shouldExecuteOnNextStartup());
}

TEST(StartupLayoutTaskTest, ExecuteAnnouncesItselfToTheConnectedSlot)
{
  QWidget window;
  StartupLayoutTask task(&window, &QWidget::show);
  QWidget* noWindow = nullptr;
  StartupLayoutTask unconnected(noWindow, &QWidget::show);
  QSignalSpy executed(&task, &StartupLayoutTask::executed);

  task.execute();
  unconnected.execute();

  EXPECT_EQ(1, executed.count());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(nullptr, task.parent());
}

// The window can be handed over through the slot, by its name as a connection made at run time names it.
TEST(StartupLayoutTaskTest, TakesItsWidgetThroughItsSlot)
{
  StartupLayoutTask task;
  QWidget window;
  window.show();
  ASSERT_TRUE(QMetaObject::invokeMethod(&task, "setWidget", Q_ARG(QWidget*, &window)));
  EXPECT_TRUE(task.shouldExecuteOnNextStartup());
  ASSERT_TRUE(QMetaObject::invokeMethod(&task, "setWidget", Q_ARG(QWidget*, nullptr)));
  EXPECT_FALSE(task.shouldExecuteOnNextStartup());
}
