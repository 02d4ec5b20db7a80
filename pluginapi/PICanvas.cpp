#include "pluginapi/PICanvas.h"

#include "pluginapi/PIDataRecords.h"

namespace PIGUI
{

const char* const GETFOX_DEPRECATED_MSG =
  "This is a deprecated function.  It will not work in ORVANE 10.  Please use only PIGUI calls, or only FOX calls "
  "-- do not mix-and-match calls between FOX and PIGUI at a sub-dialog box level.";

PICanvas::PICanvas(int flags, int width, int height, int pl, int pr, int pt, int pb, int hs, int vs)
  : PIWindow(flags, width, height, pl, pr, pt, pb, hs, vs)
{
}

PICanvas::PICanvas()
  : PICanvas(PI_ALL_NORMAL, 0, 0, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_PAD, PI_DEFAULT_SPACING,
             PI_DEFAULT_SPACING)
{
}

void PICanvas::mapFunction(FunctorTwoParams__* callbackFunc)
{
  PIWindow::mapFunction(callbackFunc);
}

PIVerticalFrame::PIVerticalFrame() = default;

PIVerticalFrame::PIVerticalFrame(PICanvas* parent, int flags, int width, int height, int pl, int pr, int pt, int pb,
                                 int hs, int vs)
  : PICanvas(flags, width, height, pl, pr, pt, pb, hs, vs)
{
  PI_DATA_POINTER_AND_OPTS record;
  createIn(parent, PI_SERVERFUNC_CONTAINER_ADDVERTICALFRAME, record);
}

FX::FXVerticalFrame* PIVerticalFrame::getFoxVerticalFrame()
{
  return foxWidget<FX::FXVerticalFrame>(getObject());
}

PIHorizontalFrame::PIHorizontalFrame() = default;

PIHorizontalFrame::PIHorizontalFrame(PICanvas* parent, int flags, int width, int height, int pl, int pr, int pt,
                                     int pb, int hs, int vs)
  : PICanvas(flags, width, height, pl, pr, pt, pb, hs, vs)
{
  PI_DATA_POINTER_AND_OPTS record;
  createIn(parent, PI_SERVERFUNC_CONTAINER_ADDHORIZONTALFRAME, record);
}

FX::FXHorizontalFrame* PIHorizontalFrame::getFoxHorizontalFrame()
{
  return foxWidget<FX::FXHorizontalFrame>(getObject());
}

PIVerticalMatrix::PIVerticalMatrix() = default;

PIVerticalMatrix::PIVerticalMatrix(PICanvas* parent, int numRows, int flags, int width, int height, int pl, int pr,
                                   int pt, int pb, int hs, int vs)
  : PICanvas(flags, width, height, pl, pr, pt, pb, hs, vs)
{
  PI_DATA_POINTER_AND_INT record;
  record.intValue = numRows;
  createIn(parent, PI_SERVERFUNC_CONTAINER_ADDVERTICALMATRIX, record);
}

FX::FXMatrix* PIVerticalMatrix::getFoxMatrix()
{
  return foxWidget<FX::FXMatrix>(getObject());
}

PIHorizontalMatrix::PIHorizontalMatrix() = default;

PIHorizontalMatrix::PIHorizontalMatrix(PICanvas* parent, int numCols, int flags, int width, int height, int pl,
                                       int pr, int pt, int pb, int hs, int vs)
  : PICanvas(flags, width, height, pl, pr, pt, pb, hs, vs)
{
  PI_DATA_POINTER_AND_INT record;
  record.intValue = numCols;
  createIn(parent, PI_SERVERFUNC_CONTAINER_ADDHORIZONTALMATRIX, record);
}

FX::FXMatrix* PIHorizontalMatrix::getFoxMatrix()
{
  return foxWidget<FX::FXMatrix>(getObject());
}

PIGroupBox::PIGroupBox() = default;

PIGroupBox::PIGroupBox(PICanvas* parent, const char* title, int flags, int width, int height, int pl, int pr, int pt,
                       int pb, int hs, int vs)
  : PICanvas(flags, width, height, pl, pr, pt, pb, hs, vs)
{
  PI_DATA_POINTER_AND_STRING record;
  record.text = title ? title : "";
  createIn(parent, PI_SERVERFUNC_CONTAINER_ADDGROUPBOX, record);
}

FX::FXGroupBox* PIGroupBox::getFoxGroupBox()
{
  return foxWidget<FX::FXGroupBox>(getObject());
}

PISwitcher::PISwitcher() = default;

PISwitcher::PISwitcher(PICanvas* parent, int flags, int width, int height, int pl, int pr, int pt, int pb)
  : PICanvas(flags, width, height, pl, pr, pt, pb, PI_DEFAULT_SPACING, PI_DEFAULT_SPACING)
{
  PI_DATA_POINTER_AND_OPTS record;
  createIn(parent, PI_SERVERFUNC_CONTAINER_ADDSWITCHER, record);
}

int PISwitcher::setCurrent(int whichFrame)
{
  PI_DATA_POINTER_POINTER_AND_INT record;
  record.intValue = -1;
  if (!isUsable())
    return record.intValue;
  record.pointer = getObject();
  record.pointer2 = &whichFrame;
  handle(PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT, &record);
  return record.intValue;
}

FX::FXSwitcher* PISwitcher::getFoxSwitcher()
{
  return foxWidget<FX::FXSwitcher>(getObject());
}

}
