/*
 * Turns host calls, which arrive as an untyped object pointer and a parameter record, into virtual
 * calls on a plug-in's application object. registerClientFunctions stores an adaptor and the
 * object for each code of its table in g_ClientMessageMap. An adaptor reads its arguments from the
 * record's maps, casts the object, calls the operation and, where there is a result, writes it
 * back under PI_PARAMNAME_RETURNVALUE. The calls are virtual, so a plug-in's overrides run in
 * place of the defaults here. Newer start-up forms hand over to the older ones by default. Closing
 * first removes the object's bindings and then deletes it.
 */
#include "pluginapi/PIApplication.h"

#include <iterator>
#include <utility>
#include "pluginapi/PIGUIFunctionWrapper.h"

namespace
{

/// The entry of a parameter map under the name, or null when there is none.
template <typename Map>
const typename Map::mapped_type* entryOf(const Map& map, PIParameterName_t name)
{
  // A pointer into the map lets the caller tell a missing entry from one that holds 0 or null.
  // find is used because operator[] would add the missing entry to the host's record.
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

/// An int entry's low 32 bits, or the fallback when there is no entry.
int intOr(const PIFunctionParams_t& params, PIParameterName_t name, int fallback)
{
  // The upper half is dropped before the sign is applied: 0x100000005 reads as 5, and 0xFFFFFFFF
  // reads as -1. A stored 0 is returned as 0, not replaced by the fallback.
  const uint64_t* value = entryOf(params.intMap, name);
  return value ? static_cast<int32_t>(static_cast<uint32_t>(*value)) : fallback;
}

/// A pointer entry, or null when there is none.
void* pointerOf(const PIFunctionParams_t& params, PIParameterName_t name)
{
  // A missing entry and an entry that holds null look the same to the caller. Where the two must
  // differ, use entryOf, as s_getTerrainRasterSetTokenString does.
  void* const* value = entryOf(params.ptrMap, name);
  return value ? *value : nullptr;
}

/// A string entry, or the fallback when there is none.
std::string stringOr(const PIFunctionParams_t& params, PIParameterName_t name, const std::string& fallback)
{
  const std::string* value = entryOf(params.strMap, name);
  return value ? *value : fallback;
}

// The answer of an operation goes into the record under RETURNVALUE: ints
// sign-extended, bools as 0 or 1, strings moved in.
void answer(PIFunctionParams_t& params, int value)
{
  // Going through int64_t keeps the sign in the wider slot: -1 is stored as 0xFFFFFFFFFFFFFFFF,
  // which intOr would read back as -1. An answer already in the record's intMap is overwritten.
  params.intMap[PI_PARAMNAME_RETURNVALUE] = static_cast<uint64_t>(static_cast<int64_t>(value));
}

// A string literal would also choose this overload, because C++ prefers the built-in
// pointer-to-bool conversion to constructing a std::string. A text result must therefore already
// be a std::string when it is passed to answer.
void answer(PIFunctionParams_t& params, bool value)
{
  answer(params, value ? 1 : 0);
}

// Text goes into strMap and numbers into intMap, so the reader of the record has to look in the
// map that fits the operation's result type.
void answer(PIFunctionParams_t& params, std::string value)
{
  params.strMap[PI_PARAMNAME_RETURNVALUE] = std::move(value);
}

// Finds the class a member pointer belongs to, so that answerFrom can cast the object without
// being told the type. The general form stays undefined: a member that takes arguments fails to
// compile instead of being called without them.
template <typename Member>
struct ClassOf;
template <typename R, typename C>
struct ClassOf<R (C::*)()>
{
  using type = C;
};
// const is part of a member pointer's type, so operations such as PIApplication_v1_7::Description
// need this second match.
template <typename R, typename C>
struct ClassOf<R (C::*)() const>
{
  using type = C;
};

/// Runs an operation without arguments on the application object and answers its result.
template <typename Member>
void* answerFrom(void* object, PIFunctionParams_t* params, Member member)
{
  // Without a record there is nowhere to put the answer, so the operation is not run either.
  if (!object || !params)
    return nullptr;
  using Application = typename ClassOf<Member>::type;
  // Calling through a pointer to a virtual member still picks the override of the object's real
  // class. The result type of the member selects the answer overload, and with it the map that is
  // written.
  answer(*params, (static_cast<Application*>(object)->*member)());
  return nullptr;
}

/// Runs an operation that takes the view's width and height (default 0 each).
template <typename Application>
void* drawWithSize(void* object, PIFunctionParams_t* params, void (Application::*member)(int, int))
{
  // A record without sizes does not stop the call: the operation then gets 0 for the missing width
  // or height, and an override has to cope with that. Nothing is written back.
  if (!object || !params)
    return nullptr;
  (static_cast<Application*>(object)->*member)(intOr(*params, PI_PARAMNAME_WIDTH, 0),
                                               intOr(*params, PI_PARAMNAME_HEIGHT, 0));
  return nullptr;
}

/// Runs an operation that takes one required, non-null pointer entry, and answers its result.
template <typename Application, typename Argument, typename Result>
void* answerWithPointer(void* object, PIFunctionParams_t* params, PIParameterName_t name,
                        Result (Application::*member)(Argument*))
{
  if (!object || !params)
    return nullptr;
  void* argument = pointerOf(*params, name);
  // On a missing or null argument the operation is skipped and RETURNVALUE stays as it was, which
  // differs from an operation that ran and answered 0.
  if (!argument)
    return nullptr;
  answer(*params, (static_cast<Application*>(object)->*member)(static_cast<Argument*>(argument)));
  return nullptr;
}

/// Drops the client functions bound to an application object that is about to be deleted.
void forgetClientFunctions(void* object)
{
  // erase returns the iterator after the removed entry, so the loop must not advance again in that
  // case. The object is the second half of the stored pair; entries bound to other objects stay.
  for (auto it = g_ClientMessageMap.begin(); it != g_ClientMessageMap.end();)
    it = it->second.second == object ? g_ClientMessageMap.erase(it) : std::next(it);
}

}

// PIApplication_v0_5_0

std::string PIApplication_v0_5_0::Name()
{
  return "Unknown";
}

int PIApplication_v0_5_0::StartUp()
{
  return 0;
}

int PIApplication_v0_5_0::Callback()
{
  return 0;
}

int PIApplication_v0_5_0::Close()
{
  return 0;
}

void PIApplication_v0_5_0::closeLocation() {}

void PIApplication_v0_5_0::openLocation(std::string, int, DOVeri::PINetworkProtocol_t) {}

void PIApplication_v0_5_0::findNetworkLocation(std::string, int, DOVeri::PINetworkProtocol_t) {}

void PIApplication_v0_5_0::handleConfigOption(std::string, std::string) {}

void PIApplication_v0_5_0::saveConfigOptions(std::vector<std::string>*) {}

void PIApplication_v0_5_0::listenToEvents(PIApplicationEvents_t, void*) {}

void PIApplication_v0_5_0::drawOnRefresh(int, int) {}

void* PIApplication_v0_5_0::s_StartUp(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v0_5_0::StartUp);
}

