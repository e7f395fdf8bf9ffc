#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// The contents of a .txt or .tsv file.
class TextAsset : public Asset {
public:
    std::string Text;
};

}  // namespace throng
