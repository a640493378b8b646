#pragma once
// What each shaded face must hold: the header of every glyph, by character code. The faces'
// widths, baselines and placements hang on these, so the generator refuses art that differs.
#include <string>
#include <vector>

#include "tools/shade_encoder.h"

struct ShadeHeaderRow {
    ShadeHeader header;
    std::vector<int> codes;
};

struct ShadeFaceTables {
    std::string name;      // as given to the generator: "small" or "large"
    std::string artPath;   // the pixel art, from the top of the source tree
    std::string tablePath; // the generated glyph table, likewise
    std::string tableName; // the table's C++ name
    std::vector<ShadeHeaderRow> headers;
};

const ShadeFaceTables& SmallShadeFaceTables();
const ShadeFaceTables& LargeShadeFaceTables();
// nullptr for an unknown name.
const ShadeFaceTables* FindShadeFaceTables(const std::string& name);
