/*
 * Turns the state of one named object into JSON text, one line per physics step. After the step's
 * reports the object is looked up afresh, its line is built in a string by the append helpers, and
 * the result goes to the stream given at construction. No object is remembered between steps, so a
 * step in which none is found leaves a gap in the output.
 */
#include "player/movement/MovementTrace.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/StickyMovementController.h"

namespace clamber {
namespace {

void AppendNumber(std::string& out, float value) {
    // JSON has no NaN or infinity, so these become null and the line still parses.
    if (std::isfinite(value)) {
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else {
        out += "null";
    }
}

void AppendVector(std::string& out, glm::vec2 v) {
    out += '[';
    AppendNumber(out, v.x);
    out += ',';
    AppendNumber(out, v.y);
    out += ']';
}

void AppendString(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

// The stream is held by reference, so it must outlive this object.
MovementTrace::MovementTrace(std::string objectName, std::ostream& out)
    : _objectName(std::move(objectName)), _out(out) {}

engine::GameObject* MovementTrace::Find() const {
    // Looked up every step: the object may come and go with scenes.
    for (const auto& scene : engine::Engine::Current().scenes().scenes()) {
        for (const auto& object : scene->objects()) {
            // An object already marked for destruction is passed over, so another of the same name
            // can be found in its place.
            if (object->name() == _objectName && !object->destroyRequested()) {
                return object.get();
            }
        }
    }
    return nullptr;
}

std::string MovementTrace::Line(const engine::GameObject& object) {
    std::string line;
    fmt::format_to(std::back_inserter(line), "{{\"step\":{},\"t\":", engine::Time::fixedStepCount());
    AppendNumber(line, static_cast<float>(engine::Time::fixedTime()));
    line += ",\"pos\":";
    auto* body = object.GetComponent<engine::Rigidbody2D>();
    AppendVector(line, body != nullptr ? body->position() : glm::vec2(object.transform().position()));
    if (auto* controller = object.GetComponent<StickyMovementController>()) {
        line += ",\"state\":\"";
        line += engine::EnumToString(controller->State());
        line += "\",\"normal\":";
        AppendVector(line, controller->GroundNormal());
        line += ",\"collider\":";
        if (engine::Collider2D* collider = controller->CurrentCollider()) {
            AppendString(line, collider->gameObject().name());
        } else {
            line += "null";
        }
    }
    line += '}';
    return line;
}

void MovementTrace::OnPhysicsReports() {
    if (engine::GameObject* object = Find()) {
        _out << Line(*object) << '\n';
    }
}

}  // namespace clamber
