#include <cstddef>
#include <cstdint>
#include <QTextDocument>
#include "utils/qt/BriskPythonSyntaxHighlighter.h"
#include "utils/qt/test/fuzz/FuzzApplication.h"

// Colours arbitrary text as Python, as label scripts from preference files give it; the first byte
// chooses whether a custom keyword (the next bytes up to a line feed, a pattern fragment) is added
// first. Every input must end within the fuzzer's time limit.
namespace
{

QTextDocument* document = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  kelUtilsQtFuzz::makeApplication();
  document = new QTextDocument;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
  document->setPlainText(QString());
  UTILS::BriskPythonSyntaxHighlighter highlighter;
  if (data[0] & 1)
  {
    const int end = text.indexOf('\n');
    highlighter.registerCustomKeyword(text.left(end), "orange", "bold");
    text = end < 0 ? QString() : text.mid(end + 1);
  }
  document->setPlainText(text);
  highlighter.setDocument(document);
  highlighter.rehighlight();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    if (block.userState() < 0 || block.userState() > 2)
      __builtin_trap();
  highlighter.setDocument(nullptr);
  return 0;
}