void* PIApplication_v0_5_0::s_Callback(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v0_5_0::Callback);
}

// Unlike the adaptors built on answerFrom, this one still acts when the record is null: Close is
// then not called, but the bindings are dropped and the object is deleted.
void* PIApplication_v0_5_0::s_Close(void* object, PIFunctionParams_t* params)
{
  if (!object)
    return nullptr;
  auto* application = static_cast<PIApplication_v0_5_0*>(object);
  // The answer has to be taken while the object still exists. It is stored in the caller's record,
  // so it outlives the object.
  if (params)
    answer(*params, application->Close());
  // The object is gone after this call: a later dispatch of its codes finds
  // no entry instead of a deleted object.
  forgetClientFunctions(object);
  // Deleting through the base class reaches the plug-in's own destructor because the destructor is
  // virtual. The object must have been created with new, and nobody else may delete it.
  delete application;
  return nullptr;
}

void* PIApplication_v0_5_0::s_Name(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v0_5_0::Name);
}

// The operation has neither arguments nor a result, so a null record is accepted here.
void* PIApplication_v0_5_0::s_CloseLocation(void* object, PIFunctionParams_t*)
{
  if (object)
    static_cast<PIApplication_v0_5_0*>(object)->closeLocation();
  return nullptr;
}

void* PIApplication_v0_5_0::s_OpenLocation(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // The location is required, while port and protocol fall back to 0. The operation takes the
  // string by value, so the plug-in gets its own copy and may keep it after the call.
  const std::string* location = entryOf(params->strMap, PI_PARAMNAME_LOCATION);
  if (!location)
    return nullptr;
  static_cast<PIApplication_v0_5_0*>(object)->openLocation(
    *location, intOr(*params, PI_PARAMNAME_PORT, 0),
    static_cast<DOVeri::PINetworkProtocol_t>(intOr(*params, PI_PARAMNAME_PROTOCOL, 0)));
  return nullptr;
}

