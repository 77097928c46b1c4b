// What a later opaque box leaves of an earlier item: the parts outside it, and the box chosen.
#include "app/Occluders.h"

#include <gtest/gtest.h>

#include <vector>

namespace hatchery::app {
namespace {

// Copies the parts that were written into a vector. Four places are enough, since a hole in the
// middle leaves at most one strip on each side of it.
std::vector<SDL_Rect> Parts(const SDL_Rect& px, const SDL_Rect& cut) {
  SDL_Rect out[4];
  const int n = Occluders::Outside(px, cut, out);
  return {out, out + n};
}

// Parts that overlap are counted twice, so an overlap shows up as too large a sum.
int Area(const std::vector<SDL_Rect>& parts) {
  int sum = 0;
  for (const SDL_Rect& r : parts) sum += r.w * r.h;
  return sum;
}

TEST(OccludersTest, ThePartsOutsideACutCoverTheRestExactly) {
  struct Case {
    const char* what;
    SDL_Rect px, cut;
    int parts, area;
  };
  // The hole takes 40 x 20 = 800 from 10000 and leaves four strips. The lower-half cut reaches
  // past both sides, so only the top 100 x 50 = 5000 remains, in one part.
  const Case cases[] = {
      {"no cut", {0, 0, 100, 50}, {0, 0, 0, 0}, 1, 5000},
      {"a cut elsewhere", {0, 0, 100, 50}, {200, 200, 10, 10}, 1, 5000},
      {"covered whole", {10, 10, 100, 50}, {0, 0, 500, 500}, 0, 0},
      {"a hole in the middle", {0, 0, 100, 100}, {20, 30, 40, 20}, 4, 10000 - 800},
      {"the lower half", {0, 0, 100, 100}, {-5, 50, 200, 80}, 1, 5000},
      {"the right edge", {0, 0, 100, 100}, {90, -10, 50, 200}, 1, 9000},
  };
  for (const Case& c : cases) {
    const auto parts = Parts(c.px, c.cut);
    EXPECT_EQ(static_cast<int>(parts.size()), c.parts) << c.what;
    EXPECT_EQ(Area(parts), c.area) << c.what;
    // With the area already compared, each part must also miss the cut and lie wholly inside px.
    // An empty part fails too, as SDL finds no intersection for it.
    for (const SDL_Rect& p : parts) {
      SDL_Rect overlap;
      EXPECT_FALSE(SDL_IntersectRect(&p, &c.cut, &overlap)) << c.what;
      SDL_Rect inside;
      ASSERT_TRUE(SDL_IntersectRect(&p, &c.px, &inside)) << c.what;
      EXPECT_TRUE(SDL_RectEquals(&inside, &p)) << c.what;
    }
  }
}

TEST(OccludersTest, OnlyABoxDrawnLaterCutsAndTheOneCoveringMostIsChosen) {
  Occluders boxes;
  // The first argument is the place in the drawing order, which CoverAfter compares with the
  // item's own.
  boxes.Add(5, {0, 0, 400, 400});
  boxes.Add(9, {300, 0, 400, 400});
  boxes.Add(12, {0, 0, 20, 20});  // too small to be worth it
  const SDL_Rect item{250, 0, 300, 100};
  const SDL_Rect before = boxes.CoverAfter(2, item), between = boxes.CoverAfter(5, item),
                 after = boxes.CoverAfter(9, item);
  const SDL_Rect right{300, 0, 400, 400}, none{0, 0, 0, 0};
  EXPECT_TRUE(SDL_RectEquals(&before, &right));   // 250 of its 300 columns, against 150
  EXPECT_TRUE(SDL_RectEquals(&between, &right));  // the box it is itself does not count
  EXPECT_TRUE(SDL_RectEquals(&after, &none));
  // Box 12 would cover this corner whole as well, so getting box 5 shows that the small one is
  // passed over.
  const SDL_Rect corner{0, 0, 10, 10};
  const SDL_Rect small = boxes.CoverAfter(0, corner), left{0, 0, 400, 400};
  EXPECT_TRUE(SDL_RectEquals(&small, &left));
}

}  // namespace
}  // namespace hatchery::app
