#pragma once

#include <string>

/**
 * How a plug-in tells the host which files and network sources it takes.
 * A file handler makes the host send the plug-in PI_CLIENTFUNC_OPENLOCATION
 * for a matching file; a network handler records a protocol; open and export
 * delegates (FileDelegates.h) are objects that the host calls to open or
 * write files. A delegate registration answers 0 when the host stored the
 * delegate, which then belongs to the host; on any other answer the call has
 * already deleted the delegate. Either way the plug-in no longer touches it.
 * The host drops a plug-in's handlers and delegates when it stops it.
 */
namespace ZADezuri
{

class FileExportDelegate;
class FileImportExportDelegate;
class FileImportExportDelegateV2;

/**
 * Registers a file handler for the comma-separated wildcard patterns (case
 * ignored; "*" and "*.*" match nothing), with the description shown in the
 * host's file dialogs. Of several handlers of a file the host takes the one
 * of lowest priority; keep priorities below 100.
 */
void registerFileHandler(const std::string& extTypes, const std::string& desc, unsigned priority = 0);
/// Registers a network handler for the protocol description.
void registerNetworkHandler(const std::string& protocolDesc);

// Delegates: extension is one pattern "*." followed by a lower-case suffix
// ("*.asi"); weight orders the delegates of one kind, ascending, a new one
// after those of equal weight.

/// Adds an older export delegate, which the host wraps in a FileExportDelegateAdapter.
int registerFileExportHandler(const std::string& extension, const std::string& description,
                              FileExportDelegate* delegate, int weight);
/// Adds an older delegate, wrapped in an adapter, as an open delegate of weight 0.
int registerFileOpenAdvancedGui(const std::string& extension, const std::string& description,
                                FileExportDelegate* delegate);
/// Adds an export delegate.
int registerFileExportHandler(const std::string& extension, const std::string& description,
                              FileImportExportDelegate* delegate, int weight);
/// Adds an export delegate.
int registerFileExportHandler(const std::string& extension, const std::string& description,
                              FileImportExportDelegateV2* delegate, int weight);
/// Adds an open delegate of weight 5.
int registerFileOpenAdvancedGui(const std::string& extension, const std::string& description,
                                FileImportExportDelegate* delegate);
/// Adds an open delegate of the weight.
int registerFileOpenAdvancedGui(const std::string& extension, const std::string& description,
                                FileImportExportDelegateV2* delegate, int weight = 5);

}
