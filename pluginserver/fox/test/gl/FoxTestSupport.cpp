// The message maps of the toolkit test helpers, defined once for the programs whose tests use them.
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

namespace PIFoxTest
{

FXDEFMAP(WaitLimit) WaitLimitMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, WaitLimit::ID_LIMIT, WaitLimit::onLimit),
};
FXIMPLEMENT(WaitLimit, FX::FXObject, WaitLimitMap, ARRAYNUMBER(WaitLimitMap))

FXDEFMAP(ModalDismisser) ModalDismisserMap[] = {
  FXMAPFUNC(FX::SEL_TIMEOUT, ModalDismisser::ID_DISMISS, ModalDismisser::onDismiss),
};
FXIMPLEMENT(ModalDismisser, FX::FXObject, ModalDismisserMap, ARRAYNUMBER(ModalDismisserMap))

}
