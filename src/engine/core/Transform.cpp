/*
 * Stores position, rotation and scale relative to the parent and derives world values from them
 * through the parent chain. Setters write the local values and call Invalidate, which marks the
 * whole subtree; localToWorldMatrix rebuilds a marked matrix when it is next asked for.
 * World-space setters convert into the parent's space first, then go through the local ones.
 * SetParent changes the parent pointer and both child lists together, and sibling order is the
 * order of those lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

glm::quat FromEulerDegrees(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

glm::vec3 ToEulerDegrees(const glm::quat& rotation) {
    glm::vec3 degrees = glm::degrees(glm::eulerAngles(rotation));
    // Report angles in [0, 360) like a designer writes them.
    for (int i = 0; i < 3; ++i) {
        // One added turn is enough because glm's angles lie within 180 degrees of zero: -90
        // becomes 270, while 90 becomes 450 and wraps back to 90.
        degrees[i] = std::fmod(degrees[i] + 360.0f, 360.0f);
        // Rounding noise just under a full turn reads as 0: -0.0001 would otherwise show as about
        // 359.9999.
        if (degrees[i] > 359.9995f) {
            degrees[i] = 0.0f;
        }
    }
    return degrees;
}

}  // namespace

void Transform::SetLocalPosition(const glm::vec3& value) {
    _localPosition = value;
    Invalidate();
}

void Transform::SetLocalRotation(const glm::quat& value) {
    // Kept at unit length, since mat4_cast gives a pure rotation only for a unit quaternion.
    _localRotation = glm::normalize(value);
    Invalidate();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    _localScale = value;
    Invalidate();
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEulerDegrees(_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEulerDegrees(degrees));
}

glm::vec3 Transform::position() const {
    const glm::mat4& world = localToWorldMatrix();
    return glm::vec3(world[3]);
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    return _parent != nullptr ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEulerDegrees(rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEulerDegrees(degrees));
}

// Multiplies scales axis by axis and ignores rotations, so under a rotated, unevenly scaled chain
// it only approximates the scaling in the world matrix.
glm::vec3 Transform::lossyScale() const {
    return _parent != nullptr ? _parent->lossyScale() * _localScale : _localScale;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        // Read right to left: scale, then rotate, then move. With position (5, 0, 0), no rotation
        // and scale 2, the local point (1, 0, 0) lands at (7, 0, 0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1.0f), _localScale);
        _world = _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) {
        return;
    }
    // Starts at newParent itself, so parenting to itself is refused too. Runs before anything
    // changes, so a throw leaves the hierarchy as it was.
    for (Transform* t = newParent; t != nullptr; t = t->_parent) {
        if (t == this) {
            throw GameError("Can't parent " + _gameObject->name() + " under its own descendant");
        }
    }
    // Read before relinking, because these getters go through _parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();

    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    _parent = newParent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    if (worldPositionStays) {
        glm::vec3 parentScale = _parent != nullptr ? _parent->lossyScale() : glm::vec3(1.0f);
        // The sign is put back after dividing by the absolute scale: world 6 under parent -2 gives
        // 6 / 2 * -1 = -3. On an axis where the parent's scale is 0, the lower bound avoids
        // dividing by zero and the sign makes the result 0.
        _localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
        _localRotation = _parent != nullptr ? glm::inverse(_parent->rotation()) * worldRotation : worldRotation;
        _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    // Also needed when the local values were kept, since the same values give another world matrix
    // under a new parent.
    Invalidate();
    _gameObject->OnParentChanged();
}

Transform* Transform::GetChild(size_t index) const {
    if (index >= _children.size()) {
        throw GameError(_gameObject->name() + " has no child " + std::to_string(index) + " (it has " +
                        std::to_string(_children.size()) + ")");
    }
    return _children[index];
}

int32_t Transform::GetSiblingIndex() const {
    if (_parent == nullptr) {
        return _gameObject->RootIndex();
    }
    auto& siblings = _parent->_children;
    return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index counts the other siblings only: in [A, B, C], moving
    // A to 2 or to 9 gives [B, C, A].
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Goes down one name per round and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Goes through the whole subtree even where it is already dirty, so that version() changes with
// every call and not just with the first since the matrix was read.
void Transform::Invalidate() {
    _version = ++_latestVersion;
    _dirty = true;
    for (Transform* child : _children) {
        child->Invalidate();
    }
}

}  // namespace engine
