#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent. The world matrix is cached and
// recomputed on demand after a change of this transform or of an ancestor.
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_gameObject; }

    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& value);
    void SetLocalRotation(const glm::quat& value);
    void SetLocalScale(const glm::vec3& value);
    // Euler angles in degrees (x, then y, then z).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    // Rotation only: scale and position don't apply to directions.
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    // Rotation and scale, no position.
    glm::vec3 TransformVector(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const { return glm::inverse(rotation()) * world; }

    Transform* parent() const { return _parent; }
    // Moves this transform under `newParent` (or to the root with nullptr); keeps the world pose unless told not to.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    size_t childCount() const { return _children.size(); }
    // Throws GameError for an index beyond the children.
    Transform* GetChild(size_t index) const;
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by a path of names separated by '/', or nullptr.
    Transform* Find(std::string_view path) const;

    // Changes whenever the world matrix may have changed; lets followers (colliders, renderers) skip work.
    uint64_t version() const { return _version; }
    // The newest version given to any transform: unchanged means no transform anywhere changed.
    static uint64_t latestVersion() { return _latestVersion; }

private:
    friend class Engine;
    void Invalidate();

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::mat4 _world{1.0f};
    mutable bool _dirty = true;
    uint64_t _version = 0;

    static inline uint64_t _latestVersion = 0;
};

}  // namespace engine
