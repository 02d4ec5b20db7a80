#pragma once

#include <string>
#include "pluginapi/FileDelegates.h"
#include "python/common/PyCallbackContext.h"

/**
 * A file export or advanced file-open delegate that Python subclasses: each call of the host runs
 * the delegate's Python operation under the plug-in context current when the delegate was made.
 */
class WrapFileImportExportDelegate : public ZADezuri::FileImportExportDelegateV2, public PyBinding::CapturedContext
{
public:
  QWidget* createEditor(QWidget* parent) const override
  {
    const PyBinding::ContextOverride override(capturedContext());
    return wrap_createEditor(parent);
  }
  int fillOptions(const QWidget* editor, Options& options) const override
  {
    const PyBinding::ContextOverride override(capturedContext());
    return wrap_fillOptions(editor, options);
  }
  int processFileWithOptions(const std::string& fullPath, const Options& options) const override
  {
    const PyBinding::ContextOverride override(capturedContext());
    return wrap_processFileWithOptions(fullPath, options);
  }

  virtual QWidget* wrap_createEditor(QWidget* parent) const = 0;
  virtual int wrap_fillOptions(const QWidget* editor, Options& options) const = 0;
  virtual int wrap_processFileWithOptions(const std::string& fullPath, const Options& options) const = 0;
};
