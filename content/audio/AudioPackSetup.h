#pragma once
// Registers the sound keys (audio/packs.json) as AudioPackClip assets over the clip table.
namespace content {

void RegisterAudioPacks();

}  // namespace content
