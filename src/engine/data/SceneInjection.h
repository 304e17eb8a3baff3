#pragma once

namespace engine {

class GameObject;
class IObjectResolver;

// Calls Construct, with services of `resolver`'s scope, on every registered component of `object` and its
// descendants (inactive ones too) whose type has one, parents before children and in component order.
void InjectGameObject(IObjectResolver& resolver, GameObject& object);

}  // namespace engine