void* PIApplication_v0_5_0::s_FindNetworkLocation(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // Here nothing is required, in contrast to s_OpenLocation: an empty record leads to a search on
  // the local machine at port 2020 with protocol 0.
  static_cast<PIApplication_v0_5_0*>(object)->findNetworkLocation(
    stringOr(*params, PI_PARAMNAME_LOCATION, "127.0.0.1"), intOr(*params, PI_PARAMNAME_PORT, 2020),
    static_cast<DOVeri::PINetworkProtocol_t>(intOr(*params, PI_PARAMNAME_PROTOCOL, 0)));
  return nullptr;
}

void* PIApplication_v0_5_0::s_HandleConfigOption(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  const std::string* tag = entryOf(params->strMap, PI_PARAMNAME_TAG);
  const std::string* data = entryOf(params->strMap, PI_PARAMNAME_DATA);
  // Both halves of the option must be present. A tag without data, or data without a tag, is
  // dropped without any answer to the host.
  if (tag && data)
    static_cast<PIApplication_v0_5_0*>(object)->handleConfigOption(*tag, *data);
  return nullptr;
}

void* PIApplication_v0_5_0::s_SaveConfigOptions(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // The list belongs to the caller and is filled in place, so no RETURNVALUE is written. For a
  // PIApplication_v1_24 object the virtual call arrives in the override that wraps the list in
  // ConfigOptions.
  if (void* tagDataPairs = pointerOf(*params, PI_PARAMNAME_TAGDATAPAIRS))
    static_cast<PIApplication_v0_5_0*>(object)->saveConfigOptions(static_cast<std::vector<std::string>*>(tagDataPairs));
  return nullptr;
}

void* PIApplication_v0_5_0::s_ListenToEvents(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // Presence is checked separately because intOr cannot tell a stored 0 from a missing entry; past
  // this check its fallback is never used. The event data is optional and reaches the operation as
  // null when absent.
  if (!entryOf(params->intMap, PI_PARAMNAME_EVENTTYPE))
    return nullptr;
  static_cast<PIApplication_v0_5_0*>(object)->listenToEvents(
    static_cast<PIApplicationEvents_t>(intOr(*params, PI_PARAMNAME_EVENTTYPE, 0)),
    pointerOf(*params, PI_PARAMNAME_EVENTDATA));
  return nullptr;
}

void* PIApplication_v0_5_0::s_DrawOnRefresh(void* object, PIFunctionParams_t* params)
{
  return drawWithSize(object, params, &PIApplication_v0_5_0::drawOnRefresh);
}

// PIApplication_v0_5_7

