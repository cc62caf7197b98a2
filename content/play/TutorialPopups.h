#pragma once
// The play scene's popups the first-stage tutorial opens: "DescriptionExp", the bubble under the
// experience bar, put under the scene's popup host.
namespace engine {
class GameObject;
}

namespace content::play {

void BuildTutorialPopups(engine::GameObject& popups);

}  // namespace content::play
