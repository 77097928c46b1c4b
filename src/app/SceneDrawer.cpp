/*
 * Paints laid-out items through SDL in two passes. Draw first has FindOccluders note the areas
 * that opaque boxes fill, then walks the items in list order and turns their enabled components
 * into fills, texture copies or text. Before drawing an item it sets cut_, which Fill, Rounded and
 * Picture use to leave out pixels a later box will paint over. The label list and the set of drawn
 * objects are rebuilt by each Draw.
 */
#include "app/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/SpriteCatalogue.h"
#include "app/TextRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace hatchery::app {
namespace {
// The picture of a plain coloured rectangle, drawn as a fill.
constexpr std::string_view kRectangle = kPlainRectangle;
// Clamps first, so a value outside 0 to 1 cannot wrap, then rounds to nearest: 0.5 becomes 127.5 +
// 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
}  // namespace

// The result does not depend on how many parts remain, so a rectangle that a later box covers
// still counts as drawn.
bool SceneDrawer::Fill(const Rect& r, Color c, const Viewport& vp) {
  const SDL_Rect px = vp.ToWindowPixels(r);
  if (c.a <= 0 || px.w <= 0 || px.h <= 0) return false;
  SDL_Rect parts[4];
  const int n = Occluders::Outside(px, cut_, parts);
  for (int i = 0; i < n; ++i) FillPart(parts[i], c);
  return true;
}

void SceneDrawer::FillPart(const SDL_Rect& px, Color c) {
  // Only translucent colours try the shade fill; when it is not worth it or fails, the SDL fill
  // below does the job. Blend mode and colour are set at each call because the renderer keeps them
  // between calls.
  if (c.a < 1 && ShadeFills::Worth(px) && shades_.Fill(px, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}))
    return;
  SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderFillRect(renderer_, &px);
}

void SceneDrawer::CopyPart(SDL_Texture* t, const SDL_Rect& px, const SDL_Rect& part) {
  // The source is the part's offset inside the picture: a part at x 140 of a picture at 100 reads
  // from column 40. This relies on the texture having the size of px.
  const SDL_Rect src{part.x - px.x, part.y - px.y, part.w, part.h};
  SDL_RenderCopy(renderer_, t, &src, &part);
}

// The radius follows the canvas rectangle and is then scaled to the window: 300 by 100 gives 18
// canvas pixels, which at scale 2 is 36. The colour is passed in here, so the callers set no
// colour modulation on rounded textures.
SDL_Texture* SceneDrawer::RoundedTexture(const Rect& r, const SDL_Rect& px, Color c, const Viewport& vp,
                                         bool outline, SpriteCatalogue::OpaqueRows* opaque) {
  // Corners of 18% of the short side, but at most 40 canvas pixels: a large card keeps what it holds
  // inside its corners.
  const float radius = std::min(0.18f * std::min(r.w, r.h), 40.0f) * vp.scale;
  return sprites_.GetRounded(outline, px.w, px.h, radius, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
                             opaque);
}

// A box's rows that are all of its colour are a plain fill: a copy when the colour is opaque, the fast
// blend of a translucent fill otherwise; only the rows of its corners are blended from the texture. The
// pixels are the same as those of the whole texture blended.
void SceneDrawer::CopyRounded(SDL_Texture* t, const SpriteCatalogue::OpaqueRows& uniform, const SDL_Rect& px,
                              Color c, const SDL_Rect& part) {
  // With 100 rows, top 18 and bottom 82, the middle is rows 18 to 81 and each corner band has 18
  // rows.
  const SDL_Rect top{px.x, px.y, px.w, uniform.top};
  const SDL_Rect middle{px.x, px.y + uniform.top, px.w, uniform.bottom - uniform.top};
  const SDL_Rect bottom{px.x, px.y + uniform.bottom, px.w, px.h - uniform.bottom};
  SDL_Rect common;
  if (middle.h <= 0 || !SDL_IntersectRect(&middle, &part, &common)) {
    CopyPart(t, px, part);
    return;
  }
  // For a translucent colour this test also does the fill. Painting the middle again, or copying
  // the texture over it, would blend the colour twice. An opaque colour skips the shade fill and
  // is filled below.
  const bool filled = c.a >= 1 || (ShadeFills::Worth(common) &&
                                   shades_.Fill(common, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}));
  if (!filled) {
    CopyPart(t, px, part);
    return;
  }
  if (c.a >= 1) FillPart(common, c);
  if (SDL_IntersectRect(&top, &part, &common)) CopyPart(t, px, common);
  if (SDL_IntersectRect(&bottom, &part, &common)) CopyPart(t, px, common);
}

