#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/CanvasWalk.h"
#include "engine/SceneTree.h"
#include "engine/Texture.h"

namespace eng {

namespace detail {
struct GpuOwner {
  SDL_Renderer* renderer;
  size_t textures = 0;  // SDL textures made for canvas textures and not yet released
};

void release_gpu_texture(void* handle, const std::weak_ptr<GpuOwner>& owner) {
  // A dead owner took its textures with it (SDL frees them with the renderer).
  if (auto o = owner.lock(); o && handle) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
    --o->textures;
  }
}
}  // namespace detail

Renderer::Renderer(void* sdl_renderer)
    : r_(sdl_renderer),
      owner_(std::make_shared<detail::GpuOwner>(
          detail::GpuOwner{static_cast<SDL_Renderer*>(sdl_renderer)})) {
  SDL_RendererInfo info{};
  if (sdl_renderer && SDL_GetRendererInfo(static_cast<SDL_Renderer*>(sdl_renderer), &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
  if (frame_tex_) SDL_DestroyTexture(static_cast<SDL_Texture*>(frame_tex_));
}

size_t Renderer::gpu_textures() const {
  return owner_->textures;
}

static_assert(sizeof(RasterVertex) == sizeof(SDL_Vertex), "RasterVertex mirrors SDL_Vertex");
static_assert(offsetof(RasterVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RasterVertex, u) == offsetof(SDL_Vertex, tex_coord));

void* Renderer::_gpu_texture(Texture* t) {
  if (!t) return nullptr;
  auto* sr = static_cast<SDL_Renderer*>(r_);
  SDL_Texture* tex = static_cast<SDL_Texture*>(t->gpu_handle());
  if (tex && t->gpu_owner().lock() != owner_) {
    // Made by another renderer (alive or gone): that one's copy is let go, this one makes its own.
    detail::release_gpu_texture(tex, t->gpu_owner());
    t->set_gpu_handle(nullptr, {});
    tex = nullptr;
  }
  const Image& img = t->image();
  std::vector<uint8_t> rgba;  // a coverage image's white expansion
  if (tex && t->gpu_stale()) {
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    if (w != img.width() || h != img.height()) {
      detail::release_gpu_texture(tex, owner_);
      t->set_gpu_handle(nullptr, {});
      tex = nullptr;
    }
  }
  if (!tex) {
    tex = SDL_CreateTexture(sr, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(),
                            img.height());
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    t->set_gpu_handle(tex, owner_);
    ++owner_->textures;
    SDL_UpdateTexture(tex, nullptr, img.rgba_data(rgba), img.width() * 4);
    t->clear_stale();
  } else if (t->gpu_stale()) {
    SDL_UpdateTexture(tex, nullptr, img.rgba_data(rgba), img.width() * 4);
    t->clear_stale();
  }
  return tex;
}

namespace {

bool same(const Transform2D& p, const Transform2D& q) {
  return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

Uint8 to8(float c) {
  return static_cast<Uint8>(std::clamp(c, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

void Renderer::_collect(Node* root) {
  CanvasWalk::walk(
      root, scale_, nullptr,
      [this](const CanvasVisit& v) {
        v.item->update_draw_commands();
        entries_.push_back({v.item, v.xform, v.modulate * v.item->self_modulate(), v.clip, v.layer,
                            v.z, order_++, false});
      },
      [this](const CanvasVisit& v) {
        if (!v.item->draw_over_commands().empty())
          entries_.push_back({v.item, v.xform, v.modulate * v.item->self_modulate(), v.clip,
                              v.layer, v.z, order_++, true});
      });
}

bool Renderer::Batch::overlaps(const Rect2& r) const {
  // Outside the hull of the boxes is outside every box.
  if (regions.empty() || !(r.position.x < hull[2] && hull[0] < r.position.x + r.size.x &&
                           r.position.y < hull[3] && hull[1] < r.position.y + r.size.y))
    return false;
  for (const Rect2& g : regions)
    if (g.intersects(r)) return true;
  return false;
}

void Renderer::Batch::_grow_hull(const Rect2& g) {
  hull[0] = std::min(hull[0], g.position.x);
  hull[1] = std::min(hull[1], g.position.y);
  hull[2] = std::max(hull[2], g.position.x + g.size.x);
  hull[3] = std::max(hull[3], g.position.y + g.size.y);
}

void Renderer::Batch::add_region(const Rect2& r) {
  if (regions.empty()) {
    hull[0] = hull[1] = 1e300;
    hull[2] = hull[3] = -1e300;
  }
  auto area = [](const Rect2& q) { return q.size.x * q.size.y; };
  // Grow a box that the new one barely enlarges (neighbours in a row), else keep it apart.
  for (Rect2& g : regions) {
    Rect2 u = g.merge(r);
    if (area(u) <= (area(g) + area(r)) * 1.6 + 64) {
      g = u;
      _grow_hull(g);
      return;
    }
  }
  if (regions.size() < BATCH_REGIONS) {
    regions.push_back(r);
    _grow_hull(r);
    return;
  }
  size_t best = 0;
  double best_growth = 1e300;
  for (size_t i = 0; i < regions.size(); ++i) {
    double growth = area(regions[i].merge(r)) - area(regions[i]);
    if (growth < best_growth) best_growth = growth, best = i;
  }
  regions[best] = regions[best].merge(r);
  _grow_hull(regions[best]);
}

void Renderer::_put_out(const DrawCmd& cmd, const Transform2D& xf, Color mod, bool textured,
                        Piece& piece) const {
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  std::vector<RasterVertex>& out = piece.verts;
  out.resize(cmd.vertex_count());
  size_t i = 0;
  cmd.for_each_vertex([&](const Vertex& v) {
    double px = (xf.a * v.x + xf.c * v.y + xf.tx) * scale_.x;
    double py = (xf.b * v.x + xf.d * v.y + xf.ty) * scale_.y;
    x0 = std::min(x0, px);
    y0 = std::min(y0, py);
    x1 = std::max(x1, px);
    y1 = std::max(y1, py);
    out[i++] = {static_cast<float>(px),
                static_cast<float>(py),
                to8(v.color.r * mod.r),
                to8(v.color.g * mod.g),
                to8(v.color.b * mod.b),
                to8(v.color.a * mod.a),
                v.u,
                v.v};
  });
  if (software_ && !soft_raster_) {
    // SDL's software renderer cuts vertex positions down to whole pixels: half a pixel added
    // makes that a rounding. It also redraws two triangles that make an upright one-colour
    // rectangle as a filled rectangle, whose edges round differently from its triangles' (a
    // seam shows where such a quad meets a triangle); for untextured geometry a shift far
    // below a pixel that differs between neighbouring vertices keeps the triangles triangles.
    for (size_t k = 0; k < out.size(); ++k) {
      out[k].x += 0.5f + (textured ? 0.f : static_cast<float>(k % 7) / 256.f);
      out[k].y += 0.5f;
    }
  }
  piece.bounds = {x0, y0, x1 - x0, y1 - y0};
  piece.mod = mod;
  piece.valid = true;
}

Renderer::ItemGeom& Renderer::_geom_for(const Entry& e) {
  ItemGeom& g = geom_[reinterpret_cast<uintptr_t>(e.item) | (e.over ? 1u : 0u)];
  const bool shifted = software_ && !soft_raster_;
  const uint64_t stamp = e.item->draw_stamp();
  if (!reuse_ || g.stamp != stamp || !same(g.xform, e.xform) || !(g.scale == scale_) ||
      g.shifted != shifted) {
    g.stamp = stamp;
    g.xform = e.xform;
    g.scale = scale_;
    g.shifted = shifted;
    for (Piece& p : g.pieces) p.valid = false;
  }
  g.frame = frame_;
  return g;
}

void Renderer::_trim_geometry() {
  // Freed and hidden items leave their pieces behind; sweep them once they outnumber the
  // items drawn.
  if (geom_.size() <= 2 * entries_.size() + 64) return;
  for (auto it = geom_.begin(); it != geom_.end();)
    it = it->second.frame == frame_ ? std::next(it) : geom_.erase(it);
}

void Renderer::_emit(const DrawCmd& cmd, const Entry& e, Color mod, BlendMode blend, Piece& piece) {
  if (cmd.verts.empty() && cmd.meshes.empty()) return;
  Texture* tex = cmd.texture.get();
  if (tex && (tex->width() <= 0 || tex->height() <= 0)) return;
  // A small sprite batches under its atlas page; its vertices keep the sprite's own texture
  // coordinates and the batch's runs say which rectangle of the page they sample.
  const SpriteAtlas::Slot* slot = use_atlas_ ? atlas_.find(cmd.texture) : nullptr;
  Texture* key = slot ? slot->page : tex;
  if (!piece.valid || !(piece.mod == mod)) _put_out(cmd, e.xform, mod, tex != nullptr, piece);
  const std::vector<RasterVertex>& out = piece.verts;
  // Bounds of the piece in output px (clipped), to cull and to find a batch to join.
  Rect2 bounds = piece.bounds;
  if (e.clip) {
    bounds = bounds.intersection(*e.clip);
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return;  // clipped away entirely
  }

  // Find the batch to join: the earliest one with the piece's key that no later batch between
  // it and the end overlaps (drawing the piece there instead of last changes no pixel). The
  // earliest rather than the latest leaves later pieces of other keys room to join theirs:
  // sprite, ring, sprite, ring... of tables apart from one another end in two batches.
  int target = -1;
  int last = static_cast<int>(batch_count_) - 1;
  int stop = merge_ ? std::max(0, last - BATCH_LOOKBACK) : std::max(0, last);
  for (int j = last; j >= stop; --j) {
    Batch& b = batches_[j];
    if (b.texture == key && b.blend == blend && b.clip == e.clip) target = j;
    if (!merge_ || b.overlaps(bounds)) break;
  }
  if (target < 0) {
    if (batch_count_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[batch_count_++];
    b.texture = key;
    b.blend = blend;
    b.clip = e.clip;
    b.verts.clear();
    b.indices.clear();
    b.vert_count = 0;
    b.regions.clear();
    b.runs.clear();
    b.run_slots.clear();
    b.run_verts.clear();
    target = static_cast<int>(batch_count_) - 1;
  }
  batches_[target].add_region(bounds);
  Batch& b = batches_[target];
  int base = static_cast<int>(b.vert_count);
  if (tex && (b.run_slots.empty() || b.run_slots.back() != slot)) {
    const Image& img = tex->image();
    RasterTexture view{img.bytes().data(), img.width(), img.height(), img.width(), img.channels()};
    if (slot) {
      const Image& page = slot->page->image();
      view = {page.bytes().data() + (static_cast<size_t>(slot->y) * page.width() + slot->x) * 4,
              slot->w, slot->h, page.width()};
    }
    b.runs.push_back({b.indices.size(), view});
    b.run_slots.push_back(slot);
    b.run_verts.push_back(b.vert_count);
  }
  b.verts.insert(b.verts.end(), out.begin(), out.end());
  b.vert_count += out.size();
  cmd.append_indices(b.indices, base);
}

void Renderer::_submit(Batch& b) {
  if (b.vert_count == 0 || b.indices.empty()) return;
  auto* sr = static_cast<SDL_Renderer*>(r_);
  if (software_raster()) {
    int clip[4];
    if (b.clip) {
      clip[0] = static_cast<int>(std::floor(b.clip->position.x));
      clip[1] = static_cast<int>(std::floor(b.clip->position.y));
      clip[2] = static_cast<int>(std::ceil(b.clip->end().x));
      clip[3] = static_cast<int>(std::ceil(b.clip->end().y));
    }
    soft_.queue(b.verts.data(), b.indices.data(), b.indices.size(), b.runs.data(), b.runs.size(),
                b.blend == BlendMode::Add, b.clip ? clip : nullptr);
    ++submissions_;
    vertices_ += b.vert_count;
    indices_ += b.indices.size();
    return;
  }
  if (b.clip) {
    int x = static_cast<int>(std::floor(b.clip->position.x));
    int y = static_cast<int>(std::floor(b.clip->position.y));
    int x2 = static_cast<int>(std::ceil(b.clip->end().x));
    int y2 = static_cast<int>(std::ceil(b.clip->end().y));
    SDL_Rect rc{x, y, std::max(0, x2 - x), std::max(0, y2 - y)};
    SDL_RenderSetClipRect(sr, &rc);
  } else {
    SDL_RenderSetClipRect(sr, nullptr);
  }
  SDL_Texture* tex = static_cast<SDL_Texture*>(_gpu_texture(b.texture));
  if (b.texture && !tex) return;
  SDL_BlendMode bm = b.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (tex)
    SDL_SetTextureBlendMode(tex, bm);
  else
    SDL_SetRenderDrawBlendMode(sr, bm);
  const RasterVertex* verts = b.verts.data();
  if (!b.run_slots.empty() && b.run_slots.front()) {
    // Sprites of an atlas page: their own texture coordinates to the page's.
    scratch_.assign(b.verts.begin(), b.verts.end());
    const double pw = b.texture->width(), ph = b.texture->height();
    for (size_t r = 0; r < b.run_slots.size(); ++r) {
      const SpriteAtlas::Slot& s = *b.run_slots[r];
      const size_t end = r + 1 < b.run_verts.size() ? b.run_verts[r + 1] : b.vert_count;
      for (size_t i = b.run_verts[r]; i < end; ++i) {
        scratch_[i].u = static_cast<float>((s.x + scratch_[i].u * s.w) / pw);
        scratch_[i].v = static_cast<float>((s.y + scratch_[i].v * s.h) / ph);
      }
    }
    verts = scratch_.data();
  }
  SDL_RenderGeometry(sr, tex, reinterpret_cast<const SDL_Vertex*>(verts),
                     static_cast<int>(b.vert_count), b.indices.data(),
                     static_cast<int>(b.indices.size()));
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  ++submissions_;
  vertices_ += b.vert_count;
  indices_ += b.indices.size();
}

void Renderer::_trim_batches() {
  // Batches keep their buffers from frame to frame, so a steady frame allocates nothing. One
  // busy frame (a shelf of hundreds of cards) must not pin its buffers for the rest of the
  // run, though: when what is held exceeds twice this frame's need plus some slack, unused
  // batches are dropped and the used ones shrunk to fit.
  size_t used = 0, held = 0;
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& b = batches_[i];
    held += b.verts.capacity() * sizeof(RasterVertex) + b.indices.capacity() * sizeof(int);
    if (i < batch_count_)
      used += b.verts.size() * sizeof(RasterVertex) + b.indices.size() * sizeof(int);
  }
  if (held <= 2 * used + BATCH_SLACK_BYTES) return;
  batches_.resize(batch_count_);
  for (auto& b : batches_) {
    b.verts.shrink_to_fit();
    b.indices.shrink_to_fit();
  }
}

void Renderer::draw_tree(Node* root, Vec2 canvas_size, Vec2 output_px, Color clear) {
  auto* sr = static_cast<SDL_Renderer*>(r_);
  const auto t_start = std::chrono::steady_clock::now();
  scale_ = {canvas_size.x > 0 ? output_px.x / canvas_size.x : 1.0,
            canvas_size.y > 0 ? output_px.y / canvas_size.y : 1.0};
  entries_.clear();
  order_ = 0;
  submissions_ = 0;
  vertices_ = indices_ = 0;
  batch_count_ = 0;
  ++frame_;
  atlas_.begin_frame();
  shown_us_ = 0;
  if (SceneTree* tree = root ? root->tree() : nullptr) {
    const auto t_shown = std::chrono::steady_clock::now();
    tree->drawing.emit();
    shown_us_ =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t_shown)
            .count();
  }
  _collect(root);
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.z != b.z) return a.z < b.z;
    return a.order < b.order;
  });
  items_ = static_cast<int>(entries_.size());

  SDL_RenderSetClipRect(sr, nullptr);
  if (!software_raster()) {
    SDL_SetRenderDrawColor(sr, to8(clear.r), to8(clear.g), to8(clear.b), 255);
    SDL_RenderClear(sr);
  }
  const int ow = static_cast<int>(std::lround(output_px.x));
  const int oh = static_cast<int>(std::lround(output_px.y));
  // Into the renderer's surface when it is the frame's size: the bytes a copy would give,
  // without the copy or a second frame-sized buffer.
  const bool direct =
      software_raster() && ow > 0 && oh > 0 && target_pixels_ && target_w_ == ow && target_h_ == oh;
  if (software_raster())
    soft_.begin_queued(ow, oh, to8(clear.r), to8(clear.g), to8(clear.b),
                       direct ? static_cast<uint8_t*>(target_pixels_) : nullptr, target_pitch_);

  for (auto& e : entries_) {
    if (!CanvasWalk::shows(e.modulate.a)) continue;
    if (e.clip && (e.clip->size.x <= 0 || e.clip->size.y <= 0)) continue;
    bool item_add = e.item->blend_mode() == BlendMode::Add;
    const auto& cmds = e.over ? e.item->draw_over_commands() : e.item->draw_commands();
    ItemGeom& g = _geom_for(e);
    if (g.pieces.size() < cmds.size() * 2) g.pieces.resize(cmds.size() * 2);
    for (size_t k = 0; k < cmds.size(); ++k) {
      const DrawCmd& cmd = cmds[k];
      BlendMode blend = item_add || cmd.blend == BlendMode::Add ? BlendMode::Add : BlendMode::Mix;
      _emit(cmd, e, e.modulate, blend, g.pieces[2 * k]);
      // Brightness above 1 on a texture: add the excess in a second, additive pass.
      const Color& m = e.modulate;
      if (!cmd.fill_clamps && cmd.texture && (m.r > 1 || m.g > 1 || m.b > 1)) {
        Color over{std::max(0.f, m.r - 1), std::max(0.f, m.g - 1), std::max(0.f, m.b - 1), m.a};
        _emit(cmd, e, over, BlendMode::Add, g.pieces[2 * k + 1]);
      }
    }
  }
  for (size_t i = 0; i < batch_count_; ++i) _submit(batches_[i]);
  geometry_us_ =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t_start).count();
  if (software_raster()) soft_.finish();  // the batches stay alive until here
  _trim_batches();
  _trim_geometry();
  SDL_RenderSetClipRect(sr, nullptr);
  if (software_raster() && !direct && ow > 0 && oh > 0) {
    // Copy the frame to the renderer in one call.
    if (!frame_tex_ || frame_w_ != ow || frame_h_ != oh) {
      if (frame_tex_) SDL_DestroyTexture(static_cast<SDL_Texture*>(frame_tex_));
      frame_tex_ =
          SDL_CreateTexture(sr, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, ow, oh);
      frame_w_ = ow;
      frame_h_ = oh;
      if (frame_tex_)
        SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(frame_tex_), SDL_BLENDMODE_NONE);
    }
    if (auto* ft = static_cast<SDL_Texture*>(frame_tex_)) {
      SDL_UpdateTexture(ft, nullptr, soft_.pixels().data(), ow * 4);
      SDL_RenderCopy(sr, ft, nullptr, nullptr);
    }
  }
}

}  // namespace eng
