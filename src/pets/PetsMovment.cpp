/*
 * Walks the object toward a randomly drawn spot, covering at most speed times the frame time per
 * step. Once it is near, waitTime runs down over the following steps, and then a new spot is
 * drawn. Start supplies the first spot and the first wait.
 */
#include "pets/PetsMovment.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Random.h"

namespace hatchery {

namespace {
// At most maxDelta toward the target, never past it.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  const float dx = target.x - current.x, dy = target.y - current.y;
  const float squared = dx * dx + dy * dy;
  // The zero test also keeps the division below from dividing by zero when the object already
  // stands on the target.
  if (squared == 0 || (maxDelta >= 0 && squared <= maxDelta * maxDelta)) return target;
  const float distance = std::sqrt(squared);
  // From (0, 0) toward (3, 4) with maxDelta 1 the distance is 5, giving (0.6, 0.8).
  return {current.x + dx / distance * maxDelta, current.y + dy / distance * maxDelta};
}

float Distance(Vector2 a, Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

void PetsMovment::DrawSpot() { randomSpot = Random::Range(0, static_cast<int>(moveSpot.size())); }

void PetsMovment::Start() {
  waitTime = startWaitTime;
  DrawSpot();
}

void PetsMovment::FixedUpdate() {
  const Vector3 spot3 =
      RequireField(moveSpot.at(static_cast<std::size_t>(randomSpot)), "moveSpot").WorldPosition();
  const Vector2 spot{spot3.x, spot3.y};
  Transform& t = gameObject().transform;
  const Vector3 world = gameObject().WorldPosition();
  const Vector2 moved = MoveTowards({world.x, world.y}, spot, speed * Time::deltaTime());
  // The position is in world space; the parent's offset stays as it is.
  t.localPosition = {moved.x - (world.x - t.localPosition.x), moved.y - (world.y - t.localPosition.y),
                     -(world.z - t.localPosition.z)};
  if (Distance(moved, spot) < 0.2f) {
    if (waitTime <= 0) {
      // The draw does not exclude the current spot; if it comes up again, the object waits there
      // once more.
      DrawSpot();
      waitTime = startWaitTime;
    } else {
      waitTime -= Time::deltaTime();
    }
  }
}

}  // namespace hatchery
