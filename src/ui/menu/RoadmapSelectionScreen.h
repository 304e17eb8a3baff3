/*
 * Declares a screen that reports the player's choice instead of acting on it: callers listen to
 * one observable for the chosen roadmap's name and another for going back. Both are returned as
 * references to members of the screen, so they are valid only while it exists.
 */
#pragma once

#include <string>

#include "common/state_machine/DisposablesCache.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IRoadmapSelectionScreen.h"

namespace engine {
class Button;
}

namespace clamber {

// The choice between the two roadmaps the player walks.
class RoadmapSelectionScreen : public ABaseScreen, public IRoadmapSelectionScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    engine::Task<> InitializeAsync() override;

    engine::IObservable<engine::Unit>& OnBack() override { return _onBack; }
    engine::IObservable<std::string>& OnRoadmapRequest() override { return _onSelectRoadmap; }

private:
    engine::Button* _backButton = nullptr;
    engine::Button* _jungleButton = nullptr;
    engine::Button* _snowButton = nullptr;

    DisposablesCache _subscriptions;
    engine::Subject<engine::Unit> _onBack;
    engine::Subject<std::string> _onSelectRoadmap;
};

}  // namespace clamber
