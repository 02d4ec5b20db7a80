/*
 * Compiles each expression into a matcher of its own and checks it before handing it out, so
 * callers receive either a usable filter or null.
 */
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"

#include <memory>
#include "kelNotify/Notify.h"
#include "qttoolkit/entitytree/RegExpImpl.h"

namespace kelQt {

RegExpFilterFactoryImpl::RegExpFilterFactoryImpl() = default;

RegExpFilterFactoryImpl::~RegExpFilterFactoryImpl() = default;

kelData::RegExpFilterPtr RegExpFilterFactoryImpl::createRegExpFilter(const std::string& expression)
{
  // An empty expression counts as valid and gives a matcher that accepts every text.
  auto matcher = std::make_shared<RegExpImpl>(expression, RegExpImpl::CASE_INSENSITIVE, RegExpImpl::REGEXP);
  if (matcher->isValid())
    return matcher;
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to create regular expression: " << matcher->errors() << "\n";
  return kelData::RegExpFilterPtr();
}

}
