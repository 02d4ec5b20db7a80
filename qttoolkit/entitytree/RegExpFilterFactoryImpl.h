#pragma once

#include <string>
#include "kelData/RegExpFilterFactory.h"

namespace kelQt {

/// Makes the data store's category filters match their regular expressions with the toolkit's
/// matcher: case-insensitive Perl-compatible expressions found anywhere in the value.
class RegExpFilterFactoryImpl : public kelData::RegExpFilterFactory
{
public:
  RegExpFilterFactoryImpl();
  ~RegExpFilterFactoryImpl() override;

  /// A new case-insensitive matcher of the expression; null, with an error notice, when it does not compile.
  kelData::RegExpFilterPtr createRegExpFilter(const std::string& expression) override;
};

}
