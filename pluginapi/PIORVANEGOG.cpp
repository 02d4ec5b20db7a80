/*
 * Turns overlay operations into requests under one function code, told apart by the selector in
 * ints[0]. A loading or look-up call yields a handle, which the later show, colour, orientation
 * and unload calls send back as a pointer. Three helpers fix where the reply is read: status in
 * ints[1], show in ints[2], and overlay in a pointer slot that its caller names. Streams,
 * observers and output variables travel as bare addresses, so their position in the list is their
 * sole identification.
 */
#include "pluginapi/PIORVANEGOG.h"

#include <istream>
#include <ostream>
#include <utility>

using PIBase::CatchAllRequest;

namespace PIORVANE
{

namespace
{

// The host receives these values in ints[0]; new operations need unused numbers, and existing ones
// must not be renumbered.
enum GOGSelector : int32_t
{
  GOG_LOAD_FILE = 0,
  GOG_UNLOAD_FILE = 1,
  GOG_SHOW_FILE = 2,
  GOG_LOAD_WVS_FILE = 3,
  GOG_UNLOAD_WVS_FILE = 4,
  GOG_SHOW_WVS_FILE = 5,
  GOG_LOAD_STREAM = 6,
  GOG_SERIALIZE_TO_STREAM = 7,
  GOG_GET_OBJECT = 8,
  GOG_REGISTER_OBSERVER = 9,
  GOG_REMOVE_OBSERVER = 10,
  GOG_SET_LINE_COLOR = 11,
  GOG_SET_FILL_COLOR = 12,
  GOG_GET_ALL_OBJECTS = 13,
  GOG_GET_FILENAME = 14,
  GOG_SET_ORIENTATION_OFFSETS = 15,
  GOG_GET_ORIENTATION_OFFSETS = 16,
  GOG_GET_HOST = 17
};

/// A status call: ints [selector, preset 1, args...]; the host's status comes back in ints[1].
int status(GOGSelector selector, std::vector<int32_t> args, std::vector<void*> pointers,
           std::vector<double> doubles = {})
{
  // The parameter order differs from statusRequest: doubles come last here because few calls have
  // them, but go before the strings and pointers there.
  return statusRequest(PI_SERVERFUNC_ORVANE_GOG, selector, std::move(args), std::move(doubles), {}, std::move(pointers));
}

/// A show call: ints [selector, showIt, preset 1], answered in ints[2].
int show(GOGSelector selector, PIGOGObject_t gog, bool showIt)
{
  // Hiding an overlay with GOG_SHOW_FILE sends [2, 0, 1]. The flag holds index 1, which is why
  // these calls cannot go through status.
  return CatchAllRequest(PI_SERVERFUNC_ORVANE_GOG).ints({selector, showIt ? 1 : 0, 1}).pointers({gog}).send().ints[2];
}

/// A look-up of one overlay: the handle comes back in the null pointer at resultIndex.
PIGOGObject_t overlay(std::vector<int32_t> ints, std::vector<std::string> strings, std::vector<void*> pointers,
                      size_t resultIndex)
{
  // The index must match the null entry in the pointers passed in. When the host leaves that entry
  // alone, the caller gets null.
  return static_cast<PIGOGObject_t>(CatchAllRequest(PI_SERVERFUNC_ORVANE_GOG)
                                      .ints(std::move(ints))
                                      .strings(std::move(strings))
                                      .pointers(std::move(pointers))
                                      .send()
                                      .pointers[resultIndex]);
}

}

PIGOGObject_t loadGOGFile(const std::string& gogFile, DOVeri::UniqueID_t id, bool finalized)
{
  // Pointer 0 is the address of the entity identifier, sent even when it is 0, and pointer 1
  // receives the handle.
  return overlay({GOG_LOAD_FILE, finalized ? 1 : 0}, {gogFile}, {&id, nullptr}, 1);
}

int unloadGOGFile(PIGOGObject_t gog)
{
  return status(GOG_UNLOAD_FILE, {}, {gog});
}

int showGOGFile(PIGOGObject_t gog, bool showIt)
{
  return show(GOG_SHOW_FILE, gog, showIt);
}

PIGOGObject_t loadWVSFile(const std::string& wvsFile)
{
  return overlay({GOG_LOAD_WVS_FILE}, {wvsFile}, {nullptr}, 0);
}

int unloadWVSFile(PIGOGObject_t gog)
{
  return status(GOG_UNLOAD_WVS_FILE, {}, {gog});
}

int showWVSFile(PIGOGObject_t gog, bool showIt)
{
  return show(GOG_SHOW_WVS_FILE, gog, showIt);
}

PIGOGObject_t loadGOGStream(std::istream& stream, DOVeri::UniqueID_t id)
{
  // Stream and identifier take the first two places, so the handle comes back at index 2.
  return overlay({GOG_LOAD_STREAM}, {}, {&stream, &id, nullptr}, 2);
}

int serializeGOGToStream(PIGOGObject_t gog, std::ostream& stream)
{
  return status(GOG_SERIALIZE_TO_STREAM, {}, {gog, &stream});
}

PIGOGObject_t getGOGObject(const std::string& filename)
{
  return overlay({GOG_GET_OBJECT}, {filename}, {nullptr}, 0);
}

int registerGOGObserver(GOGEventObserver* observer)
{
  return status(GOG_REGISTER_OBSERVER, {}, {observer});
}

int removeGOGObserver(GOGEventObserver* observer)
{
  return status(GOG_REMOVE_OBSERVER, {}, {observer});
}

int setGOGLineColor(PIGOGObject_t gog, PIColor_t color)
{
  return status(GOG_SET_LINE_COLOR, {toInt(color)}, {gog});
}

int setGOGFillColor(PIGOGObject_t gog, PIColor_t color)
{
  return status(GOG_SET_FILL_COLOR, {toInt(color)}, {gog});
}

int getAllGOGObjects(std::vector<PIGOGObject_t>* gogs, GOGStorageType gogType)
{
  // The storage type becomes ints[2], the first place behind the status slot; listing provisional
  // overlays sends [13, 1, 1].
  return status(GOG_GET_ALL_OBJECTS, {gogType}, {gogs});
}

int getGOGFilename(PIGOGObject_t gog, std::string* filename)
{
  return status(GOG_GET_FILENAME, {}, {gog, filename});
}

int setGOGOrientationOffsets(PIGOGObject_t gog, bool followYaw, bool followPitch, bool followRoll, double yawOffset,
                             double pitchOffset, double rollOffset)
{
  // The three flags take ints[2] to ints[4], while the offsets travel as doubles in the order yaw,
  // pitch, roll.
  return status(GOG_SET_ORIENTATION_OFFSETS, {followYaw ? 1 : 0, followPitch ? 1 : 0, followRoll ? 1 : 0}, {gog},
                {yawOffset, pitchOffset, rollOffset});
}

int getGOGOrientationOffsets(PIGOGObject_t gog, bool* followYaw, bool* followPitch, bool* followRoll,
                             double* yawOffset, double* pitchOffset, double* rollOffset)
{
  // Unlike the setter, this call passes flags and offsets together in the pointer list behind the
  // overlay, and the host writes through them by position.
  return status(GOG_GET_ORIENTATION_OFFSETS, {},
                {gog, followYaw, followPitch, followRoll, yawOffset, pitchOffset, rollOffset});
}

DOVeri::UniqueID_t getGOGHost(PIGOGObject_t gog)
{
  // The result variable comes first here, the overlay second.
  DOVeri::UniqueID_t host = 0;
  CatchAllRequest(PI_SERVERFUNC_ORVANE_GOG).ints({GOG_GET_HOST}).pointers({&host, gog}).send();
  return host;
}

}
