#pragma once

namespace hatchery::ads {

// A stand-in with work to do every frame (loads to report, a strip to keep): while it lives, the
// engine calls its Tick at the start of every frame.
class EachFrame {
 public:
  virtual void Tick() = 0;

 protected:
  EachFrame();
  ~EachFrame();
  EachFrame(const EachFrame&) = delete;
  EachFrame& operator=(const EachFrame&) = delete;
};

}  // namespace hatchery::ads
