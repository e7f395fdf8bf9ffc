#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/data/Fields.h"

namespace throng {

/// Shared data that is loaded by name. There is one mutable instance per name, owned by the AssetDatabase.
class Asset : public Tracked, public Describable {
public:
    /// Tells a Ref field that what data writes for it is a name and not a path.
    using AssetTag = void;

    /// The file's name without folder or extension; for a piece of a file, the piece's name.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// What it is loaded by: "Materials/Blue". Empty for one made at run time or written inline.
    const std::string& Path() const { return _path; }

private:
    friend class AssetLoader;

    std::string _name;
    std::string _path;
    bool _isReferredToByData = false;
    bool _isReleased = false;
};

}  // namespace throng
