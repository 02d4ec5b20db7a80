#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "osgplugins/media/LoadProgressObserver.h"
#include "osgplugins/media/OsgMediaFileFactory.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{
namespace
{

/// A medium that finishes loading when the test says so.
class PendingMediaFile : public MediaFile
{
public:
  explicit PendingMediaFile(bool loaded = false) : MediaFile(nullptr), loaded_(loaded) {}

  void finishLoading()
  {
    loaded_ = true;
    emit loadingComplete();
  }

  void setMedia(const QUrl&) override {}
  int mediaStatus() const override { return loaded_ ? 3 : 2; }
  QWidget* outputWidget() const override { return nullptr; }
  osg::Node* outputNode() const override { return nullptr; }
  double duration() const override { return 0.0; }
  bool hasDuration() const override { return false; }
  bool isLoadingComplete() const override { return loaded_; }
  QSize nativeSize() const override { return QSize(); }
  int seekTo(double, double) override { return 1; }
  void setPlaybackRate(double) override {}
  void setMuted(bool) override {}
  void setVolume(int) override {}
  void play() override {}
  void pause() override {}
  void show() override {}

private:
  bool loaded_;
};

/// What an observer emitted, in order: percentages, and -1 for completion.
struct Heard
{
  explicit Heard(LoadProgressObserver& observer)
  {
    QObject::connect(&observer, &LoadProgressObserver::progressChanged, [this](int percent) { events.push_back(percent); });
    QObject::connect(&observer, &LoadProgressObserver::completed, [this] { events.push_back(-1); });
  }
  std::vector<int> events;
};

TEST(LoadProgressObserverTest, CountsFilesAsTheyLoadAndCompletesOnceTheSetIsFinished)
{
  LoadProgressObserver observer;
  Heard heard(observer);
  PendingMediaFile first;
  PendingMediaFile second(true);
  PendingMediaFile third;
  observer.watchFile(&first);
  observer.watchFile(&second);
  observer.watchFile(&third);
  // The second counts at once; its repeated 50 is not emitted; one of three is truncated to 33.
  EXPECT_EQ((std::vector<int>{0, 50, 33}), heard.events);
  first.finishLoading();
  third.finishLoading();
  // At 100 before the set is finished: no completion yet.
  EXPECT_EQ((std::vector<int>{0, 50, 33, 66, 100}), heard.events);
  EXPECT_EQ(3, observer.numFilesLoaded());
  observer.setInitializationFinished();
  observer.setInitializationFinished();
  EXPECT_EQ((std::vector<int>{0, 50, 33, 66, 100, -1}), heard.events);
}

TEST(LoadProgressObserverTest, CompletesFromTheLastFileAfterTheSetIsFinished)
{
  LoadProgressObserver observer;
  Heard heard(observer);
  PendingMediaFile file;
  observer.watchFile(&file);
  observer.setInitializationFinished();
  EXPECT_EQ((std::vector<int>{0}), heard.events);
  file.finishLoading();
  EXPECT_EQ((std::vector<int>{0, 100, -1}), heard.events);
}

TEST(LoadProgressObserverTest, AnEmptySetCompletesAtOnceAndResetForgetsTheFiles)
{
  LoadProgressObserver observer;
  Heard heard(observer);
  observer.watchFile(nullptr);
  observer.setInitializationFinished();
  EXPECT_EQ((std::vector<int>{-1}), heard.events);

  auto gone = std::make_unique<PendingMediaFile>();
  PendingMediaFile kept;
  observer.reset();
  observer.watchFile(gone.get());
  observer.watchFile(&kept);
  // A file destroyed while watched still counts in the set.
  gone.reset();
  kept.finishLoading();
  EXPECT_EQ((std::vector<int>{-1, 0, 50}), heard.events);

  observer.reset();
  heard.events.clear();
  // After a reset the files it watched no longer reach it.
  kept.finishLoading();
  EXPECT_TRUE(heard.events.empty());
  EXPECT_EQ(0, observer.numFilesLoaded());
}

TEST(LoadProgressObserverTest, TheFactoryHandsItEveryFileBeforeItsMediaIsSet)
{
  QTemporaryDir folder;
  LoadProgressObserver observer;
  Heard heard(observer);
  OsgMediaFileFactory factory;
  factory.setLoadProgressObserver(&observer);
  std::unique_ptr<MediaFile> missing(factory.loadMedia(folder.filePath("missing.mp4"), MediaParameters::VIDEO));
  // Heard as pending first, then loaded when setting the media completed it.
  EXPECT_EQ((std::vector<int>{0, 100}), heard.events);
  observer.setInitializationFinished();
  EXPECT_EQ((std::vector<int>{0, 100, -1}), heard.events);
}

}
}
