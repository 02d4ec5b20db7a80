// The host-application API for Python: views, selection, overlays, preferences, layers and the main program's call-backs.
%module(directors="1") PIORVANE

%include "common/PyBinding.i"
%include "common/FunctorTwoParams.i"
%include "common/LimitPrecision.i"

%{
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIPoint.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PIRFPropSlotData.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANEBookmark.h"
#include "pluginapi/PIORVANEContextMenuData.h"
#include "pluginapi/PIORVANEContextMenu.h"
#include "pluginapi/PIORVANEEntityCalculation.h"
#include "pluginapi/PIORVANEValueTypes.h"
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEHook.h"
#include "pluginapi/PIORVANEHudWindow.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANERFProp.h"
#include "pluginapi/PIORVANEReplay.h"
#include "pluginapi/PIORVANESceneOptions.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/PIORVANEShader.h"
#include "pluginapi/PIORVANEShapes.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANETexture.h"
#include "pluginapi/PIORVANEView.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginapi/PIVisualOptions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriCursors.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/ZADezuriOverlayText.h"
#include "pluginapi/ZADezuriServerStatus.h"
#include "utils/units/Units.h"
%}

// The client library's own marshalling helpers are no part of the API.
%ignore PIORVANE::statusRequest;
%ignore PIORVANE::toInt;
%ignore PIORVANE::fromInt;

// Unit and storage-type codes are ints.
%apply int { UTILS::UnitType_t, UTILS::VariableType_t };
%apply const int& { const UTILS::UnitType_t&, const UTILS::VariableType_t& };

// The main program's call-backs that Python subclasses keep their Python names, and registering
// one keeps it until its matching removal.
%{
#include "python/pyhost/PyHostCallbacks.h"
%}
%rename(WrappedEntityStatusCallback) PIORVANE::EntityStatusCallback;
%rename(WrappedGOGEventObserver) PIORVANE::GOGEventObserver;
%rename(WrappedHookObserver) PIORVANE::HookObserver;
%rename(EntityStatusCallback) WrapEntityStatusCallback;
%rename(GOGEventObserver) WrapGOGEventObserver;
%rename(HookObserver) WrapHookObserver;
%feature("director") WrapEntityStatusCallback;
%feature("director") WrapGOGEventObserver;
%feature("director") WrapHookObserver;
%rename(WrappedContextMenuCallbackV1) PIORVANE::ContextMenuCallback;
%rename(WrappedContextMenuCallbackV2) PIORVANE::ContextMenuCallbackV2;
%rename(WrappedContextMenuCallbackV3) PIORVANE::ContextMenuCallbackV3;
%rename(ContextMenuCallback) WrapContextMenuCallback;
%rename(wrap_menuRequested) WrapContextMenuCallback::menuRequested;
%feature("director") WrapContextMenuCallback;
// Only the wrap_ operations reach Python, under the names of the host's calls; the host's calls stay
// native, so that they push the context (Python makes them through the Wrapped interface classes).
%ignore WrapEntityStatusCallback::change;
%rename(change) WrapEntityStatusCallback::wrap_change;
%ignore WrapGOGEventObserver::newGOG;
%rename(newGOG) WrapGOGEventObserver::wrap_newGOG;
%ignore WrapGOGEventObserver::preRemoveGOG;
%rename(preRemoveGOG) WrapGOGEventObserver::wrap_preRemoveGOG;
%ignore WrapGOGEventObserver::removedGOG;
%rename(removedGOG) WrapGOGEventObserver::wrap_removedGOG;
%ignore WrapHookObserver::hooked;
%rename(hooked) WrapHookObserver::wrap_hooked;
%ignore WrapHookObserver::unhooked;
%rename(unhooked) WrapHookObserver::wrap_unhooked;
// The statuses and a menu's metadata reach Python as maps of their own, which it may keep.
%typemap(directorin) const std::map<std::string, std::string>& metadata
  "$input = SWIG_NewPointerObj((new std::map<std::string, std::string>($1)), $descriptor(std::map<std::string, std::string>*), SWIG_POINTER_OWN);"
%typemap(directorin) const std::map<DOVeri::UniqueID_t, bool>& statuses
  "$input = SWIG_NewPointerObj((new std::map<DOVeri::UniqueID_t, bool>($1)), $descriptor(std::map<DOVeri::UniqueID_t, bool>*), SWIG_POINTER_OWN);"
