/*
 * Registers a plug-in's file and network handlers and its export and open delegates with the host.
 * Handlers go as a filled record and report nothing back. Delegates go through registerDelegate,
 * which returns the host's result and settles who owns the object: the host after 0, otherwise it
 * is deleted before the call returns.
 */
#include "pluginapi/ZADezuriFileHandlers.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/FileDelegates.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIDataRecords.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

/// Code 323 also carries the recording calls (selectors 1 and 2).
enum DelegateSelector : int32_t
{
  // The legacy selectors go with a FileExportDelegate, DELEGATE_EXPORT and DELEGATE_OPEN with a
  // FileImportExportDelegate; the host gets only an untyped address, so selector and type must
  // match.
  DELEGATE_EXPORT_LEGACY = 0,
  DELEGATE_OPEN_LEGACY = 3,
  DELEGATE_EXPORT = 4,
  DELEGATE_OPEN = 5
};

/**
 * Sends one delegate registration: ints [selector, preset 1, the weight where
 * the form takes one], strings [extension, description], pointers [the
 * delegate, as the interface the host reads]. A delegate that the host did
 * not store is deleted here.
 */
template <typename Delegate>
int registerDelegate(std::vector<int32_t> ints, const std::string& extension, const std::string& description,
                     Delegate* delegate)
{
  // Takes ownership before sending, so an exception on the way also deletes the delegate. The
  // preset 1 in ints[1] means that a request not served deletes it too; the caller must not use
  // the pointer after a result other than 0.
  std::unique_ptr<Delegate> offered(delegate);
  const int result = CatchAllRequest(PI_SERVERFUNC_COMMON_FILEDELEGATES)
                       .ints(std::move(ints))
                       .strings({extension, description})
                       .pointers({delegate})
                       .send()
                       .ints[1];
  // The host keeps what it stored.
  if (result == 0)
    offered.release();
  return result;
}

void registerHandler(PIServerFunctions_t code, const std::string& filePatterns, const std::string& description,
                     uint32_t priority)
{
  PI_REGISTER_HANDLER_DATA record;
  record.filePatterns = filePatterns;
  record.description = description;
  record.priority = priority;
  handle(code, &record);
}

}

void registerFileHandler(const std::string& extTypes, const std::string& desc, unsigned priority)
{
  registerHandler(PI_SERVERFUNC_ENGINE_REGISTERFILEHANDLER, extTypes, desc, priority);
}

void registerNetworkHandler(const std::string& protocolDesc)
{
  // The record is shared with file handlers, so the patterns stay empty and the priority 0.
  registerHandler(PI_SERVERFUNC_ENGINE_REGISTERNETWORKHANDLER, "", protocolDesc, 0);
}

int registerFileExportHandler(const std::string& extension, const std::string& description,
                              FileExportDelegate* delegate, int weight)
{
  return registerDelegate({DELEGATE_EXPORT_LEGACY, 1, weight}, extension, description, delegate);
}

int registerFileOpenAdvancedGui(const std::string& extension, const std::string& description,
                                FileExportDelegate* delegate)
{
  return registerDelegate({DELEGATE_OPEN_LEGACY, 1}, extension, description, delegate);
}

int registerFileExportHandler(const std::string& extension, const std::string& description,
                              FileImportExportDelegate* delegate, int weight)
{
  return registerDelegate({DELEGATE_EXPORT, 1, weight}, extension, description, delegate);
}

int registerFileExportHandler(const std::string& extension, const std::string& description,
                              FileImportExportDelegateV2* delegate, int weight)
{
  // The cast selects the overload above; without it this function would call itself without end.
  return registerFileExportHandler(extension, description, static_cast<FileImportExportDelegate*>(delegate), weight);
}

int registerFileOpenAdvancedGui(const std::string& extension, const std::string& description,
                                FileImportExportDelegate* delegate)
{
  // Sends no weight, so the request has two ints where the V2 form below has three under the same
  // selector.
  return registerDelegate({DELEGATE_OPEN, 1}, extension, description, delegate);
}

int registerFileOpenAdvancedGui(const std::string& extension, const std::string& description,
                                FileImportExportDelegateV2* delegate, int weight)
{
  // The cast makes the template work on the base interface, so the address sent is that of the
  // FileImportExportDelegate part, as the selector requires.
  return registerDelegate({DELEGATE_OPEN, 1, weight}, extension, description,
                          static_cast<FileImportExportDelegate*>(delegate));
}

}
