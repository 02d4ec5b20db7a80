#include "extensions/filesearch/ProtobufInitialization.h"

#include <google/protobuf/generated_message_util.h>
#include "extensions/LintraExtension.h"
#include "kelNotify/Notify.h"

namespace Lintra { namespace Extensions {

const std::string* ProtobufInitialization::protobufEmptyString()
{
  return &google::protobuf::internal::GetEmptyString();
}

void ProtobufInitialization::initializeFrom(const LintraServiceProvider& provider)
{
  adoptEmptyString(provider.protobufEmptyString());
}

void ProtobufInitialization::adoptEmptyString(const std::string* hostEmptyString)
{
  // The runtime's empty string is one object at a fixed address (see the class comment): there is nothing to set,
  // and a host whose string is another object runs another runtime, whose messages this library would misread.
  if (hostEmptyString != protobufEmptyString())
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "The host's protocol-buffer library is not the one this extension uses: messages passed between them may "
         "be read wrongly"
      << std::endl;
}

} }
