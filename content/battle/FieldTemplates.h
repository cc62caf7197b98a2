#pragma once
// What stands on a stage's ground besides the fighters: breakable crates, talent boxes and trap
// bombs, and the bomb pickup a crate may drop.
//
// Templates (RegisterFieldTemplates):
//   "ItemBomb"        the screen blast pickup, on the "Item" layer like the other pickups.
//   "ItemBox"         a crate that breaks under any hit into one pickup of its drop table (gold
//                     45, meat 20, magnet 12, gem 10, bomb 8, ancient coin 5), now and then with a
//                     piece of equipment, and stands again 50 s after its drop is taken.
//   "TalentSpinBox"   a box that opens the talent wheel when it is hit.
//   "TrapBombEnemy"   a bomb lying on the ground that an enemy sets off: the bomb pickup's blast.
//
// Crates and talent boxes are solid and lie on the "Boss" layer: every weapon of the hero's side
// aims at that layer, while the field clearing before a boss fight (which takes the enemy layers)
// leaves them standing.
namespace engine {
class GameObject;
}

namespace content {

void RegisterFieldTemplates();

// Puts the stage's crates, talent boxes and traps on its map, `half` being the map's half size:
// six crates, two talent boxes and three traps on three rings around the start (at 35, 55 and 75
// hundredths of the way to the map's edge), turned by the stage so that no two maps look alike.
void PlaceFieldObjects(engine::GameObject& map, int stage, float halfWidth, float halfHeight);

}  // namespace content