%pythonappend PIORVANE::regCBEntityStatus %{
    _keepHandler(val, args[0])
%}
%pythonappend PIORVANE::removeCBEntityStatus %{
    _releaseHandler(args[0])
%}
%pythonappend PIORVANE::registerGOGObserver %{
    _keepHandler(("gogObserver", id(args[0])), args[0])
%}
%pythonappend PIORVANE::removeGOGObserver %{
    _releaseHandler(("gogObserver", id(args[0])))
%}
%pythonappend PIORVANE::registerHookObserver %{
    _keepHandler(("hookObserver", id(args[0])), args[0])
%}
%pythonappend PIORVANE::removeHookObserver %{
    _releaseHandler(("hookObserver", id(args[0])))
%}
%pythonappend PIORVANE::registerContextMenuCallback %{
    _keepHandler(("contextMenu", id(args[0])), args[0])
%}
%pythonappend PIORVANE::removeContextMenuCallback %{
    _releaseHandler(("contextMenu", id(args[0])))
%}

// The calls that exchange their data through streams reach Python through the stream bridges.
%{
#include "python/pyhost/PyStreamBridges.h"
%}
%include <pybuffer.i>
%ignore PIORVANE::loadGOGStream;
%ignore PIORVANE::serializeGOGToStream;
%ignore PIORVANE::deserializeStream;
%ignore PIORVANE::serializeToStream;
%ignore PIORVANE::savePreferencesStream;
%ignore PIORVANE::saveEntityPreferencesStream;
%ignore PIORVANE::loadPreferencesStream;
%ignore PIORVANE::loadEntityPreferencesStream;
%ignore PIORVANE::addTextureStream;
%ignore PIORVANE::updateTextureStream;
%ignore PIORVANE::addBookmarkEvent;
%typemap(in, numinputs=0) std::string& output (std::string written) { $1 = &written; }
%typemap(argout) std::string& output { $result = SWIG_Python_AppendOutput($result, outputText(*$1)); }
%pybuffer_binary(char* prefsData, size_t prefsLength);
%pybuffer_binary(char* textureData, size_t textureLength);
PY_OUTPUT_SCALAR(PIORVANE::TextureId_t, textureId, PyLong_FromLongLong)
%include "pyhost/Outputs.i"

// Python names of their own for the vector form of tethering, the cursor position at a pixel and
// the bookmark list that fills a PointerVector.
%rename(tetherCamera_Vec) PIORVANE::tetherCamera(const std::string&, const std::vector<DOVeri::UniqueID_t>&);
%rename(getMouseCursorLLA_xy) PIORVANE::getMouseCursorLLA(int, int, double*, double*, double*, DOVeri::PIVerticalDatum_t);
%rename(wrap_getAllBookmarkEvents) PIORVANE::getAllBookmarkEvents;

// Text settings cannot be assigned whole; Python changes a landmark's settings through their fields.
%immutable PIORVANE::PISim3dLandmark::textSettings;

// The handle types are pointers to structures that only the host defines. Python sees them as
// opaque pointers of one kind, as the host hands them out: any handle passes where one is taken,
// and two handle objects are the same handle when they hold the same address.
namespace PIORVANE
{
struct PIGOGObject__;
struct PIBookmark__;
struct PICBStatusRegistration__;
class ContextMenu;
}
%apply void* { PIORVANE::PIGOGObject_t, PIORVANE::PIBookmarkID_t, PIORVANE::PICBStatusRegistrationPtr_t,
               PIORVANE::ContextMenu* };

