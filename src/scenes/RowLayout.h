#pragma once
#include "platform/engine/GameObject.h"

namespace hatchery::scenes {

// Gives an object another width; its parts keep their places by what they are anchored to: a part
// with equal margins grows or shrinks with it (a wide one, such as a caption) or stays centred (a
// narrow one, such as an icon), a part nearer one side keeps its distance from that side. Parts of
// parts follow.
void SetWidth(GameObject& object, float width);

// Lays a row's buttons out side by side, equally wide, in the order of where they were placed: each
// part that adds a button to the row finds room, however many there are.
void SpreadRow(GameObject& row, float margin = 20, float gap = 20);

}  // namespace hatchery::scenes
