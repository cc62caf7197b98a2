#pragma once
// The player's pieces as the equipment lists show them: by rank, highest first, then by kind.
#include <string>
#include <utility>
#include <vector>

class EquipmentDatabase;

using OwnedPiece = std::pair<EquipmentDatabase*, std::string>;

// Every owned piece of every kind, kinds in registry order and ids in stored order.
std::vector<OwnedPiece> OwnedPieces();
// The same, sorted for the lists.
std::vector<OwnedPiece> SortedPieces();
