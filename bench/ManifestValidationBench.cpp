// The installation check against its SHA-512 manifest, next to `sha512sum -c` on the same tree in
// the same run, in wall-clock time (sha512sum runs in a process of its own). The tree: 160 files
// of 640 KiB of varied bytes in a few folders, with the manifest that sha512sum writes for them.
// Both rates are bytes of installed files per second.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tools/usersetup/FileValidation.h"

namespace
{

constexpr int FILES = 160;
constexpr int FILE_BYTES = 640 * 1024;

/// The scratch installation, made once for both benchmarks.
class Tree
{
public:
  Tree()
  {
    QStringList files;
    QByteArray content(FILE_BYTES, '\0');
    for (int i = 0; i < FILES; ++i)
    {
      for (int b = 0; b < FILE_BYTES; ++b)
        content[b] = static_cast<char>((b * 131 + i * 7 + (b >> 9)) & 0xff);
      const QString file = QStringLiteral("folder%1/file%2.bin").arg(i % 8).arg(i);
      QDir().mkpath(dir_.filePath(QStringLiteral("folder%1").arg(i % 8)));
      QFile out(dir_.filePath(file));
      out.open(QIODevice::WriteOnly);
      out.write(content);
      files.append(file);
    }
    QProcess sum;
    sum.setWorkingDirectory(dir_.path());
    sum.setStandardOutputFile(dir_.filePath(UserSetup::MANIFEST_FILENAME));
    sum.start(QStringLiteral("sha512sum"), files);
    sum.waitForFinished(-1);
  }

  QString path() const
  {
    return dir_.path();
  }

private:
  QTemporaryDir dir_;
};

const Tree& tree()
{
  static const Tree tree;
  return tree;
}

void BM_FileValidation(benchmark::State& state)
{
  const QString dir = tree().path();
  for (auto _ : state)
  {
    const UserSetup::ValidationReport report = UserSetup::FileValidation(dir, nullptr).validate();
    if (!report.isValid() || report.hasChanges())
      state.SkipWithError("the tree does not match its manifest");
  }
  state.SetBytesProcessed(state.iterations() * FILES * static_cast<int64_t>(FILE_BYTES));
}
BENCHMARK(BM_FileValidation)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sha512sumCheck(benchmark::State& state)
{
  const QString dir = tree().path();
  for (auto _ : state)
  {
    QProcess check;
    check.setWorkingDirectory(dir);
    check.start(QStringLiteral("sha512sum"), {QStringLiteral("-c"), QStringLiteral("--quiet"), UserSetup::MANIFEST_FILENAME});
    if (!check.waitForFinished(-1) || check.exitCode() != 0)
      state.SkipWithError("sha512sum -c failed");
  }
  state.SetBytesProcessed(state.iterations() * FILES * static_cast<int64_t>(FILE_BYTES));
}
BENCHMARK(BM_Sha512sumCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

}

BENCHMARK_MAIN();
