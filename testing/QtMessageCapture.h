#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelTest {

/// Collects the texts of Qt's messages (debug lines, warnings) while it lives; one at a time.
class QtMessageCapture
{
public:
  QtMessageCapture() : previous_(qInstallMessageHandler(&QtMessageCapture::record_)) { messages().clear(); }
  ~QtMessageCapture()
  {
    qInstallMessageHandler(previous_);
    messages().clear();
  }
  QtMessageCapture(const QtMessageCapture&) = delete;
  QtMessageCapture& operator=(const QtMessageCapture&) = delete;

  /// The texts collected so far, in order.
  static QStringList& messages()
  {
    static QStringList list;
    return list;
  }

private:
  static void record_(QtMsgType, const QMessageLogContext&, const QString& text) { messages().append(text); }

  QtMessageHandler previous_;
};

}
