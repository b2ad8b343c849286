// The checks on the names a board's pieces show: a name a teacher would sign has no
// abbreviation ("K.P."), no bare number ("Krasnoyarsk (south) 1"), no apostrophe standing for
// a transliterated letter ("Primor'ye", "Ta`izz"), and no two pieces of a board share one.
// An apostrophe of elision ("Côte-d'Or", "L'Aquila"), before a capital ("N'Djamena") or of a
// possessive ("Hawke's Bay"), or the letter ng' ("Murang'a") is part of the usual spelling and
// passes.
#pragma once

#include <string>
#include <vector>

namespace boardtool {

// What is wrong with one name; empty when it is sound.
std::vector<std::string> nameFaults(const std::string& name);

// The faults of every piece's name on a board, each naming the piece.
std::vector<std::string> pieceNameFailures(const std::vector<std::string>& names);

}  // namespace boardtool