bool SceneDrawer::Rounded(const Rect& r, Color c, const Viewport& vp, bool outline) {
  const SDL_Rect px = vp.ToWindowPixels(r);
  if (c.a <= 0 || px.w <= 0 || px.h <= 0) return false;
  SpriteCatalogue::OpaqueRows opaque;
  SDL_Texture* t = RoundedTexture(r, px, c, vp, outline, &opaque);
  if (!t) return false;
  SDL_Rect parts[4];
  const int n = Occluders::Outside(px, cut_, parts);
  for (int i = 0; i < n; ++i) CopyRounded(t, opaque, px, c, parts[i]);
  return true;
}

bool SceneDrawer::Picture(const std::string& sprite, Color color, bool keepAspect, float fill, bool flip,
                          const DrawItem& item, const Viewport& vp) {
  if (color.a <= 0 || sprite.empty()) return false;
  Rect r = item.rect;
  // Shapes ignore keepAspect, so a rounded box takes its whole item rectangle, which is what
  // FindOccluders counts on.
  if (keepAspect && !(sprite == "Rounded" || sprite == "RoundedOutline")) {
    const float aspect = sprites_.Aspect(sprite);
    // Shrinks the longer direction and centres the result: aspect 1 in 200 by 100 gives 100 by
    // 100, moved right by 50. The 0.001 prevents a division by zero height.
    if (r.w / std::max(r.h, 0.001f) > aspect) {
      const float w = r.h * aspect;
      r.x += (r.w - w) / 2;
      r.w = w;
    } else {
      const float h = r.w / aspect;
      r.y += (r.h - h) / 2;
      r.h = h;
    }
  }
  const SDL_Rect px = vp.ToWindowPixels(r);
  if (px.w <= 0 || px.h <= 0) return false;
  const bool shape = sprite == "Rounded" || sprite == "RoundedOutline";
  SpriteCatalogue::OpaqueRows opaque;
  SDL_Texture* t = shape ? RoundedTexture(r, px, color, vp, sprite == "RoundedOutline", &opaque)
                         : sprites_.Get(sprite, px.w, px.h);
  if (!t) return false;
  if (!shape) {
    // Modulation stays on a texture after a draw, so both values are set each time.
    SDL_SetTextureColorMod(t, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(t, Byte(color.a));
  }
  // A partial fill crops from the right instead of squeezing: 0.25 of 200 pixels copies the left
  // 50 columns.
  if (fill < 1) {
    const int w = static_cast<int>(std::round(px.w * std::max(fill, 0.0f)));
    if (w <= 0) return false;
    SDL_Rect src{0, 0, w, px.h};
    SDL_Rect dst{px.x, px.y, w, px.h};
    SDL_RenderCopy(renderer_, t, &src, &dst);
    return true;
  }
  // SDL turns clockwise for positive angles, hence the changed sign. A turned or mirrored picture
  // is copied in one piece, because separate parts would each turn or mirror about their own
  // middle.
  if (item.rotation != 0 || flip) {
    SDL_RenderCopyEx(renderer_, t, nullptr, &px, -item.rotation, nullptr,
                     flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  } else {
    SDL_Rect parts[4];
    const int n = Occluders::Outside(px, cut_, parts);
    for (int i = 0; i < n; ++i) {
      if (shape)
        CopyRounded(t, opaque, px, color, parts[i]);
      else
        CopyPart(t, px, parts[i]);
    }
  }
  return true;
}

bool SceneDrawer::DrawImage(const Image& img, const DrawItem& item, const Viewport& vp) {
  if (img.sprite.name != kRectangle)
    return Picture(img.sprite.name, img.color, img.preserveAspect, img.fillAmount(), false, item, vp);
  Rect r = item.rect;
  r.w *= img.fillAmount();
  return Fill(r, img.color, vp);
}

// Widens by 18% of the short side all round: 100 by 50 becomes 118 by 68. The copied item keeps
// its clip and rotation, so the halo turns with its picture.
bool SceneDrawer::Glow(const DrawItem& item, const Viewport& vp) {
  DrawItem halo = item;
  const float grow = std::min(item.rect.w, item.rect.h) * 0.18f;
  halo.rect = {item.rect.x - grow, item.rect.y - grow, item.rect.w + 2 * grow, item.rect.h + 2 * grow};
  return Picture("Glow", Color::White(), false, 1, false, halo, vp);
}

void SceneDrawer::Draw(const std::vector<DrawItem>& items, const Viewport& vp, const InputField* focused,
                       bool caretOn) {
  const Rect canvas{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  bool clipping = false;
  labels_.clear();
  drawn_.clear();
  // Must come before the loop, since CoverAfter asks about items later than the current one.
  FindOccluders(items, vp);
  for (std::size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    cut_ = occluders_.CoverAfter(index, vp.ToWindowPixels(item.rect));
    // The SDL clip is set just for items whose clip is smaller than the canvas, and stays in force
    // until another replaces it or an item without one resets it.
    const bool needClip =
        item.clip.x > canvas.x || item.clip.y > canvas.y || item.clip.w < canvas.w || item.clip.h < canvas.h;
    // A rotated item may reach outside its unrotated rectangle, so only unrotated ones are skipped
    // here.
    if (item.rotation == 0 && item.rect.Intersect(item.clip).w <= 0) continue;
    if (item.rotation == 0 && item.rect.Intersect(item.clip).h <= 0) continue;
    if (needClip) {
      const SDL_Rect c = vp.ToWindowPixels(item.clip);
      SDL_RenderSetClipRect(renderer_, &c);
      clipping = true;
    } else if (clipping) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipping = false;
    }
    GameObject& o = *item.object;
    bool drew = false;
    for (auto& comp : o.components()) {
      if (!comp->enabled()) continue;
      if (auto* img = dynamic_cast<Image*>(comp.get())) {
        // The halo goes first so that the image lies over it. The drawing call stands before "||
        // drew" because the other order would skip it once something had been drawn.
        if (img->material.name == "Effects") drew = Glow(item, vp) || drew;
        drew = DrawImage(*img, item, vp) || drew;
      } else if (auto* sr = dynamic_cast<SpriteRenderer*>(comp.get())) {
        drew = Picture(sr->sprite.name, sr->color, true, 1, sr->flipX, item, vp) || drew;
      } else if (auto* slider = dynamic_cast<Slider*>(comp.get())) {
        drew = Rounded(item.rect, Color{0.12f, 0.12f, 0.18f, 0.85f}, vp) || drew;
        const float f = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
        if (f > 0) {
          Rect bar = item.rect;
          // The inset is 6 for a slider 40 high and 4 for one 20 high. At half value a 200 by 40
          // slider gets a bar of (200 - 12) * 0.5 = 94 by 28. A bar narrower than half its height
          // is a plain fill.
          const float inset = std::min(6.0f, bar.h / 5);
          bar = {bar.x + inset, bar.y + inset, (bar.w - 2 * inset) * f, bar.h - 2 * inset};
          if (bar.w >= bar.h * 0.5f)
            Rounded(bar, Color::FromBytes(255, 196, 40), vp);
          else
            Fill(bar, Color::FromBytes(255, 196, 40), vp);
        }
      } else if (auto* toggle = dynamic_cast<Toggle*>(comp.get())) {
        // A toggle that is on carries a tick in its corner; one that is off shows only what it holds.
        if (toggle->isOn()) {
          const float side = std::min(item.rect.w, item.rect.h) * 0.3f;
          DrawItem mark = item;
          mark.rect = {item.rect.x + item.rect.w - side - 4, item.rect.y + 4, side, side};
          mark.rotation = 0;
          drew = Picture("Check", Color::White(), true, 1, false, mark, vp) || drew;
        }
      } else if (auto* field = dynamic_cast<InputField*>(comp.get())) {
        drew = Rounded(item.rect, Color{1, 1, 1, field->readOnly ? 0.6f : 0.95f}, vp) || drew;
        if (field == focused) Rounded(item.rect, Color::FromBytes(255, 170, 0), vp, true);
        std::string shown = field->text;
        if (field->contentType == InputField::Content::Password) {
          std::size_t n = 0;
          // Counts UTF-8 characters by skipping continuation bytes, so a two-byte letter gives one
          // bullet.
          for (unsigned char c : field->text) n += (c & 0xC0) != 0x80;
          shown.clear();
          for (std::size_t i = 0; i < n; ++i) shown += "\u2022";
        }
        // Read before the caret is added, or an empty entry showing its caret would not count as
        // empty. As the caret blinks, a focused empty entry alternates between the bar and its
        // placeholder.
        const bool placeholder = shown.empty();
        if (field == focused && caretOn) shown += "|";
        Rect inner{item.rect.x + 16, item.rect.y, item.rect.w - 32, item.rect.h};
        const float size = std::min(40.0f, item.rect.h * 0.5f);
        const TextRenderer::Drawn words =
            placeholder && !(field == focused && caretOn)
                ? text_.Draw(field->placeholder, size, Color{0.5f, 0.5f, 0.5f, 1}, Text::Align::Left, false,
                             inner, vp)
                : text_.Draw(shown, size, Color{0.1f, 0.1f, 0.1f, 1}, Text::Align::Left, false, inner, vp);
        if (words.smallest > 0) labels_.push_back({&o, words.smallest, words.ink});
        drew = true;
      } else if (auto* text = dynamic_cast<Text*>(comp.get())) {
        const TextRenderer::Drawn words =
            text_.Draw(text->text, text->fontSize, text->color, text->alignment, text->bold, item.rect, vp);
        if (words.smallest > 0) labels_.push_back({&o, words.smallest, words.ink});
        drew = words.smallest > 0 || drew;
      }
    }
    if (drew) drawn_.insert(&o);
  }
  // A clip left by the last item would otherwise limit whatever the renderer draws next.
  if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
  cut_ = {};
}

// The opaque rows of the large boxes and plain opaque rectangles, within what their clip shows.
void SceneDrawer::FindOccluders(const std::vector<DrawItem>& items, const Viewport& vp) {
  occluders_.Clear();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const DrawItem& item = items[index];
    if (item.rotation != 0) continue;
    const Image* img = nullptr;
    for (auto& comp : item.object->components()) {
      if (!comp->enabled()) continue;
      if ((img = dynamic_cast<const Image*>(comp.get()))) break;
    }
    // A translucent or partly filled image lets lower items show, so it must not hide them.
    if (!img || img->color.a < 1 || img->fillAmount() < 1) continue;
    const SDL_Rect px = vp.ToWindowPixels(item.rect);
    if (px.w <= 0 || px.h <= 0) continue;
    SDL_Rect area = px;
    if (img->sprite.name == "Rounded") {
      SpriteCatalogue::OpaqueRows opaque;
      if (!RoundedTexture(item.rect, px, img->color, vp, false, &opaque)) continue;
      // Only the rows that are opaque across the full width count; the corner rows can show what
      // lies beneath.
      area = {px.x, px.y + opaque.top, px.w, opaque.bottom - opaque.top};
    } else if (img->sprite.name != kRectangle) {
      continue;
    }
    const SDL_Rect clip = vp.ToWindowPixels(item.clip);
    SDL_Rect shown;
    // Leaves out what the box's own clip cuts off, since lower items remain visible there.
    if (SDL_IntersectRect(&area, &clip, &shown)) occluders_.Add(index, shown);
  }
}

}  // namespace hatchery::app
