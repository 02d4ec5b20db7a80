/*
 * Lets the host drive different delegates through one interface: editor settings become options
 * for newer delegates, while calls to an older export delegate are forwarded by an adapter that
 * owns it.
 */
#include "pluginapi/FileDelegates.h"

namespace ZADezuri
{

const std::string FileImportExportDelegate::APPEND = "Append";
// The two classes share no base, so each has its own constant; both must hold the same text.
const std::string FileExportDelegateV2::APPEND = "Append";

FileImportExportDelegate::~FileImportExportDelegate() = default;

int FileImportExportDelegateV2::processFileWithWidget(const std::string& fullPath, const QWidget* editor) const
{
  // Starts empty, so a key that fillOptions leaves out is absent.
  Options options;
  fillOptions(editor, options);
  return processFileWithOptions(fullPath, options);
}

CancellableFileOpen::~CancellableFileOpen() = default;

bool CancellableFileOpen::lastOpenCancelledBeforeReading() const
{
  return false;
}

FileExportDelegate::~FileExportDelegate() = default;

FileExportDelegateAdapter::FileExportDelegateAdapter(FileExportDelegate* legacyDelegate)
  : legacyDelegate(legacyDelegate)
{
}

FileExportDelegateAdapter::~FileExportDelegateAdapter()
{
  delete legacyDelegate;
}

QWidget* FileExportDelegateAdapter::createEditor(QWidget* parent) const
{
  return legacyDelegate ? legacyDelegate->createEditor(parent) : nullptr;
}

int FileExportDelegateAdapter::processFileWithWidget(const std::string& fullPath, const QWidget* editor) const
{
  return legacyDelegate ? legacyDelegate->saveFile(fullPath, editor) : 1;
}

int FileExportDelegateAdapter::processFileWithOptions(const std::string& fullPath, const Options& options) const
{
  // The cast gives null for a missing delegate as well as for one without options support, so one
  // test covers both.
  const auto* withOptions = dynamic_cast<const FileExportDelegateV2*>(legacyDelegate);
  return withOptions ? withOptions->saveFile(fullPath, options) : 1;
}

}
