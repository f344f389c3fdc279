// Made by tools/rowworth; do not edit by hand.

#include "engine/RowWorth.h"

namespace engine {

const WorthTable &rowWorth()
{
    static const WorthTable table{};
    return table;
}

} // namespace engine
