#pragma once

namespace engine {

// Registers the AudioSource component and the asset kind "audio" (a sound clip).
void RegisterAudioTypes();

}  // namespace engine