%include "pluginapi/DOVeriTypes.h"
// A PointerVector, or a sequence that stands for one, holds handles of any kind, as where one handle
// is taken.
%fragment("AnyHandle", "header", fragment="StdTraits") %{
namespace swig
{
template <>
struct traits_asptr<void>
{
  static int asptr(PyObject* obj, void** val)
  {
    void* handle = nullptr;
    const int res = SWIG_ConvertPtr(obj, &handle, nullptr, 0);
    if (SWIG_IsOK(res) && val)
      *val = handle;
    return res;
  }
};
template <>
struct traits_check<void*, pointer_category>
{
  static bool check(PyObject* obj) { return obj && SWIG_IsOK(SWIG_ConvertPtr(obj, nullptr, nullptr, 0)); }
};
}
%}
%fragment("AnyHandle");
%template(PointerVector) std::vector<void*>;
%template(UniqueIDBooleanMap) std::map<DOVeri::UniqueID_t, bool>;
%template(UniqueIDVector) std::vector<DOVeri::UniqueID_t>;
%template(StringMap) std::map<std::string, std::string>;
%include "pluginapi/PIORVANECallFrame.h"
%include "pluginapi/PIPoint.h"
%include "pluginapi/PICoordReferenceFrame.h"
%include "pluginapi/PIRFPropSlotData.h"
%include "pluginapi/PIORVANEAntenna.h"
%include "pluginapi/PIORVANEBookmark.h"
// The overlays and bookmarks selected in the clicked list reach Python as tuples of handles, and
// Python sets them from a PointerVector or a sequence of handles. Python may subclass the data and
// hand an object of its own to the native side.
%feature("director") PIORVANE::ContextMenuData;
%feature("director") PIORVANE::GogContextMenuData;
%feature("director") PIORVANE::BookmarkContextMenuData;
%ignore PIORVANE::GogContextMenuData::gogs;
%ignore PIORVANE::BookmarkContextMenuData::bookmarks;
%{
namespace
{

template <typename Handle>
std::vector<void*> handlesOf(const std::vector<Handle>& handles)
{
  return std::vector<void*>(handles.begin(), handles.end());
}

template <typename Handle>
std::vector<Handle> handlesFrom(const std::vector<void*>& handles)
{
  std::vector<Handle> typed;
  typed.reserve(handles.size());
  for (void* handle : handles)
    typed.push_back(static_cast<Handle>(handle));
  return typed;
}

}
%}
%extend PIORVANE::GogContextMenuData {
  std::vector<void*> getGogs() const { return handlesOf($self->gogs); }
  void setGogs(const std::vector<void*>& gogs) { $self->gogs = handlesFrom<PIORVANE::PIGOGObject_t>(gogs); }
}
%extend PIORVANE::BookmarkContextMenuData {
  std::vector<void*> getBookmarks() const { return handlesOf($self->bookmarks); }
  void setBookmarks(const std::vector<void*>& bookmarks)
  {
    $self->bookmarks = handlesFrom<PIORVANE::PIBookmarkID_t>(bookmarks);
  }
}
%include "pluginapi/PIORVANEContextMenuData.h"
%include "pluginapi/PIORVANEContextMenu.h"
%include "pluginapi/PIORVANEEntityCalculation.h"
%include "pluginapi/PIORVANEValueTypes.h"
%include "pluginapi/PIORVANEEntityDisplay.h"
%include "pluginapi/PIORVANEFileInfo.h"
%include "pluginapi/PIORVANEGOG.h"
%include "pluginapi/PIORVANEHook.h"
%include "pluginapi/PIORVANEHudWindow.h"
%include "pluginapi/PIORVANEPreferences.h"
%include "pluginapi/PIORVANERFProp.h"
%include "pluginapi/PIORVANEReplay.h"
%include "pluginapi/PIORVANESceneOptions.h"
%include "pluginapi/PIORVANESceneQuery.h"
%include "pluginapi/PIORVANEShader.h"
%include "pluginapi/PIORVANEShapes.h"
%include "pluginapi/PIORVANETerrain.h"
%include "pluginapi/PIORVANETexture.h"
%include "pluginapi/PIORVANEView.h"

// The containers that the host calls take and fill.
%template(BoolVector) std::vector<bool>;
%template(FloatVector) std::vector<float>;
%template(IntVector) std::vector<int>;
%template(DoubleVector) std::vector<double>;
%template(UnsignedIntVector) std::vector<unsigned int>;
%template(StringVector) std::vector<std::string>;
%template(PrefVector) std::vector<PIORVANE::PISetPreferenceEntry>;
%template(PIRFPropSlotDataVector) std::vector<PIORVANE::PIRFPropSlotData>;
%template(PIRFPropSlotDataPointerVector) std::vector<PIORVANE::PIRFPropSlotData*>;
%template(FloatFloatMap) std::map<float, float>;
%template(FloatColorMap) std::map<float, PIColor_t>;

%include "python/pyhost/PyStreamBridges.h"
%include "python/pyhost/PyHostCallbacks.h"

// The checks of points and values that host-application code makes before it passes them.
namespace DOVeri
{
bool isFinite(const PIPoint& point);
bool isDefined(double value);
bool isDefined(const PIPoint& point);
}

// The widget layout flags, the common interfaces' enumerations (application hosts, notification
// levels, toasts, text alignment, server states, earth models, recording results, cursors, range
// calculations), the widget layout record and the units. Of their functions this module offers
// only the range calculation.
%include "common/EnumerationsOnly.i"
%rename("%s") ZADezuri::rangeCalculateValue;
%include "pluginapi/PIVisualOptions.h"

// The base of the host's request records, which scripts see without fields: its options block is
// the record's own and lives only for one call.
class PI_DATA_BASE_CLASS
{
public:
  PI_DATA_BASE_CLASS();
  virtual ~PI_DATA_BASE_CLASS();
};

%include "pluginapi/ZADezuriApplication.h"
%include "pluginapi/ZADezuriCursors.h"
%include "pluginapi/ZADezuriNotify.h"
%include "pluginapi/ZADezuriOverlayText.h"
%include "pluginapi/ZADezuriServerStatus.h"
%include "utils/units/Units.h"
%include "common/AngleFormats.i"
