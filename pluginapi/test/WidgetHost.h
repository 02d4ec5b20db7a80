#pragma once

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/test/ClientCallCase.h"
#include "pluginapi/test/RecordingHost.h"

namespace PITest
{

/// The code of the class-to-instance mapping request that follows the create requests.
inline constexpr int MAP = PI_SERVERFUNC_GUI_MAPCLASSINSTANCE;

/// Tags whose addresses stand for the host's icon and dialog handles.
inline char g_icon;
inline char g_dialog;

/**
 * A recording host for widget proxy tests: create requests of the codes it
 * is told to serve answer fresh, distinct handles, the host takes every
 * proxy into its clean-up list, and every test ends with
 * the plug-in's clean-up entry point so that no proxy, functor or live
 * handle leaks into the next test.
 */
class WidgetTest : public ::testing::Test
{
protected:
  /// The host takes every proxy into its clean-up list, so proxies on the stack never reach the local collector.
  WidgetTest()
  {
    host_.answer(PI_SERVERFUNC_GUI_OBJECTGARBAGE, [](void* record) {
      static_cast<PI_DATA_CATCHALL*>(record)->ints[1] = 0;
      return record;
    });
  }

  void TearDown() override { XPI::cleanUpPlugin(); }

  /// Answers every request of the code with the next fresh handle.
  void makesHandles(PIServerFunctions_t code)
  {
    host_.answer(code, [this](void*) { return nextHandle(); });
  }

  /// A handle that no other request answered.
  void* nextHandle()
  {
    static char handles[256];
    return &handles[next_++ % 256];
  }

  /// The requests of one code, in order.
  std::vector<RecordedRequest> callsOf(PIServerFunctions_t code) const { return host_.callsOf(code); }

  /// The codes of all requests but the override queries and the clean-up list requests, in order.
  std::vector<int> codes() const
  {
    std::vector<int> result;
    for (const RecordedRequest& request : host_.calls())
      if (request.code != PI_SERVERFUNC_GUI_OBJECTGARBAGE)
        result.push_back(request.code);
    return result;
  }

  RecordingHost host_;
  size_t next_ = 0;
};

/// A call-back that does nothing, for requests that carry one.
class NoCallback : public FunctorTwoParams__
{
public:
  long operator()(PIObject*, void*) override { return 0; }
  long Call(PIObject*, void*) override { return 0; }
};

/// The call-back that widget tests hand to constructors.
inline NoCallback g_noCallback;

/// Whether two layout blocks hold the same nine values.
inline bool sameLayout(const PI_VISUAL_OPTIONS& a, const PI_VISUAL_OPTIONS& b)
{
  return a.width == b.width && a.height == b.height && a.padLeft == b.padLeft && a.padRight == b.padRight &&
         a.padTop == b.padTop && a.padBottom == b.padBottom && a.horzSpacing == b.horzSpacing &&
         a.vertSpacing == b.vertSpacing && a.flags == b.flags;
}

/// A layout block of nine values in the order of PI_VISUAL_OPTIONS's members.
inline PI_VISUAL_OPTIONS layoutOf(int width, int height, int pl, int pr, int pt, int pb, int hs, int vs, int flags)
{
  PI_VISUAL_OPTIONS options;
  options.width = width;
  options.height = height;
  options.padLeft = pl;
  options.padRight = pr;
  options.padTop = pt;
  options.padBottom = pb;
  options.horzSpacing = hs;
  options.vertSpacing = vs;
  options.flags = flags;
  return options;
}

}
