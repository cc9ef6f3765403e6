#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "engine/Texture.h"

namespace eng {

namespace {
uint64_t g_renderer_gen = 0;
uint64_t g_live_renderer_gen = 0;  // 0 when no renderer is alive
}  // namespace

namespace detail {
void release_gpu_texture(void* handle, uint64_t gen) {
  if (handle && gen != 0 && gen == g_live_renderer_gen)
    SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
}
}  // namespace detail

Renderer::Renderer(void* sdl_renderer) : r_(sdl_renderer), gen_(++g_renderer_gen) {
  g_live_renderer_gen = gen_;
}

Renderer::~Renderer() {
  if (g_live_renderer_gen == gen_) g_live_renderer_gen = 0;
}

void* Renderer::_gpu_texture(Texture* t) {
  if (!t) return nullptr;
  auto* sr = static_cast<SDL_Renderer*>(r_);
  SDL_Texture* tex = static_cast<SDL_Texture*>(t->gpu_handle());
  if (tex && t->gpu_generation() != gen_) tex = nullptr;  // made by an older renderer
  const Image& img = t->image();
  if (tex && t->gpu_stale()) {
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    if (w != img.width() || h != img.height()) {
      SDL_DestroyTexture(tex);
      tex = nullptr;
    }
  }
  if (!tex) {
    tex = SDL_CreateTexture(sr, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(),
                            img.height());
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    t->set_gpu_handle(tex, gen_);
    SDL_UpdateTexture(tex, nullptr, img.bytes().data(), img.width() * 4);
    t->clear_stale();
  } else if (t->gpu_stale()) {
    SDL_UpdateTexture(tex, nullptr, img.bytes().data(), img.width() * 4);
    t->clear_stale();
  }
  return tex;
}

void Renderer::_collect(Node* n, int layer, const Transform2D& parent_xf, const Color& parent_mod,
                        std::optional<Rect2> clip, bool parent_is_canvas, int parent_z) {
  if (n->is_queued_for_deletion()) return;
  if (auto* cl = dynamic_cast<CanvasLayer*>(n)) {
    if (!cl->visible()) return;
    for (auto& c : cl->children())
      _collect(c.get(), cl->layer(), Transform2D{}, Color{}, std::nullopt, false, 0);
    return;
  }
  auto* ci = dynamic_cast<CanvasItem*>(n);
  if (!ci) {
    for (auto& c : n->children())
      _collect(c.get(), layer, Transform2D{}, Color{}, std::nullopt, false, 0);
    return;
  }
  if (!ci->visible()) return;
  Transform2D xf;
  auto* n2 = dynamic_cast<Node2D*>(ci);
  if (parent_is_canvas && n2 && n2->ignore_parent_rotation()) {
    Vec2 o = parent_xf.xform(n2->position());
    xf = Transform2D::make(o, n2->rotation(), n2->scale());
  } else {
    xf = parent_is_canvas ? parent_xf * ci->local_transform() : ci->local_transform();
  }
  Color mod = parent_mod * ci->modulate();
  int z = ci->z_as_relative() ? parent_z + ci->z_index() : ci->z_index();
  Entry e{ci, xf, mod * ci->self_modulate(), clip, layer, z, order_++};
  entries_.push_back(e);
  if (ci->clip_children()) {
    if (auto lr = ci->clip_rect_local()) {
      // Axis-aligned bounds of the clip rectangle in output px.
      Vec2 p[4] = {xf.xform(lr->position), xf.xform({lr->end().x, lr->position.y}),
                   xf.xform(lr->end()), xf.xform({lr->position.x, lr->end().y})};
      double x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
      for (auto& q : p) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
      }
      Rect2 r{x0 * scale_, y0 * scale_, (x1 - x0) * scale_, (y1 - y0) * scale_};
      clip = clip ? clip->intersection(r) : r;
      entries_.back().clip = clip;
    }
  }
  for (auto& c : ci->children()) _collect(c.get(), layer, xf, mod, clip, true, z);
}

