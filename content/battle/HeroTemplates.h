#pragma once
namespace content {

// The heroes as the player's fighter ("Hero_<name>"), as companions ("HeroAuto_<name>"), and the
// marker a fallen companion leaves ("HeroAutoReborner").
void RegisterHeroTemplates();

}  // namespace content
