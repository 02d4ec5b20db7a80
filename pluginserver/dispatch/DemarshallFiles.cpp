// The handlers of the application calls for files: scenario, media, audio
// and bookmark files, scenario export, overlay (GOG) and WVS files,
// preference-rule and screen-text files, DISCN files and file information.
// Streams, option maps and result containers are the caller's objects,
// passed by address; a null one fails the call before any operation runs.

#include "pluginserver/dispatch/Demarshall.h"

#include <istream>
#include <map>
#include <ostream>
#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

namespace
{

using OptionMap = std::map<std::string, std::string>;

}

// The first int selects the operation, and each case calls require_ with the number of ints,
// doubles, pointers and strings it needs, in that order, before it touches a slot. These counts
// are minimums: a record may be longer, and several cases use trailing ints when they are there.
// The slot that takes the result differs from case to case, so it can't be moved without changing
// what the caller reads.
void* Demarshall::orvaneFileOperations(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneFileOperations");
  auto& i = r.ints;
  auto& d = r.doubles;
  switch (selector_(r))
  {
  case 0:
  {
    require_(r, 1, 0, 0, 1, "orvaneFileOperations.loadDataFile");
    // The result waits in a local because its slot is optional. A record holding just the selector
    // is accepted, and writing ints[1] without the size test would run past its end.
    const int result = api_->loadDataFile(r.strings[0]);
    if (i.size() >= 2)
      i[1] = result;
    break;
  }
  case 1:
  {
    require_(r, 6, 0, 0, 2, "orvaneFileOperations.saveDataFile");
    // The seventh int is optional. A record of six ints gives true, while a longer one gives true
    // for the value 1 alone: 2 gives false here, though it would count as true for the two flags
    // in ints[3] and ints[4].
    const bool last = i.size() < 7 || i[6] == 1;
    // The result takes ints[5], right behind the four inputs, which is why the optional flag has
    // to follow it in ints[6].
    i[5] = api_->saveDataFile(r.strings[0], r.strings[1], DOVeri::PICoordSystem_t(i[1]), DOVeri::PITimeFormat_t(i[2]),
                              i[3] != 0, i[4] != 0, last);
    break;
  }
  case 2:
  {
    require_(r, 1, 0, 0, 1, "orvaneFileOperations.loadMediaFile");
    const int result = api_->loadMediaFile(r.strings[0]);
    // A caller that leaves room for the result is told whether the file loaded.
    if (i.size() >= 2)
      i[1] = result;
    break;
  }
  case 3:
    // Nothing is written back, so the selector is the one int required.
    require_(r, 1, 2, 0, 1, "orvaneFileOperations.loadAudioFile");
    api_->loadAudioFile(r.strings[0], d[0], d[1]);
    break;
  case 4:
  {
    require_(r, 9, 3, 0, 1, "orvaneFileOperations.exportAsi");
    // The two trailing flags have opposite defaults. Nine ints give false and true; ten ints
    // ending in 1 give true and true; eleven ints ending in 1, 0 give true and false.
    const bool flag10 = i.size() >= 10 && i[9] != 0;
    const bool flag11 = i.size() < 11 || i[10] != 0;
    // Here the result comes first, in ints[1], and the inputs start at ints[2].
    i[1] = api_->exportAsi(r.strings[0], d[0], d[1], DOVeri::PICoordSystem_t(i[2]), DOVeri::PITimeFormat_t(i[3]),
                           i[4] != 0, i[5] != 0, d[2], PIORVANE::PIFilenameType_t(i[6]), i[7] != 0, i[8] != 0, flag10,
                           flag11);
    break;
  }
  case 5:
    require_(r, 2, 0, 0, 1, "orvaneFileOperations.saveBookmarksFile");
    i[1] = api_->saveBookmarksFile(r.strings[0]);
    break;
  case 6:
    require_(r, 2, 0, 1, 1, "orvaneFileOperations.saveDataFile");
    // This overload takes its settings from the caller's option map. It reports failures under the
    // same operation name as selector 1, so the name alone doesn't tell the two apart.
    i[1] = api_->saveDataFile(r.strings[0], at_<OptionMap>(r.pointers[0], "orvaneFileOperations.saveDataFile"));
    break;
  default:
    throw InvalidParameters("orvaneFileOperations");
  }
  return nullptr;
}