int PIApplication_v0_5_7::StartUp()
{
  return 0;
}

// Ignores the list and makes a virtual call, so a plug-in that overrides just the plain StartUp is
// still started when the host passes arguments.
int PIApplication_v0_5_7::StartUp(std::vector<std::string>*)
{
  return StartUp();
}

void* PIApplication_v0_5_7::s_StartUp(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // A missing list is not an error: null is passed on and means that there are no arguments. An
  // override must check for it before reading the list.
  auto* args = static_cast<std::vector<std::string>*>(pointerOf(*params, PI_PARAMNAME_ARGS));
  answer(*params, static_cast<PIApplication_v0_5_7*>(object)->StartUp(args));
  return nullptr;
}

// PIApplication_v1_0

bool PIApplication_v1_0::LoadInORVANE()
{
  return true;
}

bool PIApplication_v1_0::LoadInLintra()
{
  return true;
}

bool PIApplication_v1_0::LoadInKestro()
{
  return true;
}

bool PIApplication_v1_0::LoadInPellam()
{
  return true;
}

// Together with s_PreDrawOnRefresh this mirrors drawOnRefresh, including the sizes of 0 when the
// record has none.
void PIApplication_v1_0::preDrawOnRefresh(int, int) {}

// The bool result is stored in intMap as 1 or 0. With a null record the question is not asked at
// all.
void* PIApplication_v1_0::s_LoadInORVANE(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_0::LoadInORVANE);
}

void* PIApplication_v1_0::s_LoadInLintra(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_0::LoadInLintra);
}

void* PIApplication_v1_0::s_LoadInKestro(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_0::LoadInKestro);
}

void* PIApplication_v1_0::s_LoadInPellam(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_0::LoadInPellam);
}

void* PIApplication_v1_0::s_PreDrawOnRefresh(void* object, PIFunctionParams_t* params)
{
  return drawWithSize(object, params, &PIApplication_v1_0::preDrawOnRefresh);
}

// PIApplication_v1_2

int PIApplication_v1_2::handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&)
{
  return 0;
}

void* PIApplication_v1_2::s_HandleMouseEvent(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  const auto type = static_cast<PIGUI::PIMouseEventType_t>(intOr(*params, PI_PARAMNAME_EVENTTYPE, 0));
  const auto* event = static_cast<const PIGUI::PIMouseEvent*>(pointerOf(*params, PI_PARAMNAME_EVENTDATA));
  // Without event data the operation is not called, because it takes the event by reference, but 0
  // is still answered. This differs from answerWithPointer, which leaves the record unanswered.
  answer(*params, event ? static_cast<PIApplication_v1_2*>(object)->handleMouseEvent(type, *event) : 0);
  return nullptr;
}

// PIApplication_v1_4

int PIApplication_v1_4::initializeTerrainRasterSet(void*)
{
  return 0;
}

int PIApplication_v1_4::getTerrainRasterSetInfo(PITerrainRasterSetRequestInfo*)
{
  return 0;
}

int PIApplication_v1_4::parseTerrainRasterSetToken(const std::string, const std::string, void**)
{
  return 0;
}

std::string PIApplication_v1_4::getTerrainRasterSetTokenString(void*)
{
  return {};
}

int PIApplication_v1_4::getTerrainRasterNode(unsigned char**, unsigned int*, unsigned int*, const unsigned char*,
                                             const int16_t&, void*)
{
  return 0;
}

void PIApplication_v1_4::dereferenceTerrainRasterSet(void*) {}

// The raster set is required to be non-null here; a null one is not passed to the operation and
// gets no answer.
void* PIApplication_v1_4::s_initializeTerrainRasterSet(void* object, PIFunctionParams_t* params)
{
  return answerWithPointer(object, params, PI_PARAMNAME_INITIALIZETERRAINRASTERSET,
                           &PIApplication_v1_4::initializeTerrainRasterSet);
}

