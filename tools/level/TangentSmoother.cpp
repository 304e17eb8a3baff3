/*
 * Recomputes the spline tangents of one scene file and writes back only the numbers that differ.
 * The file is held in two forms: the built scene, whose splines do the smoothing, and an editor
 * over the source text, with SceneEntries giving the JSON pointer that leads from one to the
 * other. Each spline's points are copied, smoothed and compared, and the differences go to the
 * editor. The file itself is replaced once, after all splines are done, so an exception before
 * that leaves it untouched.
 */
#include "TangentSmoother.h"

#include <charconv>
#include <vector>

#include "JsonSourceEditor.h"
#include "LevelFile.h"
#include "LevelSession.h"
#include "Report.h"
#include "SceneEntries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/geometry/Spline2dController.h"

namespace clamber {
namespace {

using ordered_json = nlohmann::ordered_json;

// The shortest number that reads back as the same float, so a second smoothing finds nothing to change.
ordered_json FloatValue(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof(text), value);
    // Going through text keeps the short form: 0.1f becomes 0.1, where converting the float
    // straight to a double would give 0.10000000149011612. The value must be finite, as JSON has
    // no number for infinity or NaN and the parse would throw.
    return ordered_json::parse(std::string(text, written.ptr));
}

bool IsNumberPair(const ordered_json& value) {
    return value.is_array() && value.size() >= 2 && value[0].is_number() && value[1].is_number();
}

// Writes one handle of a point; returns whether it changed.
bool WriteTangent(JsonSourceEditor& editor, const std::string& point, const char* key, glm::vec2 before,
                  glm::vec2 after) {
    // An exact comparison: the smallest difference counts as a change, and an equal tangent leaves
    // its text alone.
    if (before == after) {
        return false;
    }
    std::string member = JsonSourceEditor::Child(point, key);
    // Has must be asked first, because looking up a missing member with at() throws. A member that
    // is absent or isn't a pair of numbers is written as a whole below.
    if (editor.Has(member) && IsNumberPair(editor.Original().at(ordered_json::json_pointer(member)))) {
        // Number by number, so the list keeps its layout.
        for (size_t axis = 0; axis < 2; ++axis) {
            if (before[static_cast<int>(axis)] != after[static_cast<int>(axis)]) {
                editor.Replace(JsonSourceEditor::Child(member, axis), FloatValue(after[static_cast<int>(axis)]));
            }
        }
    } else {
        editor.SetMember(point, key, ordered_json::array({FloatValue(after.x), FloatValue(after.y)}));
    }
    return true;
}

}  // namespace

int TangentSmoother::Run(LevelSession& session, const std::string& file, Report& report) {
    std::string text = LevelFile::Read(file);
    LevelSession::Loaded loaded(session, session.Build(file));
    JsonSourceEditor editor(file, text);
    SceneEntries entries(editor.Original(), loaded.scene());
    int splines = 0;
    int tangents = 0;
    for (const auto& object : loaded.scene().objects()) {
        for (Spline2dController* spline : object->GetComponents<Spline2dController>()) {
            std::string path = SceneEntries::PathOf(*object);
            std::string pointer = entries.Component(*spline);
            // No pointer means that the component's entry is in a template's file, so there is
            // nothing in this one to edit.
            if (pointer.empty()) {
                report.Say(file, path,
                           "Spline2dController: left alone, it belongs to template " +
                               entries.Object(*object)->templateAddress);
                continue;
            }
            // This has to be a copy taken before the call below, which changes the spline's own
            // points; a reference would show the new values on both sides.
            std::vector<Spline2dPoint> before = spline->Points();
            spline->SmoothTangents();
            const std::vector<Spline2dPoint>& after = spline->Points();
            int changed = 0;
            // The indices serve `before`, `after` and the file's "_points" alike, which relies on
            // smoothing keeping the number and order of the points.
            for (size_t i = 0; i < after.size(); ++i) {
                std::string point = JsonSourceEditor::Child(JsonSourceEditor::Child(pointer, "_points"), i);
                changed += WriteTangent(editor, point, "LeftTangent", before[i].LeftTangent, after[i].LeftTangent);
                changed += WriteTangent(editor, point, "RightTangent", before[i].RightTangent, after[i].RightTangent);
            }
            // Each point has two tangents, so four points with three changes read "3 of 8 tangents
            // smoothed".
            report.Say(file, path,
                       changed == 0 ? "Spline2dController: already smooth"
                                    : "Spline2dController: " + std::to_string(changed) + " of " +
                                          std::to_string(after.size() * 2) + " tangents smoothed");
            ++splines;
            tangents += changed;
        }
    }
    if (editor.Changed()) {
        LevelFile::Replace(file, editor.Result());
    }
    report.Say(file, "",
               std::to_string(splines) + (splines == 1 ? " spline" : " splines") + " smoothed, " +
                   (tangents == 0 ? "nothing changed" : std::to_string(tangents) + " tangents written"));
    return 0;
}

}  // namespace clamber
