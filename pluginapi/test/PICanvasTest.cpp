/*
 * Checks what the container proxies send to the host when they are constructed and what they keep
 * afterwards. Each row of CONTAINERS runs through three parameterized tests: a host that answers
 * with a handle, a null parent, and a host that does not answer. The fixture's host_ records the
 * requests, and codes() and callsOf() read them back. Separate tests cover construction without
 * arguments, the switcher's two-way index request and the deprecated FOX accessors.
 */
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/PICanvas.h"
#include "pluginapi/test/WidgetHost.h"
#include "testing/NotifyCapture.h"

using namespace PITest;
using namespace PIGUI;

namespace
{

/// A container constructor and what its create request must carry.
struct ContainerCase
{
  const char* name;
  // Returns a newly allocated proxy that the caller owns; the tests put it in a unique_ptr.
  std::function<PICanvas*(PICanvas* parent)> make;
  PIServerFunctions_t code;
  PI_VISUAL_OPTIONS options;
  std::function<std::string(const RecordedRequest&)> argument; ///< the request's own argument, shown
  std::string expectedArgument;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ContainerCase. Failures then print the row's name instead of its raw bytes.
void PrintTo(const ContainerCase& row, std::ostream* out)
{
  *out << row.name;
}

// For requests that carry nothing beyond parent and layout; the empty result matches the rows'
// empty expectedArgument.
std::string noArgument(const RecordedRequest&)
{
  return "";
}

std::string intArgument(const RecordedRequest& r)
{
  return shown(r.intValue);
}

std::string textArgument(const RecordedRequest& r)
{
  return r.text;
}

// layoutOf() takes the eight numbers in constructor order but the option flags last. The
// "verticalFrame" row passes PI_LAYOUT_FILL, 10, 20, 1, 3, 4, 5, 6, 7 and expects the flags after
// the 7. Using different numbers makes a swapped pair visible. Arguments left out expect 0, 0 and
// then 2s; the switcher takes only six numbers, so its last two stay 2. A group box defaults to
// PI_FRAME_THICK, while an explicit PI_ALL_NORMAL is expected as 0.
const ContainerCase CONTAINERS[] = {
  {"verticalFrameDefaults", [](PICanvas* p) { return new PIVerticalFrame(p); },
   PI_SERVERFUNC_CONTAINER_ADDVERTICALFRAME, layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), noArgument, ""},
  {"verticalFrame", [](PICanvas* p) { return new PIVerticalFrame(p, PI_LAYOUT_FILL, 10, 20, 1, 3, 4, 5, 6, 7); },
   PI_SERVERFUNC_CONTAINER_ADDVERTICALFRAME, layoutOf(10, 20, 1, 3, 4, 5, 6, 7, PI_LAYOUT_FILL), noArgument, ""},
  {"horizontalFrame", [](PICanvas* p) { return new PIHorizontalFrame(p, PI_FRAME_SUNKEN, 1, 2, 3, 4, 5, 6, 7, 8); },
   PI_SERVERFUNC_CONTAINER_ADDHORIZONTALFRAME, layoutOf(1, 2, 3, 4, 5, 6, 7, 8, PI_FRAME_SUNKEN), noArgument, ""},
  {"verticalMatrix", [](PICanvas* p) { return new PIVerticalMatrix(p, 3); }, PI_SERVERFUNC_CONTAINER_ADDVERTICALMATRIX,
   layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), intArgument, "3"},
  {"horizontalMatrix", [](PICanvas* p) { return new PIHorizontalMatrix(p, 0, PI_LAYOUT_FIX_WIDTH, 40); },
   PI_SERVERFUNC_CONTAINER_ADDHORIZONTALMATRIX, layoutOf(40, 0, 2, 2, 2, 2, 2, 2, PI_LAYOUT_FIX_WIDTH), intArgument,
   "0"},
  {"groupBoxDefaults", [](PICanvas* p) { return new PIGroupBox(p); }, PI_SERVERFUNC_CONTAINER_ADDGROUPBOX,
   layoutOf(0, 0, 2, 2, 2, 2, 2, 2, PI_FRAME_THICK), textArgument, ""},
  {"groupBox", [](PICanvas* p) { return new PIGroupBox(p, "Title\tTip", PI_ALL_NORMAL); },
   PI_SERVERFUNC_CONTAINER_ADDGROUPBOX, layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), textArgument, "Title\tTip"},
  {"switcher", [](PICanvas* p) { return new PISwitcher(p, PI_ALL_NORMAL, 5, 6, 7, 8, 9, 10); },
   PI_SERVERFUNC_CONTAINER_ADDSWITCHER, layoutOf(5, 6, 7, 8, 9, 10, 2, 2, 0), noArgument, ""},
};

