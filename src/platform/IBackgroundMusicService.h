#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace clamber {

// The music behind the game: "1" on the jungle roadmap, "2" on the snow roadmap and in the menu.
class IBackgroundMusicService {
public:
    virtual ~IBackgroundMusicService() = default;

    // Loads the music scene and starts the menu's music.
    virtual engine::Task<> Enable() = 0;
    // Switches to the track of that id; the one playing already plays on.
    virtual void PlayMusic(const std::string& musicId) = 0;
};

}  // namespace clamber
