/*
 * Holds the count of running loads and the loading screen they share, which is fetched on first
 * use.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "scenes/ISpecialSceneProvider.h"
#include "ui/framework/ILoadingScreen.h"
#include "ui/framework/ILoadingScreenService.h"

namespace clamber {

class LoadingScreenService : public ILoadingScreenService {
public:
    void Construct(std::shared_ptr<ISpecialSceneProvider> specialSceneProvider);

    engine::Task<> StartLoading() override;
    engine::Task<> StopLoading() override;

    int32_t counter() const { return _counter; }
    bool onScreen() const { return _onScreen; }

private:
    engine::Task<> UpdateState();
    engine::Task<> Show();
    engine::Task<> Hide();

    // Starts minus stops: an unmatched start keeps the screen up.
    int32_t _counter = 0;
    // The last order given to the screen; its animation may still be running.
    bool _onScreen = false;
    ILoadingScreen* _loadingScreen = nullptr;
    bool _fetching = false;
    std::shared_ptr<ISpecialSceneProvider> _specialSceneProvider;
};

}  // namespace clamber