// The pointer slots carry two kinds of value. Overlay handles and observers are passed on as they
// stand, without at_, while host ids, streams, strings and vectors are addresses of the caller's
// objects and go through at_, which rejects null. The loading cases write the new handle into a
// pointer slot, so that slot must exist even when it holds nothing on entry.
void* Demarshall::orvaneLoadGog(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "orvaneLoadGog");
  auto& i = r.ints;
  auto& p = r.pointers;
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "orvaneLoadGog.loadGOGFile";
    require_(r, 1, 0, 2, 1, name);
    const uint64_t host = at_<uint64_t>(p[0], name);
    // The handle goes into pointers[1] because pointers[0] holds the address of the host id. The
    // flag is optional: a record with the selector alone gives true, and a second int of 0 gives
    // false.
    p[1] = api_->loadGOGFile(r.strings[0], host, i.size() == 1 || i[1] != 0);
    break;
  }
  case 1:
    require_(r, 2, 0, 1, 0, "orvaneLoadGog.unloadGOGFile");
    i[1] = api_->unloadGOGFile(p[0]);
    break;
  case 2:
    require_(r, 3, 0, 1, 0, "orvaneLoadGog.showGOGFile");
    i[2] = api_->showGOGFile(p[0], i[1] != 0);
    break;
  case 3:
    require_(r, 1, 0, 1, 1, "orvaneLoadGog.loadWVSFile");
    // pointers[0] is output only; what it held on entry is not read.
    p[0] = api_->loadWVSFile(r.strings[0]);
    break;
  case 4:
    require_(r, 2, 0, 1, 0, "orvaneLoadGog.unloadWVSFile");
    i[1] = api_->unloadWVSFile(p[0]);
    break;
  case 5:
    require_(r, 3, 0, 1, 0, "orvaneLoadGog.showWVSFile");
    i[2] = api_->showWVSFile(p[0], i[1] != 0);
    break;
  case 6:
  {
    const char* name = "orvaneLoadGog.loadGOGStream";
    require_(r, 1, 0, 3, 0, name);
    std::istream& input = at_<std::istream>(p[0], name);
    // Stream and host id take the first two pointer slots, so the handle comes back in the third.
    p[2] = api_->loadGOGStream(input, at_<uint64_t>(p[1], name));
    break;
  }
  case 7:
  {
    const char* name = "orvaneLoadGog.serializeGOGToStream";
    require_(r, 2, 0, 2, 0, name);
    i[1] = api_->serializeGOGToStream(p[0], at_<std::ostream>(p[1], name));
    break;
  }
  case 8:
    require_(r, 1, 0, 1, 1, "orvaneLoadGog.getGOGObject");
    p[0] = api_->getGOGObject(r.strings[0]);
    break;
  case 9:
    require_(r, 2, 0, 1, 0, "orvaneLoadGog.registerGOGObserver");
    // Registration passes the calling client along with the observer, whereas removal below
    // identifies the observer by its address alone.
    i[1] = api_->registerGOGObserver(caller, static_cast<PIORVANE::GOGEventObserver*>(p[0]));
    break;
  case 10:
    require_(r, 2, 0, 1, 0, "orvaneLoadGog.removeGOGObserver");
    i[1] = api_->removeGOGObserver(static_cast<PIORVANE::GOGEventObserver*>(p[0]));
    break;
  case 11:
    require_(r, 3, 0, 1, 0, "orvaneLoadGog.setGOGLineColor");
    // The result precedes the color, the reverse of showGOGFile, where the input is in ints[1] and
    // the answer in ints[2]. The cast keeps the bits of the signed int, so -1 becomes 0xFFFFFFFF.
    i[1] = api_->setGOGLineColor(p[0], uint32_t(i[2]));
    break;
  case 12:
    require_(r, 3, 0, 1, 0, "orvaneLoadGog.setGOGFillColor");
    i[1] = api_->setGOGFillColor(p[0], uint32_t(i[2]));
    break;
  case 13:
  {
    const char* name = "orvaneLoadGog.getAllGOGObjects";
    require_(r, 2, 0, 1, 0, name);
    // The storage type is optional. The two required ints are the selector and the result slot, so
    // a record of just those uses storage type 0.
    const auto storage = PIORVANE::GOGStorageType(i.size() == 2 ? 0 : i[2]);
    i[1] = api_->getAllGOGObjects(&at_<std::vector<void*>>(p[0], name), storage);
    break;
  }
  case 14:
  {
    const char* name = "orvaneLoadGog.getGOGFilename";
    require_(r, 2, 0, 2, 0, name);
    i[1] = api_->getGOGFilename(p[0], &at_<std::string>(p[1], name));
    break;
  }
  case 15:
    require_(r, 5, 3, 1, 0, "orvaneLoadGog.setGOGOrientationOffsets");
    i[1] = api_->setGOGOrientationOffsets(p[0], i[2] != 0, i[3] != 0, i[4] != 0, r.doubles[0], r.doubles[1],
                                          r.doubles[2]);
    break;
  case 16:
  {
    const char* name = "orvaneLoadGog.getGOGOrientationOffsets";
    require_(r, 2, 0, 7, 0, name);
    // All six output addresses are checked while the arguments are evaluated, before the call
    // itself. One null among them therefore fails the whole operation with none of the values
    // filled in.
    i[1] = api_->getGOGOrientationOffsets(p[0], &at_<bool>(p[1], name), &at_<bool>(p[2], name),
                                          &at_<bool>(p[3], name), &at_<double>(p[4], name), &at_<double>(p[5], name),
                                          &at_<double>(p[6], name));
    break;
  }
  case 17:
  {
    const char* name = "orvaneLoadGog.getGOGHost";
    require_(r, 1, 0, 2, 0, name);
    // The order is the reverse of getGOGFilename: the output address comes first and the handle
    // second. Binding the reference before the call makes a null address fail before the API is
    // asked.
    uint64_t& host = at_<uint64_t>(p[0], name);
    host = api_->getGOGHost(p[1]);
    break;
  }
  default:
    throw InvalidParameters("orvaneLoadGog");
  }
  return nullptr;
}