class ContainerCreation : public WidgetTest, public testing::WithParamInterface<ContainerCase>
{
};

TEST_P(ContainerCreation, SendsTheParentsHandleAndLayoutAndKeepsTheAnswer)
{
  const ContainerCase& row = GetParam();
  // Has to be set up before the row is made, because the constructor itself sends the request.
  makesHandles(row.code);
  PIVerticalFrame parent;
  parent.setObject(nextHandle());
  // The handle was assigned by the test, so the proxy is told that it does not own it.
  parent.setOwnsObject(false);
  std::unique_ptr<PICanvas> made(row.make(&parent));

  // Containers are never named to the host: only the create request goes out.
  EXPECT_EQ(std::vector<int>{row.code}, codes());
  const RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(parent.getObject(), sent.pointer);
  EXPECT_TRUE(sameLayout(row.options, sent.options));
  EXPECT_TRUE(sameLayout(row.options, made->layout()));
  EXPECT_EQ(row.expectedArgument, row.argument(sent));
  EXPECT_NE(nullptr, made->getObject());
  // Shows that the new proxy keeps the host's answer and not a copy of the parent's handle.
  EXPECT_NE(parent.getObject(), made->getObject());
}

TEST_P(ContainerCreation, ANullParentSendsNothingAndLeavesANullHandle)
{
  const ContainerCase& row = GetParam();
  // The host is ready to answer, so the null handle below can only mean that nothing was asked.
  makesHandles(row.code);
  // Must exist before the construction, which is when the warning is raised.
  kelTest::NotifyCapture capture;
  std::unique_ptr<PICanvas> made(row.make(nullptr));
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(nullptr, made->getObject());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages()[0].severity);
}

TEST_P(ContainerCreation, AnUnprocessedRequestLeavesANullHandle)
{
  // This parent is a valid proxy whose own handle is null. The request still goes out, so the
  // constructor tests the parent pointer, not the parent's handle. No answer is registered, which
  // leaves the new handle null.
  PIVerticalFrame parent;
  std::unique_ptr<PICanvas> made(GetParam().make(&parent));
  EXPECT_EQ(1u, callsOf(GetParam().code).size());
  EXPECT_EQ(nullptr, made->getObject());
}

INSTANTIATE_TEST_SUITE_P(PICanvas, ContainerCreation, testing::ValuesIn(CONTAINERS), rowName<ContainerCase>);

TEST_F(WidgetTest, ContainersMadeWithoutArgumentsHaveTheDefaultLayoutAndNoHostObject)
{
  PIVerticalFrame vertical;
  PIHorizontalFrame horizontal;
  PIVerticalMatrix verticalMatrix;
  PIHorizontalMatrix horizontalMatrix;
  PIGroupBox groupBox;
  PISwitcher switcher;
  // The group box also expects flags of 0 here; its PI_FRAME_THICK default belongs to the
  // constructor that takes a parent.
  for (const PICanvas* canvas : std::vector<const PICanvas*>{&vertical, &horizontal, &verticalMatrix,
                                                              &horizontalMatrix, &groupBox, &switcher})
  {
    EXPECT_TRUE(sameLayout(layoutOf(0, 0, 2, 2, 2, 2, 2, 2, 0), canvas->layout()));
    EXPECT_EQ(nullptr, canvas->getObject());
  }
  EXPECT_TRUE(codes().empty());
}

