#pragma once
// The older forms of the frame's non-physics paths (animation collection and drains, particle
// motion, the sequence phase's walk, the UI's walks), brought back for a whole run so a bench can
// print the cost before and after in one process. Off in the game; nothing else reads it.
namespace engine {

inline bool legacyFramePaths = false;

}  // namespace engine