void* PIApplication_v1_4::s_parseTerrainRasterSetToken(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  auto* args = static_cast<PITerrainRasterSetParseToken*>(pointerOf(*params, PI_PARAMNAME_PARSETERRAINRASTERSETTOKEN));
  if (!args)
    return nullptr;
  // The arguments come bundled in one structure, found by a single pointer entry. The last one is
  // a pointer to a pointer, through which an override can hand its raster set back; the int answer
  // travels separately.
  answer(*params, static_cast<PIApplication_v1_4*>(object)->parseTerrainRasterSetToken(args->tokenName,
                    args->tokenValue, args->userData));
  return nullptr;
}

void* PIApplication_v1_4::s_getTerrainRasterSetTokenString(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // entryOf instead of pointerOf: just a missing entry is refused, while an entry that holds null
  // is passed on. An override can therefore receive a null raster set.
  void* const* rasterSet = entryOf(params->ptrMap, PI_PARAMNAME_GETTERRAINRASTERSETTOKENSTRING);
  if (!rasterSet)
    return nullptr;
  answer(*params, static_cast<PIApplication_v1_4*>(object)->getTerrainRasterSetTokenString(*rasterSet));
  return nullptr;
}

void* PIApplication_v1_4::s_getTerrainRasterNode(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  auto* args = static_cast<PITerrainRasterNodeRequest*>(pointerOf(*params, PI_PARAMNAME_GETTERRAINRASTERNODE));
  if (!args)
    return nullptr;
  // The structure's fields are matched to the operation's parameters by position, and the names on
  // the two sides differ: buffer arrives as nodeData, bufferSize as width, currentRasterSize as
  // height, nodeID as request, threadIndex as level and userData as rasterSet.
  answer(*params, static_cast<PIApplication_v1_4*>(object)->getTerrainRasterNode(args->buffer, args->bufferSize,
                    args->currentRasterSize, args->nodeID, args->threadIndex, args->userData));
  return nullptr;
}

void* PIApplication_v1_4::s_dereferenceTerrainRasterSet(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // A null raster set is not passed on, so an override may rely on a non-null pointer. There is no
  // result to answer.
  if (void* rasterSet = pointerOf(*params, PI_PARAMNAME_DEREFERENCETERRAINRASTERSET))
    static_cast<PIApplication_v1_4*>(object)->dereferenceTerrainRasterSet(rasterSet);
  return nullptr;
}

void* PIApplication_v1_4::s_getTerrainRasterSetInfo(void* object, PIFunctionParams_t* params)
{
  return answerWithPointer(object, params, PI_PARAMNAME_GETTERRAINRASTERSETINFO,
                           &PIApplication_v1_4::getTerrainRasterSetInfo);
}

// PIApplication_v1_7

std::string PIApplication_v1_7::Description() const
{
  return {};
}

std::string PIApplication_v1_7::Author() const
{
  return {};
}

std::string PIApplication_v1_7::Version() const
{
  return {};
}

std::string PIApplication_v1_7::URL() const
{
  return {};
}

std::string PIApplication_v1_7::ContactInfo() const
{
  return {};
}

// The text operations are const and return std::string, so the answer lands in strMap. The other
// four adaptors of this class work the same way.
void* PIApplication_v1_7::s_Description(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_7::Description);
}

void* PIApplication_v1_7::s_Author(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_7::Author);
}

void* PIApplication_v1_7::s_Version(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_7::Version);
}

void* PIApplication_v1_7::s_URL(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_7::URL);
}

void* PIApplication_v1_7::s_ContactInfo(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_7::ContactInfo);
}

// PIApplication_v1_13

bool PIApplication_v1_13::LoadInORVANE10()
{
  return true;
}

void* PIApplication_v1_13::s_LoadInORVANE10(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_13::LoadInORVANE10);
}

