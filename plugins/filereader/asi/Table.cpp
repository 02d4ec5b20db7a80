#include "plugins/filereader/asi/Table.h"

namespace AsiInterface
{

Table::Table(const std::string& name, Entity* hostEntity) : name_(name), hostEntity_(hostEntity) {}

}
