#include <gtest/gtest.h>
#include "pluginapi/PIGUIFunctionWrapper.h"
#include "pluginapi/XPIEntryPoints.h"
#include "pluginapi/test/RecordingHost.h"

namespace
{

/// An application that notes the binding it finds when it is built.
class BindingWitness : public PIApp::PIApplication_v1_24
{
public:
  BindingWitness()
  {
    functionMapAtConstruction = g_FunctionMap;
    contextAtConstruction = g_This;
  }
  static Functor__* functionMapAtConstruction;
  static void* contextAtConstruction;
};
Functor__* BindingWitness::functionMapAtConstruction = nullptr;
void* BindingWitness::contextAtConstruction = nullptr;

char g_pluginContext;

TEST(XPIEntryPoints, InitializationBindsTheHostBeforeItBuildsTheApplication)
{
  PITest::RecordingHost pluginHost(nullptr);
  g_ClientMessageMap.clear();

  XPI::initializeFunctionMap<BindingWitness>(&pluginHost, &g_pluginContext);
  EXPECT_EQ(&pluginHost, BindingWitness::functionMapAtConstruction);
  EXPECT_EQ(&g_pluginContext, BindingWitness::contextAtConstruction);
  EXPECT_EQ(&g_pluginContext, pluginHost.lastCall().context);
  ASSERT_EQ(31u, g_ClientMessageMap.size());

  PIFunctionParams_t params;
  XPI::dispatch(PI_CLIENTFUNC_QUIT, &params);
  XPI::cleanUpPlugin();
  EXPECT_TRUE(g_ClientMessageMap.empty());
}

TEST(XPIEntryPoints, DispatchAnswersNullForACodeWithoutAdaptor)
{
  g_ClientMessageMap.clear();
  g_ClientMessageMap[PI_CLIENTFUNC_NAME] = {nullptr, &g_pluginContext};
  PIFunctionParams_t params;
  EXPECT_EQ(nullptr, XPI::dispatch(PI_CLIENTFUNC_NAME, &params));
  EXPECT_EQ(nullptr, XPI::dispatch(PI_CLIENTFUNC_CALLBACK, &params));
  EXPECT_EQ(0u, params.size());
  g_ClientMessageMap.clear();
}

}
