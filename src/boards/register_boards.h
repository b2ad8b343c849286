// Registers every board class name (pieces, drag controllers, completion monitors) from the
// catalogue: each name is one row that builds the shared role with its board's parameters.
#pragma once

namespace pa {
class Registry;
}

namespace pa::boards {
void registerBoards(Registry& registry);
}
