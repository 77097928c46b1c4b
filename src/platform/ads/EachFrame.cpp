#include "platform/ads/EachFrame.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"

namespace hatchery::ads {
namespace {
// Never destroyed: stand-ins held in statics leave it at exit, in any order.
std::vector<EachFrame*>& Live() {
  static auto* live = new std::vector<EachFrame*>;
  return *live;
}
}  // namespace

EachFrame::EachFrame() {
  static const bool pumping = [] {
    Engine::Get().AddPump([] {
      for (EachFrame* standIn : std::vector(Live())) standIn->Tick();
    });
    return true;
  }();
  (void)pumping;
  Live().push_back(this);
}

EachFrame::~EachFrame() { std::erase(Live(), this); }

}  // namespace hatchery::ads
