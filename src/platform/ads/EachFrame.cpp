#include "platform/ads/EachFrame.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"

namespace hatchery::ads {
namespace {
std::vector<EachFrame*>& Live() {
  static std::vector<EachFrame*> live;
  return live;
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