void* Demarshall::orvaneLoadPrefFile(PluginClientData*, void* record)
{
  // Results go into ints[0], over the selector: the client reads them there.
  auto& r = catchAll_(record, "orvaneLoadPrefFile");
  auto& i = r.ints;
  // The selector is read once, before a case overwrites ints[0]. After a successful call the
  // record no longer says which operation it was for, so it can't be dispatched again unless the
  // selector is restored.
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "orvaneLoadPrefFile.loadPrefRuleFile";
    require_(r, 1, 0, 1, 1, name);
    // The vector goes on without at_, so a null reaches the API here, unlike the rule id address
    // in addPrefRule.
    i[0] = api_->loadPrefRuleFile(r.strings[0], static_cast<std::vector<unsigned int>*>(r.pointers[0]));
    break;
  }
  case 1:
    require_(r, 2, 0, 0, 0, "orvaneLoadPrefFile.removePrefRule");
    i[0] = api_->removePrefRule(uint32_t(i[1]));
    break;
  case 2:
    // This operation has no result, so ints[0] still holds the selector, 2, when the call returns.
    api_->forceApplyAllPrefRules();
    break;
  case 3:
  {
    const char* name = "orvaneLoadPrefFile.addPrefRule";
    require_(r, 1, 0, 1, 1, name);
    // The version is optional: a record with the selector alone means version 2.
    const int version = i.size() == 1 ? 2 : i[1];
    i[0] = api_->addPrefRule(r.strings[0], &at_<unsigned int>(r.pointers[0], name), version);
    break;
  }
  case 4:
    i[0] = api_->removeAllPrefRules();
    break;
  case 5:
    require_(r, 1, 0, 0, 1, "orvaneLoadPrefFile.savePrefRuleFile");
    i[0] = api_->savePrefRuleFile(r.strings[0]);
    break;
  default:
    throw InvalidParameters("orvaneLoadPrefFile");
  }
  return nullptr;
}

// As with the preference rules, results replace the selector in ints[0], so a record of one int is
// enough for loading and adding.
void* Demarshall::orvaneLoadScreenText(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneLoadScreenText");
  auto& i = r.ints;
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "orvaneLoadScreenText.loadScreenTextFile";
    require_(r, 1, 0, 1, 1, name);
    // A null vector is passed on here, while addScreenText below fails on a null id address.
    i[0] = api_->loadScreenTextFile(r.strings[0], static_cast<std::vector<unsigned int>*>(r.pointers[0]));
    break;
  }
  case 1:
    require_(r, 2, 0, 0, 0, "orvaneLoadScreenText.removeScreenText");
    i[0] = api_->removeScreenText(uint32_t(i[1]));
    break;
  case 2:
  {
    const char* name = "orvaneLoadScreenText.addScreenText";
    require_(r, 1, 0, 1, 1, name);
    i[0] = api_->addScreenText(r.strings[0], &at_<unsigned int>(r.pointers[0], name));
    break;
  }
  default:
    throw InvalidParameters("orvaneLoadScreenText");
  }
  return nullptr;
}

void* Demarshall::orvaneLoadDiscn(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneLoadDiscn");
  // Selector 0 is the one operation here. Testing it first means that an unknown selector is
  // reported under the handler's name and not as a short record for loadDISCNFile.
  if (selector_(r) != 0)
    throw InvalidParameters("orvaneLoadDiscn");
  require_(r, 2, 0, 0, 1, "orvaneLoadDiscn.loadDISCNFile");
  r.ints[1] = api_->loadDISCNFile(r.strings[0]);
  return nullptr;
}

