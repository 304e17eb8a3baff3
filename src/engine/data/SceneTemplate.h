#pragma once

#include <memory>
#include <string>

#include "engine/data/Asset.h"

namespace engine {

class GameObject;
class Transform;

// A fragment of a scene kept to be built again and again: one root object with its components and children,
// read from a template file. Instantiate() builds a fresh copy.
class SceneTemplate : public Asset {
public:
    // Reads and checks the file: a broken template fails here, not at its first instantiation.
    static std::shared_ptr<SceneTemplate> Load(const std::string& file);
    ~SceneTemplate() override;

    const std::string& file() const { return _file; }
    const void* document() const { return _document.get(); }

private:
    struct Document;
    SceneTemplate() = default;
    std::string _file;
    std::shared_ptr<const Document> _document;
    friend class SceneBuilder;
};

// A copy of the template under `parent` (or at the root of the active scene), alive at once when its
// scene runs. Throws LoadError if the template's data doesn't fit its types; nothing is left behind then.
GameObject& Instantiate(const SceneTemplate& original, Transform* parent = nullptr);

}  // namespace engine
