// The pull reveal: a freshly pulled card pops in near the top third of its host and stacks over
// the cards revealed before it (six places, then round again). The host keeps the count in its
// tag "pull_stack" and frees the cards itself; a tap on a card ends its pop-in and asks the host
// to fast-forward its own claim animation (`skip_claim_anim`, when the host has it).
#include "engine/BoxContainer.h"
#include "engine/Control.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "game/Game.h"
#include "ui/UILib.h"

using eng::Control;
using eng::Vec2;

void UILib::reveal_card(Control* host, Game* game, const std::string& id, bool /*is_new*/) {
  if (!host || host->is_queued_for_deletion() || !game) return;
  game->card_music_for(id);

  // A plain holder carries the card column and the catcher above it, so that no container
  // lays the catcher out as a row of the card.
  auto* card = host->add<Control>("Reveal");
  card->set_mouse_filter(eng::MouseFilter::Ignore);
  card->set_z_index(60);
  auto* column = put(card, make_card(id, game, true, {}, true));
  Control::flush_layout(card->tree());
  card->set_size(column->get_combined_minimum_size());
  card->set_pivot_offset({98, 130});

  const int64_t n = host->get_meta("pull_stack", int64_t{0}).as_int(0);
  host->set_meta("pull_stack", n + 1);

  const Vec2 hs = host->size();
  card->set_position(Vec2{hs.x / 2 - 98, 0.34 * hs.y - 130} + _reveal_offset(n));
  card->set_scale({0.2, 0.2});
  std::shared_ptr<eng::Tween> pop;
  if (host->tree()) {
    pop = host->tree()->create_tween(card);
    pop->tween_property(card, "scale", Vec2{1.06, 1.06}, 0.24)
        .trans(eng::Trans::Back)
        .ease(eng::Ease::Out);
    pop->tween_property(card, "scale", Vec2{1.0, 1.0}, 0.12).trans(eng::Trans::Sine);
  }

  // The catcher covers the whole card (panel and pill) and takes its presses.
  auto* catcher = card->add<Control>("TapToSkip");
  catcher->set_mouse_filter(eng::MouseFilter::Stop);
  catcher->set_z_index(5);
  catcher->set_anchors_and_offsets_preset(eng::PRESET_FULL_RECT);
  std::weak_ptr<eng::Tween> wpop = pop;
  catcher->gui_input.connect(
      [wpop, k = eng::Ref<Control>(card), h = eng::Ref<Control>(host)](const eng::InputEvent& ev) {
        if (ev.type != eng::InputType::PointerDown) return;
        if (auto tw = wpop.lock()) tw->kill();
        if (Control* c = k.get()) c->set_scale({1, 1});
        if (Control* hh = h.get())
          if (auto* cah = dynamic_cast<ClaimAnimHost*>(hh)) cah->skip_claim_anim();
      },
      catcher);

  for (int i = 0; i < 8; ++i) spawn_sparkle(host, {hs.x / 2, 0.34 * hs.y}, GOLD);
}
