#pragma once

namespace engine {

class Component;
class GameObject;
class IObjectResolver;

// Calls Construct, with services of `resolver`'s scope, on every registered component of `object` and its
// descendants (inactive ones too) whose type has one, parents before children and in component order. A
// component is injected once: one already injected (by an earlier call, from any scope) is left alone.
void InjectGameObject(IObjectResolver& resolver, GameObject& object);

// Calls Construct on this one component, if its registered type has one; its object's other components and
// children are left alone.
void InjectComponent(IObjectResolver& resolver, Component& component);

}  // namespace engine