void Renderer::_flush() {
  if (batch_count_ == 0) return;
  auto* sr = static_cast<SDL_Renderer*>(r_);
  if (batch_clip_) {
    SDL_Rect rc{static_cast<int>(std::floor(batch_clip_->position.x)),
                static_cast<int>(std::floor(batch_clip_->position.y)),
                static_cast<int>(std::ceil(batch_clip_->size.x)),
                static_cast<int>(std::ceil(batch_clip_->size.y))};
    SDL_RenderSetClipRect(sr, &rc);
  } else {
    SDL_RenderSetClipRect(sr, nullptr);
  }
  SDL_Texture* tex = static_cast<SDL_Texture*>(_gpu_texture(batch_tex_));
  SDL_BlendMode bm = batch_blend_ == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (tex)
    SDL_SetTextureBlendMode(tex, bm);
  else
    SDL_SetRenderDrawBlendMode(sr, bm);
  SDL_RenderGeometry(sr, tex, reinterpret_cast<SDL_Vertex*>(batch_.data()),
                     static_cast<int>(batch_count_), nullptr, 0);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  ++submissions_;
  batch_count_ = 0;
  batch_.clear();
}

void Renderer::draw_tree(Node* root, Vec2 canvas_size, Vec2 output_px, Color clear) {
  auto* sr = static_cast<SDL_Renderer*>(r_);
  scale_ = canvas_size.x > 0 ? output_px.x / canvas_size.x : 1.0;
  entries_.clear();
  order_ = 0;
  submissions_ = 0;
  _collect(root, 0, Transform2D{}, Color{}, std::nullopt, false, 0);
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.z != b.z) return a.z < b.z;
    return a.order < b.order;
  });
  items_ = static_cast<int>(entries_.size());

  SDL_RenderSetClipRect(sr, nullptr);
  SDL_Color cc{static_cast<Uint8>(clear.r * 255), static_cast<Uint8>(clear.g * 255),
               static_cast<Uint8>(clear.b * 255), 255};
  SDL_SetRenderDrawColor(sr, cc.r, cc.g, cc.b, cc.a);
  SDL_RenderClear(sr);

  batch_tex_ = nullptr;
  batch_count_ = 0;
  batch_.clear();
  auto emit = [&](Texture* tex, BlendMode blend, const std::optional<Rect2>& clip,
                  const Transform2D& xf, const std::vector<Vertex>& verts, Color mod) {
    if (verts.empty()) return;
    if (batch_count_ && (tex != batch_tex_ || blend != batch_blend_ || clip != batch_clip_))
      _flush();
    batch_tex_ = tex;
    batch_blend_ = blend;
    batch_clip_ = clip;
    size_t base = batch_.size();
    batch_.resize(base + verts.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(batch_.data() + base);
    for (size_t i = 0; i < verts.size(); ++i) {
      const Vertex& v = verts[i];
      Vec2 p = xf.xform({v.x, v.y});
      Color c = (v.color * mod).clamped();
      out[i].position = {static_cast<float>(p.x * scale_), static_cast<float>(p.y * scale_)};
      out[i].color = {
          static_cast<Uint8>(c.r * 255.f + 0.5f), static_cast<Uint8>(c.g * 255.f + 0.5f),
          static_cast<Uint8>(c.b * 255.f + 0.5f), static_cast<Uint8>(c.a * 255.f + 0.5f)};
      out[i].tex_coord = {v.u, v.v};
    }
    batch_count_ += verts.size();
  };

  for (auto& e : entries_) {
    e.item->update_draw_commands();
    if (e.modulate.a <= 0.001f) continue;
    for (auto& cmd : e.item->draw_commands()) {
      Texture* tex = cmd.texture.get();
      emit(tex, cmd.blend, e.clip, e.xform, cmd.verts, e.modulate);
      // Brightness above 1 on a texture: add the excess in a second, additive pass.
      if (tex && (e.modulate.r > 1 || e.modulate.g > 1 || e.modulate.b > 1)) {
        Color over{std::max(0.f, e.modulate.r - 1), std::max(0.f, e.modulate.g - 1),
                   std::max(0.f, e.modulate.b - 1), e.modulate.a};
        emit(tex, BlendMode::Add, e.clip, e.xform, cmd.verts, over);
      }
    }
  }
  _flush();
  SDL_RenderSetClipRect(sr, nullptr);
}

}  // namespace eng
