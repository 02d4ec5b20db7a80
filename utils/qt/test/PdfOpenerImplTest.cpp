// The desktop opener's filter of Qt's messages while it hands a document to the desktop: the messages that
// other threads write meanwhile reach the handler in force. The thread sanitizer's tree runs this test, where
// a filter that reads that handler unguarded, while the opener sets it, is a data race.

#include <atomic>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include "testing/QtMessageCapture.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/PdfOpenerImpl.h"

namespace {

/// Opens the addresses of the scheme "warning": while the opener has its filter in, another thread writes a
/// warning, and the open waits for it. The two threads tell each other through relaxed flags only, which
/// order nothing else: what orders the opener's handler and the warning's reading of it is the filter's own.
class AnotherThreadsWarning : public QObject
{
  Q_OBJECT

public:
  AnotherThreadsWarning()
  {
    QDesktopServices::setUrlHandler("warning", this, "open");
    writer_ = std::thread([this] {
      while (!opening_.load(std::memory_order_relaxed))
        std::this_thread::yield();
      qWarning("written on another thread");
      written_.store(true, std::memory_order_relaxed);
    });
  }

  ~AnotherThreadsWarning() override
  {
    QDesktopServices::unsetUrlHandler("warning");
    opening_.store(true, std::memory_order_relaxed);
    writer_.join();
  }

public slots:
  void open(const QUrl&)
  {
    opening_.store(true, std::memory_order_relaxed);
    // A warning that cannot be written while the open runs ends the wait as a failure, not a hung test.
    const auto hung = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!written_.load(std::memory_order_relaxed))
    {
      if (std::chrono::steady_clock::now() >= hung)
      {
        ADD_FAILURE() << "the other thread's warning was not written while the document opened";
        return;
      }
      std::this_thread::yield();
    }
  }

private:
  std::atomic<bool> opening_{false};
  std::atomic<bool> written_{false};
  std::thread writer_;
};

TEST(PdfOpenerImplTest, AnotherThreadsMessageWhileADocumentOpensReachesTheHandlerInForce)
{
  const kelTest::QtMessageCapture capture;
  {
    AnotherThreadsWarning warning;
    UTILS::PdfOpenerImpl opener;
    EXPECT_TRUE(opener.openUrl(QUrl("warning:document")));
  }
  EXPECT_EQ(QStringList{"written on another thread"}, capture.messages());
  qWarning("after the open");
  EXPECT_EQ(QStringList({"written on another thread", "after the open"}), capture.messages())
    << "the handler in force is back";
}

}

#include "PdfOpenerImplTest.moc"
