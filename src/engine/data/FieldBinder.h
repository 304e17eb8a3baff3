#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/data/Asset.h"
#include "engine/data/Color.h"
#include "engine/data/EnumNames.h"

namespace engine {

// What a reference field accepts: a type's name for messages and a check of a candidate.
template <class Base>
struct ReferenceType {
    std::string_view typeName;
    bool (*matches)(Base*);
};

// Visits the designer-set fields of a component, data asset or value record by name. Loading from a scene
// file, writing one out and validating all go through the same Bind(FieldBinder&) of each type:
//   void Bind(engine::FieldBinder& binder) override { binder.Field("_speed", _speed); binder.Field("_target", _target);
//   }
// A field missing from the data keeps the value the code assigned.
class FieldBinder {
public:
    virtual ~FieldBinder() = default;

    template <class T>
    void Field(std::string_view name, T& value);
    // A whole number that may not be below `least`: loading a smaller one fails with "should be at least
    // <least>[ <unit>], found <value>".
    void FieldAtLeast(std::string_view name, int32_t& value, int32_t least, std::string_view unit = {});

    // True while loading values into the object, false while reading them out of it.
    virtual bool loading() const = 0;

    virtual void Value(bool& value) = 0;
    virtual void Value(int32_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(glm::vec2& value) = 0;
    virtual void Value(glm::vec3& value) = 0;
    virtual void Value(Color& value) = 0;
    // Written as Euler degrees: a number (about z) or [x, y, z].
    virtual void Rotation(glm::quat& value) = 0;
    virtual void Enum(int32_t& raw, std::span<const EnumName> names, std::string_view typeName) = 0;

    virtual bool BeginField(std::string_view name) = 0;
    virtual void EndField() = 0;
    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    // Returns the element count to bind: the data's when loading, `currentSize` when writing.
    virtual size_t BeginList(size_t currentSize) = 0;
    virtual void BeginElement(size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;

    virtual void ObjectReference(GameObject*& target) = 0;
    virtual void ComponentReference(Component*& target, const ReferenceType<Component>& type) = 0;
    virtual void AssetReference(std::shared_ptr<Asset>& target, const ReferenceType<Asset>& type) = 0;

    // Refuses the data being loaded, naming the field being bound: for values a type can't work with even
    // though their kind is right (a spline of one point).
    [[noreturn]] virtual void Fail(const std::string& problem) const = 0;
};

template <class T>
concept BindableRecord = requires(T& value, FieldBinder& binder) {
    value.Bind(binder);
};

inline void BindValue(FieldBinder& binder, bool& value) {
    binder.Value(value);
}
inline void BindValue(FieldBinder& binder, int32_t& value) {
    binder.Value(value);
}
inline void BindValue(FieldBinder& binder, float& value) {
    binder.Value(value);
}
inline void BindValue(FieldBinder& binder, std::string& value) {
    binder.Value(value);
}
inline void BindValue(FieldBinder& binder, glm::vec2& value) {
    binder.Value(value);
}
inline void BindValue(FieldBinder& binder, glm::vec3& value) {
    binder.Value(value);
}
inline void BindValue(FieldBinder& binder, Color& value) {
    binder.Value(value);
}
inline void BindValue(FieldBinder& binder, glm::quat& value) {
    binder.Rotation(value);
}
inline void BindValue(FieldBinder& binder, GameObject*& value) {
    binder.ObjectReference(value);
}

inline void BindValue(FieldBinder& binder, Transform*& value) {
    GameObject* object = value != nullptr ? &value->gameObject() : nullptr;
    binder.ObjectReference(object);
    value = object != nullptr ? &object->transform() : nullptr;
}

template <NamedEnum E>
void BindValue(FieldBinder& binder, E& value) {
    auto raw = static_cast<int32_t>(value);
    binder.Enum(raw, EnumNames(E{}), TypeName<E>());
    value = static_cast<E>(raw);
}

template <BindableRecord T>
void BindValue(FieldBinder& binder, T& value) {
    binder.BeginRecord();
    value.Bind(binder);
    binder.EndRecord();
}

// A reference to a component, or to an interface that components implement.
template <class T>
requires(std::is_class_v<T> && !std::is_same_v<T, GameObject> &&
         !std::is_same_v<T, Transform>) void BindValue(FieldBinder& binder, T*& value) {
    static const ReferenceType<Component> type{TypeName<T>(),
                                               [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }};
    Component* component = value != nullptr ? dynamic_cast<Component*>(value) : nullptr;
    binder.ComponentReference(component, type);
    value = component != nullptr ? dynamic_cast<T*>(component) : nullptr;
}

// A Ref field takes the same data as a plain reference to its target: an object or a component. A transform is
// no Ref target (it never reads null); refer to its object instead.
template <class T>
requires(!std::is_same_v<T, Transform>) void BindValue(FieldBinder& binder, Ref<T>& value) {
    T* target = value.get();
    BindValue(binder, target);
    if (binder.loading()) {
        value = target;
    }
}

template <class T>
requires std::is_base_of_v<Asset, T>
void BindValue(FieldBinder& binder, std::shared_ptr<T>& value) {
    static const ReferenceType<Asset> type{TypeName<T>(), [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; }};
    std::shared_ptr<Asset> asset = value;
    binder.AssetReference(asset, type);
    value = std::dynamic_pointer_cast<T>(asset);
}

template <class T>
void BindValue(FieldBinder& binder, std::vector<T>& list) {
    size_t count = binder.BeginList(list.size());
    if (binder.loading()) {
        list.resize(count);
    }
    for (size_t i = 0; i < count; ++i) {
        binder.BeginElement(i);
        if constexpr (std::is_same_v<T, bool>) {
            bool element = list[i];
            BindValue(binder, element);
            list[i] = element;
        } else {
            BindValue(binder, list[i]);
        }
        binder.EndElement();
    }
    binder.EndList();
}

template <class T>
void FieldBinder::Field(std::string_view name, T& value) {
    if (BeginField(name)) {
        BindValue(*this, value);
        EndField();
    }
}

inline void FieldBinder::FieldAtLeast(std::string_view name, int32_t& value, int32_t least, std::string_view unit) {
    if (!BeginField(name)) {
        return;
    }
    Value(value);
    if (loading() && value < least) {
        std::string problem = "should be at least " + std::to_string(least);
        if (!unit.empty()) {
            problem.append(" ").append(unit);
        }
        Fail(problem + ", found " + std::to_string(value));
    }
    EndField();
}

}  // namespace engine