namespace PIApp
{

// PIApplication_v1_20

int PIApplication_v1_20::ConfigureCommandLine(CommandLineRegistration&) const
{
  return 0;
}

int PIApplication_v1_20::StartUp(const CommandLineArguments& args)
{
  // The older form takes a pointer to a list it may change, so it gets a local one. That list is
  // gone when the call returns; a plug-in that needs the strings later has to copy them.
  std::vector<std::string> params = args.compatibilityParams();
  // The pointer selects the list form, whose default calls the plain StartUp. An override at any
  // of the three levels is thus reached from here.
  return StartUp(&params);
}

void* PIApplication_v1_20::s_ConfigureCommandLine(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  // The entry is looked up by insertion, so an absent one is left behind as null.
  void* registration = params->ptrMap[PI_PARAMNAME_ARGSREGISTER];
  const auto* application = static_cast<PIApplication_v1_20*>(object);
  // The operation needs a real object for its reference, so a null registration is answered with 0
  // without a call.
  answer(*params,
         registration ? application->ConfigureCommandLine(*static_cast<CommandLineRegistration*>(registration)) : 0);
  return nullptr;
}

void* PIApplication_v1_20::s_StartUp(void* object, PIFunctionParams_t* params)
{
  if (!object || !params)
    return nullptr;
  const auto* args = static_cast<const CommandLineArguments*>(pointerOf(*params, PI_PARAMNAME_ARGSQUERY));
  // A record without parsed arguments falls back to the older adaptor, which looks for the flat
  // list under PI_PARAMNAME_ARGS. One binding therefore serves both kinds of start-up record.
  if (!args)
    return PIApplication_v0_5_7::s_StartUp(object, params);
  answer(*params, static_cast<PIApplication_v1_20*>(object)->StartUp(*args));
  return nullptr;
}

// PIApplication_v1_24

void PIApplication_v1_24::ConfigOptions::add(const std::string& tag, const std::string& data)
{
  // The two strings must stay next to each other and in this order, since the flat list has no
  // other mark of which is which. Adding "Color" and "red", then "Size" and "4", gives Color, red,
  // Size, 4. The list pointer must not be null.
  tagDataPairs_->push_back(tag);
  tagDataPairs_->push_back(data);
}

bool PIApplication_v1_24::LoadInLintra10()
{
  // The call is virtual, so a plug-in that refuses in LoadInLintra also refuses here unless it
  // overrides this operation too.
  return LoadInLintra();
}

void PIApplication_v1_24::saveConfigOptions(ConfigOptions&) {}

void PIApplication_v1_24::saveConfigOptions(std::vector<std::string>* tagDataPairs)
{
  // The wrapper keeps just the pointer, so what an override adds goes straight into the caller's
  // list and nothing is copied back afterwards.
  ConfigOptions options(tagDataPairs);
  // Passing a ConfigOptions object selects the other overload, so this does not call itself.
  saveConfigOptions(options);
}

void* PIApplication_v1_24::s_LoadInLintra10(void* object, PIFunctionParams_t* params)
{
  return answerFrom(object, params, &PIApplication_v1_24::LoadInLintra10);
}

void registerClientFunctions(PIApplication_v1_24* application)
{
  // An operation can be reached by its code only if it has a row here. Initialization is bound to
  // the v1_20 adaptor because that one also handles the older argument list. The table is static
  // and holds no object, so it can serve repeated registrations.
  static const std::pair<PIClientFunctions_t, PIClientFunc_t> ADAPTORS[] = {
    {PI_CLIENTFUNC_INITIALIZE, &PIApplication_v1_20::s_StartUp},
    {PI_CLIENTFUNC_CALLBACK, &PIApplication_v0_5_0::s_Callback},
    {PI_CLIENTFUNC_QUIT, &PIApplication_v0_5_0::s_Close},
    {PI_CLIENTFUNC_NAME, &PIApplication_v0_5_0::s_Name},
    {PI_CLIENTFUNC_CLOSELOCATION, &PIApplication_v0_5_0::s_CloseLocation},
    {PI_CLIENTFUNC_OPENLOCATION, &PIApplication_v0_5_0::s_OpenLocation},
    {PI_CLIENTFUNC_FINDNETWORK, &PIApplication_v0_5_0::s_FindNetworkLocation},
    {PI_CLIENTFUNC_HANDLECONFIG, &PIApplication_v0_5_0::s_HandleConfigOption},
    {PI_CLIENTFUNC_SAVECONFIG, &PIApplication_v0_5_0::s_SaveConfigOptions},
    {PI_CLIENTFUNC_EVENTANNOUNCEMENT, &PIApplication_v0_5_0::s_ListenToEvents},
    {PI_CLIENTFUNC_DRAWONREFRESH, &PIApplication_v0_5_0::s_DrawOnRefresh},
    {PI_CLIENTFUNC_LOADINORVANE, &PIApplication_v1_0::s_LoadInORVANE},
    {PI_CLIENTFUNC_LOADINLINTRA, &PIApplication_v1_0::s_LoadInLintra},
    {PI_CLIENTFUNC_LOADINKESTRO, &PIApplication_v1_0::s_LoadInKestro},
    {PI_CLIENTFUNC_LOADINPELLAM, &PIApplication_v1_0::s_LoadInPellam},
    {PI_CLIENTFUNC_PREDRAWONREFRESH, &PIApplication_v1_0::s_PreDrawOnRefresh},
    {PI_CLIENTFUNC_HANDLEMOUSEEVENT, &PIApplication_v1_2::s_HandleMouseEvent},
    {PI_CLIENTFUNC_INITIALIZETERRAINRASTERSET, &PIApplication_v1_4::s_initializeTerrainRasterSet},
    {PI_CLIENTFUNC_PARSETERRAINRASTERSETTOKEN, &PIApplication_v1_4::s_parseTerrainRasterSetToken},
    {PI_CLIENTFUNC_GETTERRAINRASTERSETTOKENSTRING, &PIApplication_v1_4::s_getTerrainRasterSetTokenString},
    {PI_CLIENTFUNC_GETTERRAINRASTERNODE, &PIApplication_v1_4::s_getTerrainRasterNode},
    {PI_CLIENTFUNC_DEREFERENCETERRAINRASTERSET, &PIApplication_v1_4::s_dereferenceTerrainRasterSet},
    {PI_CLIENTFUNC_GETTERRAINRASTERSETINFO, &PIApplication_v1_4::s_getTerrainRasterSetInfo},
    {PI_CLIENTFUNC_DESCRIPTION, &PIApplication_v1_7::s_Description},
    {PI_CLIENTFUNC_AUTHOR, &PIApplication_v1_7::s_Author},
    {PI_CLIENTFUNC_VERSION, &PIApplication_v1_7::s_Version},
    {PI_CLIENTFUNC_URL, &PIApplication_v1_7::s_URL},
    {PI_CLIENTFUNC_CONTACTINFO, &PIApplication_v1_7::s_ContactInfo},
    {PI_CLIENTFUNC_LOADINORVANE10, &PIApplication_v1_13::s_LoadInORVANE10},
    {PI_CLIENTFUNC_REGISTERCMDLINE, &PIApplication_v1_20::s_ConfigureCommandLine},
    {PI_CLIENTFUNC_LOADINLINTRA10, &PIApplication_v1_24::s_LoadInLintra10},
  };
  // Every adaptor casts the object to a class of the chain; with single
  // inheritance all of them share the address of the base class.
  void* object = static_cast<PIApplication_v0_5_0*>(application);
  // Assignment replaces an existing binding: if application A is registered and then B, these
  // codes lead to B. Closing A afterwards removes none of them, because forgetClientFunctions
  // compares the stored object.
  for (const auto& [code, adaptor] : ADAPTORS)
    g_ClientMessageMap[code] = {adaptor, object};
}

}
