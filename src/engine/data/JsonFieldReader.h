#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/AssetResolver.h"
#include "engine/data/FieldBinder.h"

namespace engine {

// Loads designer fields from a JSON object: each Bind() call pulls the named keys, and a key that no
// Bind() asked for is an error, as is a value of the wrong kind. Errors are LoadErrors naming the file,
// the object and the field path ("EdgeCollider2D._points[3]").
class JsonFieldReader : public FieldBinder {
public:
    using ObjectLookup = std::function<GameObject*(std::string_view idPath)>;

    JsonFieldReader(const nlohmann::json& node, std::string file, std::string where, std::string owner,
                    ObjectLookup objects, IAssetResolver* assets);

    // Binds `bind` against the node and then rejects keys it never asked for (except `ignored` ones).
    template <class Bind>
    void Read(Bind&& bind, std::initializer_list<std::string_view> ignored) {
        bind(*this);
        RejectUnknownKeys(ignored);
    }

    bool loading() const override { return true; }
    void Value(bool& value) override;
    void Value(int32_t& value) override;
    void Value(float& value) override;
    void Value(std::string& value) override;
    void Value(glm::vec2& value) override;
    void Value(glm::vec3& value) override;
    void Value(Color& value) override;
    void Rotation(glm::quat& value) override;
    void Enum(int32_t& raw, std::span<const EnumName> names, std::string_view typeName) override;
    bool BeginField(std::string_view name) override;
    void EndField() override;
    void BeginRecord() override;
    void EndRecord() override;
    size_t BeginList(size_t currentSize) override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void EndList() override;
    void ObjectReference(GameObject*& target) override;
    void ComponentReference(Component*& target, const ReferenceType<Component>& type) override;
    void AssetReference(std::shared_ptr<Asset>& target, const ReferenceType<Asset>& type) override;

    [[noreturn]] void Fail(const std::string& problem) const override;
    // The value of the field being bound, for shapes no Value() covers.
    const nlohmann::json& Current() const { return *_frames.back().node; }
    // A number that fits a float; anything else fails naming the field.
    float Number(const nlohmann::json& value) const;

private:
    struct Frame {
        const nlohmann::json* node;
        std::string label;
        std::vector<std::string> consumed;
    };

    void RejectUnknownKeys(std::initializer_list<std::string_view> ignored);
    GameObject* ResolveObject(const nlohmann::json& reference);

    std::vector<Frame> _frames;
    std::string _file;
    std::string _where;
    ObjectLookup _objects;
    IAssetResolver* _assets;
};

// Reads a JSON file; a syntax error is a LoadError naming the file, line and column.
nlohmann::json ReadJsonFile(const std::string& path);

}  // namespace engine
