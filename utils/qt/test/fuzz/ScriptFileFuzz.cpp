#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include "utils/qt/CodeEditorWidget.h"
#include "utils/qt/test/fuzz/FuzzApplication.h"

// Loads arbitrary bytes (NUL bytes, invalid UTF-8) as a script file dropped on the code editor.
// Every byte sequence loads without a crash, and the editor's text is what UTF-8 decoding of the
// whole file gives.
namespace
{

QTemporaryDir* directory = nullptr;
UTILS::CodeEditorWidget* editor = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  kelUtilsQtFuzz::makeApplication();
  directory = new QTemporaryDir;
  editor = new UTILS::CodeEditorWidget;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QString path = directory->filePath("script.txt");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      __builtin_trap();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});
  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  if (!editor->eventFilter(editor, &drop))
    __builtin_trap();
  // The text is the whole file decoded, never read as markup. Carriage returns (read in text mode)
  // and the characters that a plain-text document keeps as line or space breaks are left out of
  // the comparison.
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const QString expected = QString::fromUtf8(bytes.constData(), bytes.size());
  const bool comparable = !bytes.contains('\r') &&
    std::none_of(expected.begin(), expected.end(), [](QChar c) {
      return c == QChar::Nbsp || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c.unicode() == 0xfdd0 ||
        c.unicode() == 0xfdd1;
    });
  if (comparable && editor->toPlainText() != expected)
    __builtin_trap();
  return 0;
}