// Counts and success values return in the ints, while texts and lists are assigned to or filled
// into objects the caller owns. The four operations that fetch a single file name have no int
// result and so require just the selector.
void* Demarshall::orvaneFileInfo(PluginClientData*, void* record)
{
  using Names = std::vector<std::string>;
  auto& r = catchAll_(record, "orvaneFileInfo");
  auto& i = r.ints;
  auto& p = r.pointers;
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "orvaneFileInfo.getSoundFile";
    require_(r, 2, 0, 3, 0, name);
    i[1] = api_->getSoundFile(&at_<std::string>(p[0], name), &at_<double>(p[1], name), &at_<double>(p[2], name));
    break;
  }
  case 1:
    require_(r, 2, 0, 1, 0, "orvaneFileInfo.getDEDFiles");
    i[1] = api_->getDEDFiles(&at_<Names>(p[0], "orvaneFileInfo.getDEDFiles"));
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "orvaneFileInfo.getWVSFiles");
    i[1] = api_->getWVSFiles(&at_<Names>(p[0], "orvaneFileInfo.getWVSFiles"));
    break;
  case 3:
    require_(r, 2, 0, 1, 0, "orvaneFileInfo.getGOGFiles");
    i[1] = api_->getGOGFiles(&at_<Names>(p[0], "orvaneFileInfo.getGOGFiles"));
    break;
  case 4:
  {
    require_(r, 1, 0, 1, 0, "orvaneFileInfo.getViewFile");
    // The reference is taken before the API is asked, so a null address fails first. The
    // assignment then replaces the caller's string.
    auto& result = at_<std::string>(p[0], "orvaneFileInfo.getViewFile");
    result = api_->getViewFile();
    break;
  }
  case 5:
  {
    require_(r, 1, 0, 1, 0, "orvaneFileInfo.getMediaFile");
    auto& result = at_<std::string>(p[0], "orvaneFileInfo.getMediaFile");
    result = api_->getMediaFile();
    break;
  }
  case 6:
  {
    require_(r, 1, 0, 1, 0, "orvaneFileInfo.getITConfigFile");
    auto& result = at_<std::string>(p[0], "orvaneFileInfo.getITConfigFile");
    result = api_->getITConfigFile();
    break;
  }
  case 7:
  {
    require_(r, 1, 0, 1, 0, "orvaneFileInfo.getRuleFile");
    auto& result = at_<std::string>(p[0], "orvaneFileInfo.getRuleFile");
    result = api_->getRuleFile();
    break;
  }
  case 8:
  {
    const char* name = "orvaneFileInfo.getAttachedGOGFiles";
    require_(r, 2, 0, 2, 0, name);
    // The id travels by address, so pointers[0] is input and the list to fill is in pointers[1].
    const uint64_t id = at_<uint64_t>(p[0], name);
    i[1] = api_->getAttachedGOGFiles(id, &at_<Names>(p[1], name));
    break;
  }
  case 9:
    require_(r, 2, 0, 1, 0, "orvaneFileInfo.getMediaFiles");
    i[1] = api_->getMediaFiles(&at_<Names>(p[0], "orvaneFileInfo.getMediaFiles"));
    break;
  case 10:
  {
    const char* name = "orvaneFileInfo.deserializeStream";
    require_(r, 3, 0, 2, 0, name);
    std::istream& input = at_<std::istream>(p[0], name);
    // The format is in ints[1] and the result in ints[2]. The stream and the option map are both
    // the caller's, and a null address for either fails the call before anything is read from the
    // stream.
    i[2] = api_->deserializeStream(PIORVANE::FileFormat(i[1]), input, at_<OptionMap>(p[1], name));
    break;
  }
  case 11:
  {
    const char* name = "orvaneFileInfo.serializeToStream";
    require_(r, 3, 0, 2, 0, name);
    std::ostream& output = at_<std::ostream>(p[0], name);
    i[2] = api_->serializeToStream(PIORVANE::FileFormat(i[1]), output, at_<OptionMap>(p[1], name));
    break;
  }
  case 12:
  {
    const char* name = "orvaneFileInfo.getFileMetadata";
    require_(r, 3, 0, 1, 0, name);
    i[2] = api_->getFileMetadata(PIORVANE::FileFormat(i[1]), &at_<OptionMap>(p[0], name));
    break;
  }
  default:
    throw InvalidParameters("orvaneFileInfo");
  }
  return nullptr;
}

}
