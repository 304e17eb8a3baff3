/*
 * Turns presses of the two roadmap buttons into one stream that carries the roadmap's name, and
 * back presses into another. The subscriptions are made after the base class has initialized and
 * capture `this`, so OnDestroy disposes of them. Bind has to fill the button pointers first, as
 * InitializeAsync uses them unchecked.
 */
#include "ui/menu/RoadmapSelectionScreen.h"

#include "content/Roadmaps.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"

namespace clamber {

void RoadmapSelectionScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_backButton", _backButton);
    binder.Field("_jungleButton", _jungleButton);
    binder.Field("_snowButton", _snowButton);
}

void RoadmapSelectionScreen::OnDestroy() {
    _subscriptions.Dispose();
}

engine::Task<> RoadmapSelectionScreen::InitializeAsync() {
    co_await ABaseScreen::InitializeAsync();
    _subscriptions.Add(_backButton->OnClick().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
    _subscriptions.Add(_jungleButton->OnClick().Subscribe(
        [this](const engine::Unit&) { _onSelectRoadmap.OnNext(std::string(Roadmaps::kJungle)); }));
    _subscriptions.Add(_snowButton->OnClick().Subscribe(
        [this](const engine::Unit&) { _onSelectRoadmap.OnNext(std::string(Roadmaps::kSnow)); }));
}

}  // namespace clamber