TEST_F(WidgetTest, SwitcherSetCurrentSendsTheIndexAddressAndReturnsTheShownIndex)
{
  makesHandles(PI_SERVERFUNC_CONTAINER_ADDSWITCHER);
  PIVerticalFrame parent;
  parent.setObject(nextHandle());
  parent.setOwnsObject(false);
  PISwitcher switcher(&parent);
  switcher.setOwnsObject(false);
  // No answer is registered for this code yet, so the -1 placed in intValue before sending is what
  // comes back.
  EXPECT_EQ(-1, switcher.setCurrent(4));
  const RecordedRequest sent = host_.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT, sent.code);
  EXPECT_EQ(switcher.getObject(), sent.pointer);
  EXPECT_EQ(-1, sent.intValue);

  int seen = 0;
  host_.answerRecord<PI_DATA_POINTER_POINTER_AND_INT>(PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT,
                                                      [&seen](PI_DATA_POINTER_POINTER_AND_INT& r) -> void* {
                                                        // The request carries only the address of the index,
                                                        // so the value is read here, while setCurrent() is
                                                        // still running.
                                                        seen = *static_cast<int*>(r.pointer2);
                                                        r.intValue = 1; // out of range: the shown child stays
                                                        return nullptr;
                                                      });
  // The wanted index goes out through pointer2 and the shown one returns in intValue: 9 is asked
  // for, the host reports 1, and 1 is the result.
  EXPECT_EQ(1, switcher.setCurrent(9));
  EXPECT_EQ(9, seen);

  PISwitcher unmade;
  // Drops the switcher requests sent above, so the empty list below speaks for the unmade switcher
  // alone. With a null handle, setCurrent() answers -1 without asking the host.
  host_.clearRequests();
  EXPECT_EQ(-1, unmade.setCurrent(0));
  EXPECT_TRUE(codes().empty());
}

TEST_F(WidgetTest, EveryFoxAccessorAnswersNull)
{
  // Gives the proxies a non-null handle, so a null from an accessor cannot be put down to a
  // missing host object.
  char object;
  PIVerticalFrame vertical;
  PIHorizontalFrame horizontal;
  PIVerticalMatrix verticalMatrix;
  PIHorizontalMatrix horizontalMatrix;
  PIGroupBox groupBox;
  PISwitcher switcher;
  for (PIObject* proxy : std::vector<PIObject*>{&vertical, &horizontal, &verticalMatrix, &horizontalMatrix,
                                                 &groupBox, &switcher})
  {
    proxy->setObject(&object);
    proxy->setOwnsObject(false);
  }
  EXPECT_EQ(nullptr, vertical.getFoxVerticalFrame());
  EXPECT_EQ(nullptr, horizontal.getFoxHorizontalFrame());
  EXPECT_EQ(nullptr, verticalMatrix.getFoxMatrix());
  EXPECT_EQ(nullptr, horizontalMatrix.getFoxMatrix());
  EXPECT_EQ(nullptr, groupBox.getFoxGroupBox());
  EXPECT_EQ(nullptr, switcher.getFoxSwitcher());
  // Six accessors were called above, and each sends one such request.
  EXPECT_EQ(6u, callsOf(PI_SERVERFUNC_ENGINE_REGISTERVERSION).size());
  EXPECT_EQ(std::string("This is a deprecated function.  It will not work in ORVANE 10.  Please use only PIGUI calls, "
                        "or only FOX calls -- do not mix-and-match calls between FOX and PIGUI at a sub-dialog box "
                        "level."),
            GETFOX_DEPRECATED_MSG);
}

}
